#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/ref.h"
#include "engine/scene/type_info.h"

namespace orlo {

class Routine;

/// One behaviour of a node. The engine calls its steps; an override calls its base's step itself.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  Node& node() const { return *node_; }
  const TypeInfo& type() const { return *type_; }
  std::string Description() const override;

  bool IsEnabled() const { return enabled_; }
  /// Calls `OnEnable` or `OnDisable` at once when the node is active.
  void SetEnabled(bool enabled);
  /// Enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return isRunning_; }
  /// Rises with every component made.
  std::uint64_t CreationOrder() const { return creationOrder_; }

  /// Calls a method of this component, or a lambda, after `delay` seconds of game time: at the
  /// earliest in the next tick, and also while the component is disabled or its node inactive.
  ///
  ///     CallAfter("Fall", 1.5f, &Level_01_FallingStar::Fall);
  void CallAfter(std::string name, float delay, std::function<void()> call);
  template <class Self, class Result>
  void CallAfter(std::string name, float delay, Result (Self::*method)()) {
    CallAfter(std::move(name), delay, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  /// The same for a method whose name is data; it is an error if the class has none.
  void CallAfter(std::string methodName, float delay);
  void CancelCalls(std::string_view name);
  bool IsCallPending(std::string_view name) const;

  /// Runs the routine to its first wait. It ends with the component, or when the node goes
  /// inactive.
  void StartRoutine(std::string name, Routine routine);
  /// Starts the routine that a described method makes, under the method's name. The component's
  /// own class is searched before its bases, and a virtual method runs as the class overrides it,
  /// so a derived class's version runs. It is an error if the class has none.
  void StartRoutine(std::string_view methodName, std::span<const Value> arguments = {});
  void StopRoutines(std::string_view name);
  void StopAllRoutines();

  /// Calls a described method. False when there is none of that name or the arguments do not fit.
  bool CallByName(std::string_view methodName, std::span<const Value> arguments);

  /// Once, with all fields set, when the node is first active; also for a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after every `OnCreate` of the scene and before the first update.
  virtual void OnStart() {}
  /// Before each physics step; not while the game is paused.
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  /// After every update, tween, skeleton, timed call and routine of the tick.
  virtual void OnLateUpdate() {}
  /// The place to call `Overlay::Cover`.
  virtual void OnOverlay() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run. References to what is being destroyed still hold.
  virtual void OnDestroy() {}
  /// On components that survived a scene change, between the new scene's creates and its starts.
  virtual void OnSceneLoaded() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  /// The game is about to close; destruction follows.
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  /// Brings the created and running states in line with the flags, calling the steps.
  void Refresh();
  /// Calls the last steps.
  void Retire();

  Node* node_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint64_t creationOrder_ = 0;
  std::int64_t createdInTick_ = 0;
  bool enabled_ = true;
  bool isCreated_ = false;
  bool isRunning_ = false;
  bool isStarted_ = false;
  bool isRetired_ = false;
};

namespace detail {

/// The class whose `Describe` is found on a class: itself, or the base that it inherits it from.
template <class Described>
Described* DescribedClass(void (*)(TypeBuilder<Described>&));

/// The part of `TypeBuilder` that every user of a class needs; the rest is in describe.h.
struct TypeBuilderBase {
  TypeInfo& info;

  template <class T, class Base>
  void SetBase() {
    info.base = &Types::Of<Base>();
    info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
  }
};

}  // namespace detail

/// Handed to a class's static `Describe`, where it lists its base, its scene fields and the methods
/// that data calls by name. That source file includes engine/scene/describe.h.
///
///     void Level_01_Cart::Describe(TypeBuilder<Level_01_Cart>& type) {
///       type.Base<GamesTouchableObject>()
///           .Field("pointStarUpperPos", &Level_01_Cart::pointStarUpperPos);
///     }
///
/// A class with nothing to add needs no `Describe`. Plain records describe themselves the same way.
template <class T>
class TypeBuilder : detail::TypeBuilderBase {
 public:
  explicit TypeBuilder(TypeInfo& described) : TypeBuilderBase{described} {}

  /// Needed unless the base is `Component`.
  template <class BaseClass>
  TypeBuilder& Base() {
    SetBase<T, BaseClass>();
    return *this;
  }

  template <class Member, class Owner>
  TypeBuilder& Field(std::string name, Member Owner::*member);

  /// A method, or a static function, whose parameters a `Value` can give.
  template <class Function>
  TypeBuilder& Method(std::string name, Function function);
};

template <class T>
const TypeInfo& Types::Of() {
  static TypeInfo* info = nullptr;
  if (info) return *info;
  info = &Create(typeid(T));
  TypeBuilder<T> builder(*info);

  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
    builder.template Base<Component>();
    if constexpr (std::is_default_constructible_v<T>) {
      info->make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    using Inherited = void (Component::*)();
    info->steps = {.fixedStep =
                       !requires {requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>;
  }
  , .update = !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; }
  , .lateUpdate = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; }
  , .overlay = !requires { requires std::is_same_v<decltype(&T::OnOverlay), Inherited>; }
};
}  // namespace orlo

using Described = std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>;
if constexpr (std::is_same_v<Described, T>) {
  T::Describe(builder);
} else {
  builder.template Base<Described>();
}
return *info;
}

}  // namespace orlo
