/*
 * Keeps the shared list of panels, the focused one in front, and derives from it who may take
 * input and which full-screen panels are drawn. Panel reports, enabling and disabling run through
 * CheckFocus, which edits the list and switches the surfaces and pickers; a press inside a panel
 * only moves it to the front. The static queries compare a node's nearest container with the front
 * of the list. The tab navigator relies on them to choose which controls Tab may visit.
 */
#include "framework/input/focus_container.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "framework/core/vesk_utils.h"
#include "framework/input/global_press_controller.h"
#include "framework/input/vesk_ui_camera.h"
#include "framework/scheduling/global_scheduler.h"
#include "framework/scheduling/scheduled_container.h"

namespace orlo {
namespace {

/// A panel's `Closed` reaches the focus list this late, so that its closing can finish drawing.
constexpr float kClosedDelay = 0.1f;
/// Tab presses are ignored this long after the selection moved.
constexpr float kTabGuard = 0.05f;

RunLong<std::vector<Ref<FocusContainer>>> focusOrder;

}  // namespace

void FocusContainer::Describe(TypeBuilder<FocusContainer>& type) {
  type.Field("m_fullScreenRendering", &FocusContainer::m_fullScreenRendering)
      .Method("OnPanelStateChanged", &FocusContainer::OnPanelStateChanged);
}

std::vector<Ref<FocusContainer>>& FocusContainer::FocusOrder() { return *focusOrder; }

void FocusContainer::SetFocusOrder(std::vector<Ref<FocusContainer>> order) {
  focusOrder = std::move(order);
}

FocusContainer* FocusContainer::GetFocus() {
  auto& order = FocusOrder();
  EraseEmpty(order);
  return order.empty() ? nullptr : order.front().get();
}

void FocusContainer::SetFocus(FocusContainer* container) {
  if (!container || GetFocus() == container) return;
  auto& order = FocusOrder();
  // A container further back is taken out before it goes in front, so that it is never listed
  // twice: with A, B, C in the list, focus on C gives C, A, B.
  std::erase_if(
      order, [container](const Ref<FocusContainer>& each) { return !each || each == container; });
  order.insert(order.begin(), container);
}

void FocusContainer::RemoveFocus(FocusContainer* container) {
  if (!container) return;
  std::erase_if(FocusOrder(), [container](const Ref<FocusContainer>& each) {
    return !each || each == container;
  });
}

FocusContainer* FocusContainer::GetDirectFocusContainerComponent(const Node* node) {
  for (const Node* at = node; at; at = at->Parent()) {
    // An inactive ancestor is passed over and the walk goes on above it; the starting node itself
    // is searched even when it is inactive.
    if (at != node && !at->IsActiveInHierarchy()) continue;
    for (FocusContainer* container : at->GetAll<FocusContainer>()) {
      if (container->IsEnabled()) return container;
    }
  }
  return nullptr;
}

bool FocusContainer::IsUnderFocus(const Node* node) {
  if (!node) return false;
  FocusContainer* focus = GetFocus();
  // While the focused panel is still opening or closing the answer is false for every node, its
  // own included. With no focus at all, a node outside every enabled container compares null with
  // null below, and so counts as under focus.
  if (focus && VeskUtils::GetContainerVisibility(&focus->node()) != PanelStateEnum::Opened) {
    return false;
  }
  return GetDirectFocusContainerComponent(node) == focus;
}

bool FocusContainer::ContainFocus(const FocusContainer* container) {
  return container && GetFocus() == container;
}

bool FocusContainer::ParentContainFocus(const Node* node) {
  return node && GetDirectFocusContainerComponent(node) == GetFocus();
}

void FocusContainer::CorrectFullScreenRendering(bool p_isTransition) {
  // A copy, so that a change to the list during the walk cannot upset the loop.
  const std::vector<Ref<FocusContainer>> order = FocusOrder();
  int shown = 0;
  for (const Ref<FocusContainer>& each : order) {
    if (!each || !each->m_fullScreenRendering) continue;
    each->CheckCanvasAndGraphicsRaycaster();
    // With three full-screen panels, the front one first, this gives on, off, off at rest and on,
    // on, off in a transition. Containers that are not full screen do not count towards the
    // places.
    const bool isShown = shown == 0 || (p_isTransition && shown == 1);
    ++shown;
    if (UiPicker* picker = each->node().Get<UiPicker>()) picker->SetEnabled(isShown);
    if (UiSurface* surface = each->node().Get<UiSurface>()) surface->SetEnabled(isShown);
  }
}

void FocusContainer::SetFullScreenRendering(bool fullScreen) {
  if (fullScreen == m_fullScreenRendering) return;
  m_fullScreenRendering = fullScreen;
  CheckCanvasAndGraphicsRaycaster();
}

void FocusContainer::OnCreate() { CheckCanvasAndGraphicsRaycaster(); }

void FocusContainer::OnEnable() {
  RegisterEvents();
  CheckFocus(VeskUtils::GetContainerVisibilityInHierarchy(&node()));
}

void FocusContainer::OnDisable() {
  UnregisterEvents();
  CheckFocus(PanelStateEnum::Closed);
}

void FocusContainer::OnPanelStateChanged(PanelStateEnum p_state) {
  // Say a Closed is report 3: if the panel reports Opening within the delay, the count is 4 and
  // the late check does nothing. States other than Closed act at once.
  const int report = ++_stateReports;
  if (p_state != PanelStateEnum::Closed) return CheckFocus(p_state);
  // The late `Closed` is dropped when the panel has reported again since, as when it reopened.
  const Ref<FocusContainer> self(this);
  const FunctionPointer check = [self, report](PanelStateEnum state) {
    if (self && self->_stateReports == report) self->CheckFocus(state);
  };
  GlobalScheduler::CallFunction(&node(), check, {Value(p_state)}, kClosedDelay, true);
}

void FocusContainer::HandleOnGlobalPress(bool p_pressed) {
  // GlobalPressController raises its event after it has filled in the touch, so a press that only
  // landed near an object still counts for that object's panel.
  const VeskUICamera::MouseOrTouch* touch = *VeskUICamera::currentTouch;
  if (p_pressed && touch && GetDirectFocusContainerComponent(touch->pressed.get()) == this) {
    SetFocus(this);
  }
}

void FocusContainer::CheckCanvasAndGraphicsRaycaster() {
  if (m_fullScreenRendering) {
    if (!node().Get<UiSurface>()) node().AddComponent<UiSurface>();
    if (!node().Get<UiPicker>()) node().AddComponent<UiPicker>();
    return;
  }
  if (UiPicker* picker = node().Get<UiPicker>()) VeskUtils::DestroyImmediate(picker, false);
  if (UiSurface* surface = node().Get<UiSurface>()) VeskUtils::Destroy(surface, false);
}

void FocusContainer::CheckFocus(PanelStateEnum p_state) {
  switch (p_state) {
    case PanelStateEnum::Opening:
    case PanelStateEnum::Opened:
      // The focus moves first, so that this panel is already the front one when the surfaces are
      // switched; while it opens, the full-screen one behind it stays on.
      SetFocus(this);
      CorrectFullScreenRendering(p_state == PanelStateEnum::Opening);
      break;
    case PanelStateEnum::Closing:
      // While it closes it stays in front, and the panel behind it is drawn too.
      CorrectFullScreenRendering(true);
      RemoveFocus(this);
      break;
    case PanelStateEnum::Closed:
      // It leaves the list first, so that the panel behind it becomes the one drawn.
      RemoveFocus(this);
      CorrectFullScreenRendering(false);
      // Once out of the list it is no longer reached by CorrectFullScreenRendering, so its own
      // picker and surface are switched off here.
      if (UiPicker* picker = node().Get<UiPicker>()) picker->SetEnabled(false);
      if (UiSurface* surface = node().Get<UiSurface>()) surface->SetEnabled(false);
      break;
  }
}

void FocusContainer::RegisterEvents() {
  UnregisterEvents();
  GlobalPressController::OnGlobalPress().Add(this, &FocusContainer::HandleOnGlobalPress);
}

void FocusContainer::UnregisterEvents() {
  GlobalPressController::OnGlobalPress().Remove(this, &FocusContainer::HandleOnGlobalPress);
}

void TabNavigatorFocusContainer::Describe(TypeBuilder<TabNavigatorFocusContainer>& type) {
  type.Base<FocusContainer>();
}

void TabNavigatorFocusContainer::OnUpdate() { CheckInput(false); }

void TabNavigatorFocusContainer::CheckInput(bool p_force) {
  // p_force stands in for the key press, but not for the focus.
  if ((p_force || Input::WentDown(Key::Tab)) && IsUnderFocus(&node())) {
    StartRoutine("ChangeInput", ChangeInput());
  }
}

Routine TabNavigatorFocusContainer::ChangeInput() {
  const Ref<TabNavigatorFocusContainer> self(this);
  // A change that its node's deactivation cut short never clears the flag; its deadline ends it.
  if (self->_checking && Clock::Unscaled() + Clock::kSlack < self->_checkingDeadline) co_return;
  self->_checking = true;
  self->_checkingDeadline = Clock::Unscaled() + kTabGuard;
  UiEvents* events = UiEvents::Current();
  if (!events) {
    self->_checking = false;
    co_return;
  }
  const bool backwards = Input::IsHeld(Key::Shift);
  Node* selected = events->Selected();
  UiControl* selectedControl = selected ? selected->Get<UiControl>() : nullptr;
  if (const auto* field = dynamic_cast<UiTextField*>(selectedControl); field && field->multiLine) {
    self->_checking = false;
    co_return;
  }

  std::vector<UiControl*> order;
  const auto placeOf = [&order](const UiControl* control) {
    const auto found = std::ranges::find(order, control);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
  };
  for (UiControl* control : UiControl::All()) {
    if (!control || control->navigation == UiNavigation::None || !IsUnderFocus(&control->node())) {
      continue;
    }
    // Each control is placed by its links to those already listed: with A, B in the list, a
    // control C whose down is B, or whose up is A, gives A, C, B. With neither neighbour listed
    // yet it goes to the end. A null link is never found, since null controls are skipped above.
    if (const int below = placeOf(control->down.get()); below >= 0) {
      order.insert(order.begin() + below, control);
    } else if (const int above = placeOf(control->up.get()); above >= 0) {
      order.insert(order.begin() + above + 1, control);
    } else {
      order.push_back(control);
    }
  }

  UiControl* target = nullptr;
  if (selectedControl) {
    // A selected control missing from the list has place -1: forwards that gives 0, the first, and
    // backwards -2, which is out of range and falls back to the last. Stepping past either end
    // also leaves no target, so the selection wraps round.
    const int place = placeOf(selectedControl) + (backwards ? -1 : 1);
    if (place >= 0 && place < static_cast<int>(order.size())) target = order[place];
  }
  if (!target && !order.empty()) target = backwards ? order.back() : order.front();
  events->SetSelected(target ? &target->node() : nullptr);
  if (!target) {
    self->_checking = false;
    co_return;
  }
  if (auto* field = target->node().Get<UiTextField>()) {
    field->OnUiEvent(UiEvent::Click, UiPointer{.pressed = &field->node()});
  }
  co_await Wait::UnscaledSeconds(kTabGuard);
  // The component may have been destroyed during the wait, so the reference is tested before the
  // flag is touched.
  if (self) self->_checking = false;
}

}  // namespace orlo
