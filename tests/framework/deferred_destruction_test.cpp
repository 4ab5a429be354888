/*
 * Follows objects from the request to destroy them to their end. VeskUtils::Destroy does not
 * delete at once but leaves a MarkedToDestroy marker in the world, which waits, switches the
 * target off and destroys it in later ticks. Tests therefore alternate requests with Tick, Wait or
 * Open, and hold targets in Ref, which turns false once the object is gone. Lookups that skip
 * marked objects are checked in the span between mark and destruction.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "framework/core/marked_to_destroy.h"
#include "framework/core/persistent_object.h"
#include "framework/core/scene_object_extension.h"
#include "framework/core/vesk_utils.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Part : public Component {};

// Counts how often it was told of its destruction. The counter is static because the instance is
// gone by the time a test reads it.
class Disposable : public DisposableBehaviour {
 public:
  void OnComponentDestroyed() override { ++told; }
  static inline int told = 0;
};

// Every test starts with a Box holding two Parts, its child Lid holding one, and a separate node
// Kept.
class DeferredDestruction : public testing::Test {
 protected:
  DeferredDestruction() {
    // Types must be registered before the load below, which creates components from their names in
    // the JSON.
    RegisterFramework();
    Types::Add<Part, Disposable>();
    // A second scene, so that tests can go through a real scene change with Open.
    stage.AddResource("Scenes/Next.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
    stage.Load(R"([{"name": "Box", "Part": [{}, {}], "children": [{"name": "Lid", "Part": {}}]},
                   {"name": "Kept"}])");
  }

  int Markers() { return static_cast<int>(World::FindAll<MarkedToDestroy>().size()); }

  Stage stage;
};

TEST_F(DeferredDestruction, ANodeIsRenamedSwitchedOffAndGoneWithinAFrameOrTwo) {
  const Ref<Node> box = &stage["Box"];
  VeskUtils::Destroy(Ref<Object>(box), false);
  // Asking twice for one target, or for null, adds no marker, so one remains from three calls.
  VeskUtils::Destroy(Ref<Object>(box), false);
  VeskUtils::Destroy(nullptr, false);
  EXPECT_EQ(Markers(), 1);
  EXPECT_TRUE(box->IsActiveSelf());  // untouched in the frame of the hand-over
  EXPECT_TRUE(MarkedToDestroy::IsMarked(box.get()));
  // The marker is a root node of its own, not part of the target, so it can outlive the box and
  // leave a tick later.
  EXPECT_EQ(World::Roots().front()->name, "DestroyMark");

  stage.Tick();
  EXPECT_FALSE(static_cast<bool>(box));
  stage.Tick();
  EXPECT_EQ(Markers(), 0);
  EXPECT_EQ(World::FindNode("DestroyMark"), nullptr);
}

TEST_F(DeferredDestruction, AWaitCountsRealTimeUnlessAskedForGameTime) {
  const Ref<Node> box = &stage["Box"];
  const Ref<Node> kept = &stage["Kept"];
  // The third argument picks real time for the box, while Kept counts game time, which stands
  // still at scale 0.
  VeskUtils::Destroy(Ref<Object>(box), 2, true, false);
  VeskUtils::Destroy(Ref<Object>(kept), 2, false, false);
  Clock::SetScale(0);
  stage.Wait(0.5f);
  // During the wait the target is already renamed but still active; it is switched off only when
  // its time comes.
  EXPECT_TRUE(box->IsActiveSelf());
  EXPECT_EQ(box->name, "Box(MarkedToDestroy)");
  // The waits add up to 0.5 + 1.6 = 2.1 seconds, past the box's 2. Kept has counted nothing so far
  // and needs its full time after the scale returns to 1.
  stage.Wait(1.6f);
  EXPECT_FALSE(static_cast<bool>(box));
  EXPECT_TRUE(static_cast<bool>(kept));
  Clock::SetScale(1);
  stage.Wait(2.1f);
  EXPECT_FALSE(static_cast<bool>(kept));
  EXPECT_EQ(Markers(), 0);
}

TEST_F(DeferredDestruction, AWaitEndsOnTheTickItsTimeRunsOut) {
  // Sums of ticks miss round figures by a hair; the wait still ends on the tick it reaches its
  // time, whatever the time.
  for (const float seconds : {0.1f, 0.2f, 0.3f, 0.7f, 1.1f, 1.3f}) {
    stage.Load(R"([{"name": "Box"}])");
    Ref<Node> box = &stage["Box"];
    VeskUtils::Destroy(Ref<Object>(box), seconds, true, false);
    int ticks = 0;
    // The loop ends when the Ref turns false; the cap keeps a box that is never destroyed from
    // hanging the test.
    while (box && ticks < 200) {
      stage.Tick();
      ++ticks;
    }
    // The product is rounded because a value such as 0.7f is not exact and could fall just short
    // of a whole tick.
    EXPECT_EQ(ticks, static_cast<int>(std::lround(seconds * Clock::kTicksPerSecond))) << seconds;
  }
}

TEST_F(DeferredDestruction, AMarkCanBeRemovedAndTheNodeComesBack) {
  const Ref<Node> box = &stage["Box"];
  VeskUtils::Destroy(Ref<Object>(box), 1, true, false);
  stage.Tick();
  VeskUtils::Destroy(Ref<Object>(box), 0, true, false);  // now, but the marker starts first
  MarkedToDestroy* marker = MarkedToDestroy::GetMark(box.get());
  ASSERT_NE(marker, nullptr);
  // Called by hand to reach the state where the box is off but not yet destroyed, which is the
  // state RemoveMark has to undo.
  marker->OnStart();  // as a marker that has started switches it off
  EXPECT_FALSE(box->IsActiveSelf());
  MarkedToDestroy::RemoveMark(box.get());
  EXPECT_FALSE(MarkedToDestroy::IsMarked(box.get()));
  EXPECT_TRUE(box->IsActiveSelf());
  EXPECT_EQ(box->name, "Box");
  // Running on shows that the removed mark leaves nothing behind that would still destroy the box.
  stage.Wait(0.1f);
  EXPECT_TRUE(static_cast<bool>(box));
  EXPECT_EQ(Markers(), 0);
}

TEST_F(DeferredDestruction, ComponentsAreSwitchedOffAndDisposablesTold) {
  // The count is shared by all instances and tests, so it is reset before use.
  Disposable::told = 0;
  const Ref<Node> box = &stage["Box"];
  const Ref<Disposable> disposable = &box->AddComponent<Disposable>();
  const Ref<Part> first = box->GetAll<Part>()[0];
  VeskUtils::DestroyImmediate(Ref<Object>(disposable), false);
  VeskUtils::Destroy(Ref<Object>(first), false);
  // The first Part is skipped as soon as it is marked, before any tick has destroyed it.
  EXPECT_EQ(SceneObjectExtension::GetNonMarkedComponent<Part>(box.get(), false),
            box->GetAll<Part>()[1]);
  stage.Tick();
  EXPECT_EQ(Disposable::told, 1);
  EXPECT_FALSE(static_cast<bool>(disposable));
  EXPECT_FALSE(static_cast<bool>(first));
  // Marking a component leaves its node alone.
  EXPECT_TRUE(static_cast<bool>(box));
}

TEST_F(DeferredDestruction, EveryMarkerDestroysItsTargetRightAfterASceneLoad) {
  const Ref<Node> service = &Node::Create("Service");
  // A persistent node would survive a scene change by itself, so its loss after Open below must
  // come from the marker.
  service->AddComponent<PersistentObject>();
  VeskUtils::Destroy(Ref<Object>(service), 0, true, true);  // meant for the editor only
  // With 100 seconds to wait, this marker cannot run out by time within the test.
  VeskUtils::Destroy(Ref<Object>(&stage["Box"]), 100, true, false);
  stage.Wait(0.5f);
  EXPECT_TRUE(static_cast<bool>(service));
  EXPECT_TRUE(service->IsActiveSelf());

  ASSERT_TRUE(stage.Open("Next"));
  // A scene load overrides both the editor-only flag and any remaining wait.
  EXPECT_FALSE(static_cast<bool>(service));
  stage.Wait(0.1f);
  EXPECT_EQ(Markers(), 1);  // The editor's marker waits for the load after.
  ASSERT_TRUE(stage.Open("Next"));
  stage.Tick();
  EXPECT_EQ(Markers(), 0);
}

TEST_F(DeferredDestruction, SceneComponentsDestroyTheirNodes) {
  stage.Load(R"([{"name": "Doomed", "DestroyObjectOnStart": {}},
                 {"name": "Orphan", "DestroyWhenTrackableDontExist": {}},
                 {"name": "Watched", "children": [{"name": "Watcher",
                   "DestroyWhenTrackableDontExist": {"m_trackable": "/Watched"}}]}])");
  // The node is looked up under its changed name as well as its own, so a renamed leftover would
  // not go unnoticed.
  Node* doomed = World::FindNode("Doomed(Destroying)");
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(World::FindNode("Doomed"), nullptr);
  stage.Wait(0.1f);
  // Without a trackable the node is destroyed; Watcher stays because the node it names still
  // exists.
  EXPECT_EQ(World::FindNode("Orphan"), nullptr);
  EXPECT_NE(World::FindNode("Watcher"), nullptr);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(DeferredDestruction, LookupsSkipWhatIsMarked) {
  const Ref<Node> box = &stage["Box"];
  const Ref<Node> lid = &stage["Box/Lid"];
  // These raw pointers stay valid throughout: no tick follows, so the marked lid is never actually
  // destroyed.
  Part* lidPart = lid->Get<Part>();
  const std::vector<Part*> own = box->GetAll<Part>();

  EXPECT_THAT(
      SceneObjectExtension::GetNonMarkedComponentsInChildren<Part>(box.get(), false, false, false),
      ElementsAre(lidPart));
  VeskUtils::Destroy(Ref<Object>(lid), false);
  // Marking the Lid node does not mark its Part, so the Part is still found. Only a true last
  // argument also rules out components whose node is marked.
  EXPECT_THAT(
      SceneObjectExtension::GetNonMarkedComponentsInChildren<Part>(box.get(), false, true, false),
      ElementsAre(own[0], own[1], lidPart));
  EXPECT_THAT(
      SceneObjectExtension::GetNonMarkedComponentsInChildren<Part>(box.get(), false, true, true),
      ElementsAre(own[0], own[1]));
  // The search upward starts at the node itself and lists the nearest first, then the parent's
  // components in their order.
  EXPECT_THAT(
      SceneObjectExtension::GetNonMarkedComponentsInParent<Part>(lid.get(), false, true, false),
      ElementsAre(lidPart, own[0], own[1]));
  // From a component, its node is searched.
  EXPECT_EQ(
      SceneObjectExtension::GetNonMarkedComponentInChildren<Part>(own[1], false, false, false),
      lidPart);
  EXPECT_EQ(SceneObjectExtension::GetNonMarkedComponentInChildren<Part>(own[1], false, false, true),
            nullptr);
  EXPECT_EQ(SceneObjectExtension::GetNonMarkedComponentInParent<Part>(lidPart, false, false, false),
            own[0]);
  EXPECT_EQ(SceneObjectExtension::GetNonMarkedComponentInParent<Part>(lidPart, false, true, false),
            lidPart);
  // The cast chooses the overload that takes a component; a null start finds nothing.
  EXPECT_EQ(SceneObjectExtension::GetNonMarkedComponentInParent<Part>(
                static_cast<const Component*>(nullptr), true, true, false),
            nullptr);

  // Switching the box off makes the lid inactive too, so its Part drops out, while the components
  // of the searched node itself are still returned.
  box->SetActive(false);
  EXPECT_THAT(
      SceneObjectExtension::GetNonMarkedComponentsInChildren<Part>(box.get(), false, true, false),
      ElementsAre(own[0], own[1]));
}

}  // namespace
}  // namespace orlo
