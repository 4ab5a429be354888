#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/ease.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace orlo {

/// What a tween does at its end. A ping-pong plays the pass backwards, ease included.
enum class LoopType { None, Restart, PingPong };

namespace detail {

struct TweenOptions {
  float delay = 0;
  float time = 1;
  std::optional<float> speed;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;
  bool isUnscaled = false;
  std::function<void(const Vec4&)> onUpdate;
  Callback<> onStart, onComplete;
  std::string name;
};

/// Every tween runs on four numbers; this gives them back their type.
template <class T>
T Unpack(const Vec4& v) {
  if constexpr (std::same_as<T, Color>) {
    return {v.x, v.y, v.z, v.w};
  } else if constexpr (std::same_as<T, float>) {
    return v.x;
  } else {
    return T(v);
  }
}

}  // namespace detail

/// The settings of a tween that was just started; it is not a handle, and is not to be kept.
/// `Shown` is what a value tween hands to its update.
///
/// A handler is a method of `owner` or a lambda, and is skipped once `owner` is destroyed.
template <class... Shown>
class TweenSetup {
 public:
  explicit TweenSetup(detail::TweenOptions& options) : options_(options) {}

  /// Seconds before the start; a loop waits only once.
  TweenSetup& Delay(float seconds) { return Set(options_.delay, seconds); }
  /// Seconds for one pass; 1 by default.
  TweenSetup& Time(float seconds) { return Set(options_.time, seconds); }
  /// Units or degrees a second, in place of a time: a pass takes distance / speed at any ease.
  TweenSetup& Speed(float perSecond) { return Set(options_.speed, perSecond); }
  /// Linear by default.
  TweenSetup& Ease(orlo::Ease ease) { return Set(options_.ease, ease); }
  TweenSetup& Loop(LoopType loop) { return Set(options_.loop, loop); }
  /// Goes on while the game is paused.
  TweenSetup& Unscaled(bool isUnscaled = true) { return Set(options_.isUnscaled, isUnscaled); }
  /// For `Tween::Stop`.
  TweenSetup& Name(std::string name) { return Set(options_.name, std::move(name)); }

  /// When the delay has ended.
  TweenSetup& OnStart(Callback<> handler) { return Set(options_.onStart, std::move(handler)); }
  TweenSetup& OnStart(auto* owner, auto handler) { return OnStart({owner, std::move(handler)}); }

  /// After each step, the last included.
  TweenSetup& OnUpdate(Callback<void(Shown...)> handler) {
    return Set(options_.onUpdate, [call = std::move(handler)]([[maybe_unused]] const Vec4& value) {
      call(detail::Unpack<Shown>(value)...);
    });
  }
  TweenSetup& OnUpdate(auto* owner, auto handler) { return OnUpdate({owner, std::move(handler)}); }

  /// After the last step; for a loop, after each pass.
  TweenSetup& OnComplete(Callback<> handler) {
    return Set(options_.onComplete, std::move(handler));
  }
  TweenSetup& OnComplete(auto* owner, auto handler) {
    return OnComplete({owner, std::move(handler)});
  }
  /// Hands a node or component to the method, and is skipped if that is destroyed.
  template <std::derived_from<Object> T>
  TweenSetup& OnComplete(auto* owner, auto method, T& argument) {
    return OnComplete(owner, [owner, method, argument = Ref<T>(argument)] {
      if (argument) (owner->*method)(*argument);
    });
  }

 private:
  TweenSetup& Set(auto& option, auto value) {
    option = std::move(value);
    return *this;
  }

  detail::TweenOptions& options_;
};

}  // namespace orlo
