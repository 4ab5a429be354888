#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/scheduling/scheduled_container.h"

namespace orlo {

/// On a panel, `Show` and `Hide` open and close it with its animation and the `Finish` forms at
/// once; any other node is switched on or off.
enum class ShowObjectActionEnum { Show, Hide, ShowFinish, HideFinish };

/// A node that scene content wants shown or hidden.
class GenericShowObjectStruct {
 public:
  virtual ~GenericShowObjectStruct() = default;

  Node* ObjectToApply() const { return m_objectToApply.get(); }
  void SetObjectToApply(Node* object) {
    if (m_objectToApply != object) m_objectToApply = object;
  }

 protected:
  Ref<Node> m_objectToApply;
};

/// One action, after a delay.
class GenericStateAction {
 public:
  static void Describe(TypeBuilder<GenericStateAction>& type);

  ShowObjectActionEnum Action() const { return m_action; }
  void SetAction(ShowObjectActionEnum action) { m_action = action; }
  float DelayToCallAction() const { return m_delayToCallAction; }
  void SetDelayToCallAction(float seconds) { m_delayToCallAction = seconds; }

 protected:
  ShowObjectActionEnum m_action = ShowObjectActionEnum::Show;
  float m_delayToCallAction = 0;
};

/// An action for one value of a condition: a panel state, or the name of a scene parameter.
template <class T>
class GenericStateActionWithConditions : public GenericStateAction {
 public:
  static void Describe(TypeBuilder<GenericStateActionWithConditions>& type);

  const T& StateToMakeAction() const { return m_stateToMakeAction; }
  void SetStateToMakeAction(T state) { m_stateToMakeAction = std::move(state); }

 protected:
  T m_stateToMakeAction{};
};

/// A node and its actions, each for a value of the condition.
template <class T>
class GenericShowObjectStructWithAction : public GenericShowObjectStruct {
 public:
  static void Describe(TypeBuilder<GenericShowObjectStructWithAction>& type);

  std::vector<T>& StateActionsList() { return m_stateActionsList; }
  const std::vector<T>& StateActionsList() const { return m_stateActionsList; }
  void SetStateActionsList(std::vector<T> actions) { m_stateActionsList = std::move(actions); }

  /// Carries out the first action of the list for the condition, if the node is there; the later
  /// ones for the same condition are left alone. A delayed action may make the host of delayed
  /// calls when `p_canCreateNewGlobalSheduler` allows it.
  using Condition = std::remove_cvref_t<decltype(std::declval<T>().StateToMakeAction())>;
  void ApplyActionFor(const Condition& condition, bool p_canCreateNewGlobalSheduler) const;

 protected:
  std::vector<T> m_stateActionsList;
};

/// An action for one panel state.
class StateAction : public GenericStateActionWithConditions<PanelStateEnum> {
 public:
  static void Describe(TypeBuilder<StateAction>& type);
};

/// A node and its actions per panel state: a panel's `ObjectsToEnableOrDisable`.
class ShowObjectStruct : public GenericShowObjectStructWithAction<StateAction> {
 public:
  static void Describe(TypeBuilder<ShowObjectStruct>& type);
};

/// An action for one parameter name; one without a name never applies.
class ParameterNameStateAction : public GenericStateActionWithConditions<std::string> {
 public:
  static void Describe(TypeBuilder<ParameterNameStateAction>& type);
};

/// A node and its actions per parameter name: a parameter receiver's list.
class ShowObjectByParameterNameStruct
    : public GenericShowObjectStructWithAction<ParameterNameStateAction> {
 public:
  static void Describe(TypeBuilder<ShowObjectByParameterNameStruct>& type);
};

/// A node and one unconditional action.
class ObjectShowActionStruct {
 public:
  static void Describe(TypeBuilder<ObjectShowActionStruct>& type);

  Node* ObjectToApply() const { return m_objectToApply.get(); }
  void SetObjectToApply(Node* object) { m_objectToApply = object; }
  float DelayToCallAction() const { return m_delayToCallAction; }
  void SetDelayToCallAction(float seconds) { m_delayToCallAction = seconds; }
  ShowObjectActionEnum Action() const { return m_action; }
  void SetAction(ShowObjectActionEnum action) { m_action = action; }

 private:
  Ref<Node> m_objectToApply;
  float m_delayToCallAction = 0;
  ShowObjectActionEnum m_action = ShowObjectActionEnum::Show;
};

/// A component with a colour and an intensity, for those that derive from it.
class GenericColorBehavior : public Component {
 public:
  virtual Color GetColor() const { return m_color; }
  virtual void SetColor(Color color) { m_color = color; }
  virtual float ColorIntensity() const { return m_colorIntensity; }
  virtual void SetColorIntensity(float intensity) { m_colorIntensity = intensity; }

 protected:
  GenericColorBehavior() = default;

 private:
  Color m_color = kWhite;
  float m_colorIntensity = 1;
};

}  // namespace orlo
