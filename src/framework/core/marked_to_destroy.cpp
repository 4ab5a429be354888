/*
 * Destroys nodes and components after a wait, one marker to each target. VeskUtils::Destroy finds
 * or creates the marker and fills in its wait and flags; in its updates the marker counts down,
 * switches the target off and destroys it. Markers share one list, which they join in OnCreate and
 * leave in OnDestroy, and GetMark searches that list to tell whether an object is already waiting.
 * DestroyObjectOnStart does without a marker and destroys its node directly.
 */
#include "framework/core/marked_to_destroy.h"

#include "engine/base/clock.h"
#include "engine/base/run_long.h"
#include "engine/scene/describe.h"
#include "framework/core/list_helper.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

RunLong<std::vector<Ref<MarkedToDestroy>>> _markedToDestroyInstances;

}  // namespace

void MarkedToDestroy::Describe(TypeBuilder<MarkedToDestroy>& type) {
  type.Field("m_onlyDestroyInEditor", &MarkedToDestroy::m_onlyDestroyInEditor)
      .Field("m_destroyOnStart", &MarkedToDestroy::m_destroyOnStart)
      .Field("m_timeToDestroy", &MarkedToDestroy::m_timeToDestroy)
      .Field("m_ignoreTimeScale", &MarkedToDestroy::m_ignoreTimeScale);
}

// Compares identity, so a component on a marked node has no mark of its own. Null and dead objects
// yield null before the list is searched.
MarkedToDestroy* MarkedToDestroy::GetMark(const Object* object) {
  if (!object || !object->IsAlive()) return nullptr;
  for (const Ref<MarkedToDestroy>& marker : *_markedToDestroyInstances) {
    if (marker && marker->m_target == object) return marker.get();
  }
  return nullptr;
}

void MarkedToDestroy::RemoveMark(const Object* object) {
  MarkedToDestroy* marker = GetMark(object);
  if (!marker || marker->m_target != object) return;
  if (Node* node = marker->SceneObjectCastedTarget()) {
    std::string& name = node->name;
    // Removes every copy of the suffix: "Crate(MarkedToDestroy)" becomes "Crate" again.
    for (auto at = name.find(kMarkSuffix); at != name.npos; at = name.find(kMarkSuffix)) {
      name.erase(at, std::string_view(kMarkSuffix).size());
    }
  }
  // Must run before the two lines below, since it reads the remaining time and needs the target to
  // switch it on again. Once the target is cleared, DestroyTarget falls back to the marker's own
  // node.
  marker->ReverseCheckActivation();
  marker->m_timeToDestroy = 0;
  marker->m_target = nullptr;
}

void MarkedToDestroy::OnCreate() {
  node().name = kNodeName;
  node().KeepAcrossScenes();
  ListHelper::AddChecking(*_markedToDestroyInstances, Ref<MarkedToDestroy>(this));
}

void MarkedToDestroy::OnStart() {
  InitAsSceneObjectTarget();
  CheckActivation();
  if (m_destroyOnStart && Acts()) DestroyTarget();
}

// Asks neither the remaining time nor Acts(), so a change of scene cuts short a wait that still
// had seconds to go.
void MarkedToDestroy::OnSceneLoaded() { DestroyTarget(); }

void MarkedToDestroy::OnUpdate() {
  // The time comes first so that both steps below see the new value: the target is switched off
  // and destroyed in the same update in which its wait runs out.
  UpdateTime();
  CheckActivation();
  if (m_timeToDestroy <= 0 && Acts()) DestroyTarget();
}

void MarkedToDestroy::OnLateUpdate() {
  if (m_timeToDestroy <= 0 && Acts()) DestroyTarget();
}

void MarkedToDestroy::OnDestroy() {
  ListHelper::RemoveChecking(*_markedToDestroyInstances, Ref<MarkedToDestroy>(this), true);
}

// With 0.5 left and ticks of 0.2, the wait goes to 0.3, 0.1 and then 0, as the last step's -0.1 is
// raised to 0.
void MarkedToDestroy::UpdateTime() {
  if (m_timeToDestroy <= 0) return;
  const float elapsed = m_ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
  // A wait that sums of ticks leave a hair short of its end is over, as for the timers.
  m_timeToDestroy -= elapsed;
  if (m_timeToDestroy <= Clock::kSlack) m_timeToDestroy = 0;
}

void MarkedToDestroy::DestroyTarget() {
  // A marker without a target turns on its own node, which is how it goes away after RemoveMark.
  if (!m_target) m_target = Ref<Object>(&node());
  // A disposable component is destroyed through its own method so that OnComponentDestroyed still
  // runs first.
  if (auto* disposable = m_target.As<DisposableBehaviour>()) {
    disposable->Destroy();
  } else {
    DestroyNow(m_target);
  }
}

void MarkedToDestroy::InitAsSceneObjectTarget() {
  Node* node = SceneObjectCastedTarget();
  if (node && node->name.find(kMarkSuffix) == std::string::npos) node->name += kMarkSuffix;
}

void MarkedToDestroy::CheckActivation() {
  if (m_timeToDestroy > 0) return;
  if (Node* node = SceneObjectCastedTarget(); node && Acts()) node->SetActive(false);
  if (Component* component = ComponentCastedTarget()) component->SetEnabled(false);
}

// Tests the same conditions as CheckActivation. A mark still waiting changes nothing here, so a
// node that was inactive for other reasons stays so.
void MarkedToDestroy::ReverseCheckActivation() {
  if (m_timeToDestroy > 0) return;
  if (Node* node = SceneObjectCastedTarget(); node && Acts()) node->SetActive(true);
  if (Component* component = ComponentCastedTarget()) component->SetEnabled(true);
}

void DisposableBehaviour::Destroy() {
  OnComponentDestroyed();
  DestroyNow(Ref<Object>(this));
}

void DestroyObjectOnStart::Describe(TypeBuilder<DestroyObjectOnStart>& type) {
  type.Field("m_objectToDestroy", &DestroyObjectOnStart::m_objectToDestroy);
}

void DestroyObjectOnStart::OnStart() {
  if (!m_objectToDestroy) m_objectToDestroy = &node();
  m_objectToDestroy->name += "(Destroying)";
  DestroyNow(m_objectToDestroy);
}

void DestroyWhenTrackableDontExist::Describe(TypeBuilder<DestroyWhenTrackableDontExist>& type) {
  type.Field("m_trackable", &DestroyWhenTrackableDontExist::m_trackable);
}

void DestroyWhenTrackableDontExist::OnUpdate() {
  // A trackable that was never set counts as gone too.
  if (!m_trackable) VeskUtils::Destroy(Ref<Object>(&node()), false);
}

void VeskUtils::Destroy(Ref<Object> p_object, float p_time, bool p_ignoreTimeScale,
                        bool p_onlyDestroyInEditor) {
  if (!p_object) return;
  // An object that is already marked keeps its marker, and the new settings replace the old: a
  // call with 5 seconds followed by one with 1 second leaves a wait of 1.
  MarkedToDestroy* marker = MarkedToDestroy::GetMark(p_object.get());
  if (!marker) {
    Node& holder = Node::Create(MarkedToDestroy::kNodeName);
    marker = &holder.AddComponent<MarkedToDestroy>();
    holder.SetSiblingIndex(0);
  }
  marker->SetTarget(p_object);
  marker->SetOnlyDestroyInEditor(p_onlyDestroyInEditor);
  marker->SetDestroyOnStart(false);
  marker->SetTimeToDestroy(p_time);
  marker->SetIgnoreTimeScale(p_ignoreTimeScale);
}

void VeskUtils::DestroyImmediate(Ref<Object> p_object, bool p_onlyDestroyInEditor) {
  if (!p_object) return;
  Destroy(p_object, 0, true, p_onlyDestroyInEditor);
  // Finds the marker that Destroy just set up; a new one is found because OnCreate has put it in
  // the list.
  if (MarkedToDestroy* marker = MarkedToDestroy::GetMark(p_object.get())) {
    marker->SetDestroyOnStart(true);
  }
}

}  // namespace orlo
