#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace orlo {

template <class Signature = void()>
class Callback;

/// One stored handler with its owner. It is skipped once the owner is destroyed, and may be
/// replaced or cleared while it runs.
///
///     button->OnButtonsMainAction = {this, &Menu::OnPlay};
///     cart->OnFull = {this, [this] { Depart(); }};
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// `handler` is a method of `owner`, or a lambda that may rely on `owner` being alive.
  template <class Owner, class Handler>
  Callback(Owner* owner, Handler handler) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      method_ = std::bit_cast<MethodKey>(handler);
      call_ = [owner, handler](Args... args) {
        return static_cast<Result>((owner->*handler)(std::forward<Args>(args)...));
      };
    } else {
      call_ = std::move(handler);
    }
  }

  /// For static services and tests, which have no object to outlive.
  static Callback Ownerless(std::function<Result(Args...)> handler) {
    Callback callback;
    callback.call_ = std::move(handler);
    callback.hasOwner_ = false;
    return callback;
  }

  explicit operator bool() const { return call_ && (owner_ || !hasOwner_); }
  Object* owner() const { return owner_.get(); }

  /// Calls the handler; when there is none, answers a default-made result.
  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto call = call_;
    return call(std::forward<Args>(args)...);
  }

  /// The same method of the same owner. Lambdas never match.
  bool operator==(const Callback& other) const {
    return method_ != MethodKey{} && method_ == other.method_ && owner_ == other.owner_;
  }

 private:
  using MethodKey = std::array<std::uintptr_t, 2>;

  std::function<Result(Args...)> call_;
  Ref<Object> owner_;
  MethodKey method_{};
  bool hasOwner_ = true;
};

/// A notice with any number of listeners, called in the order in which they were added.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    Add(Listener(owner, std::move(handler)));
  }

  /// Removes the latest listener with this owner and method.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), Listener(owner, method));
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }

  /// Adds the listener at the end, and never twice.
  template <class Owner, class Method>
  void AddOnce(Owner* owner, Method method) {
    Remove(owner, method);
    Add(owner, method);
  }

  void Clear() { listeners_.clear(); }

  /// Calls those who listen now; changes made meanwhile count from the next time.
  void Raise(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace orlo
