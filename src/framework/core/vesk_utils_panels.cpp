// Panel visibility.

#include "framework/core/vesk_utils.h"
#include "framework/scheduling/global_scheduler.h"

namespace orlo {
namespace {

template <class Target>
void Later(Target* target, ShowObjectActionEnum action, float time, bool canCreate) {
  GlobalScheduler::CallStaticFunction(
      [](Target* later, ShowObjectActionEnum what) {
        VeskUtils::SetContainerVisibility(later, what);
      },
      {Value(*target), Value(action)}, time, canCreate);
}

}  // namespace

void VeskUtils::SetContainerVisibility(Node* p_object, ShowObjectActionEnum p_action) {
  if (!p_object || !p_object->IsAlive()) return;
  if (auto* panel = p_object->Get<ScheduledContainer>())
    return SetContainerVisibility(panel, p_action);
  p_object->SetActive(p_action == ShowObjectActionEnum::Show ||
                      p_action == ShowObjectActionEnum::ShowFinish);
}

void VeskUtils::SetContainerVisibility(ScheduledContainer* p_panel, ShowObjectActionEnum p_action) {
  if (!p_panel || !p_panel->IsAlive()) return;
  switch (p_action) {
    case ShowObjectActionEnum::Show:
      return p_panel->Show(false);
    case ShowObjectActionEnum::ShowFinish:
      return p_panel->Show(true);
    case ShowObjectActionEnum::Hide:
      return p_panel->Hide(false);
    case ShowObjectActionEnum::HideFinish:
      return p_panel->Hide(true);
  }
}

void VeskUtils::SetContainerVisibility(Node* p_object, ShowObjectActionEnum p_action, float p_time,
                                       bool p_canCreateNewGlobalSheduler) {
  if (!p_object || !p_object->IsAlive()) return;
  if (p_time <= 0) return SetContainerVisibility(p_object, p_action);
  Later(p_object, p_action, p_time, p_canCreateNewGlobalSheduler);
}

void VeskUtils::SetContainerVisibility(ScheduledContainer* p_panel, ShowObjectActionEnum p_action,
                                       float p_time, bool p_canCreateNewGlobalSheduler) {
  if (!p_panel || !p_panel->IsAlive()) return;
  if (p_time <= 0) return SetContainerVisibility(p_panel, p_action);
  Later(p_panel, p_action, p_time, p_canCreateNewGlobalSheduler);
}

PanelStateEnum VeskUtils::GetContainerVisibility(Node* p_object) {
  if (!p_object || !p_object->IsAlive()) return PanelStateEnum::Closed;
  if (auto* panel = p_object->Get<ScheduledContainer>()) return panel->PanelState();
  return p_object->IsActiveSelf() ? PanelStateEnum::Opened : PanelStateEnum::Closed;
}

PanelStateEnum VeskUtils::GetContainerVisibility(ScheduledContainer* p_panel) {
  return p_panel && p_panel->IsAlive() ? p_panel->PanelState() : PanelStateEnum::Closed;
}

PanelStateEnum VeskUtils::GetContainerVisibilityInHierarchy(Node* p_object) {
  if (!p_object || !p_object->IsAlive() || !p_object->IsActiveInHierarchy()) {
    return PanelStateEnum::Closed;
  }
  std::optional<PanelStateEnum> shut;
  for (Node* node = p_object; node; node = node->Parent()) {
    for (ScheduledContainer* panel : node->GetAll<ScheduledContainer>()) {
      if (!panel->IsEnabled()) continue;
      const PanelStateEnum state = panel->PanelState();
      if (state == PanelStateEnum::Closing || state == PanelStateEnum::Closed) shut = state;
    }
  }
  return shut ? *shut : GetContainerVisibility(p_object);
}

PanelStateEnum VeskUtils::GetContainerVisibilityInHierarchy(ScheduledContainer* p_panel) {
  return p_panel && p_panel->IsAlive() ? GetContainerVisibilityInHierarchy(&p_panel->node())
                                       : PanelStateEnum::Closed;
}

}  // namespace orlo
