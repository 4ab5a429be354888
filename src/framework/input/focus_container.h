#pragma once

#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace orlo {

enum class PanelStateEnum;

/// Marks a panel as a unit of focus. All of them share one focus list, the focused one first: a
/// panel takes the focus when it opens, when it is enabled open, or when a global press lands in
/// it, and gives it up when it starts closing or is disabled. Interactions that wait for focus
/// act only in the focused panel once it is open, or, while none is focused, outside every panel.
/// A full-screen one has a surface and a picker of its own, and only the front-most full-screen
/// panel, with the one behind it while a panel opens or closes, keeps them on.
class FocusContainer : public Component {
 public:
  static void Describe(TypeBuilder<FocusContainer>& type);

  static std::vector<Ref<FocusContainer>>& FocusOrder();
  static void SetFocusOrder(std::vector<Ref<FocusContainer>> order);

  /// Drops the gone from the list, and answers its first.
  static FocusContainer* GetFocus();
  static void SetFocus(FocusContainer* container);
  static void RemoveFocus(FocusContainer* container);
  /// The first enabled container on the node or its active ancestors, the nearest first.
  static FocusContainer* GetDirectFocusContainerComponent(const Node* node);
  static bool IsUnderFocus(const Node* node);
  static bool ContainFocus(const FocusContainer* container);
  static bool ParentContainFocus(const Node* node);
  /// Switches the surfaces and pickers of the full-screen containers: on for the front-most, and
  /// during a transition for the one behind it; off for the others.
  static void CorrectFullScreenRendering(bool p_isTransition);

  bool FullScreenRendering() const { return m_fullScreenRendering; }
  void SetFullScreenRendering(bool fullScreen);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Told by the panel on its node.
  virtual void OnPanelStateChanged(PanelStateEnum p_state);
  virtual void HandleOnGlobalPress(bool p_pressed);
  virtual void CheckCanvasAndGraphicsRaycaster();
  virtual void CheckFocus(PanelStateEnum p_state);
  virtual void RegisterEvents();
  virtual void UnregisterEvents();

 private:
  bool m_fullScreenRendering = false;
  /// Counts the state reports, so that a late `Closed` knows whether another came after it.
  int _stateReports = 0;
};

/// A focus container in which Tab and Shift+Tab move the interface's selection among the controls
/// under focus, in the order their navigation links suggest.
class TabNavigatorFocusContainer : public FocusContainer {
 public:
  static void Describe(TypeBuilder<TabNavigatorFocusContainer>& type);

  void OnUpdate() override;
  virtual void CheckInput(bool p_force);
  virtual Routine ChangeInput();

 private:
  bool _checking = false;
  /// Real time at which a selection change stops holding Tab back.
  double _checkingDeadline = 0;
};

}  // namespace orlo
