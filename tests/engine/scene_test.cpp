/*
 * Runs small scenes and checks the order of component callbacks, along with timed calls, routines,
 * events, templates, loading and reparenting. A Probe appends its node's name and the step to the
 * shared list steps, which a test compares with the order it expects. The fixture registers the
 * classes and empties the list; a test then loads JSON into the stage, moves time on with Tick or
 * Wait, and reads the steps and the stage's faults. The list is global, so steps of one phase must
 * be taken or cleared before the next is checked.
 */
#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/scene/describe.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

enum class Mood { Calm, Merry };

struct Pocket {
  static void Describe(TypeBuilder<Pocket>& type) { type.Field("holds", &Pocket::holds); }
  Ref<Node> holds;
};

/// Writes down its steps, and does what a test tells it to in one of them.
class Probe : public Component {
 public:
  static void Describe(TypeBuilder<Probe>& type) {
    type.Field("friend", &Probe::friendProbe)
        .Field("all", &Probe::all)
        .Field("pockets", &Probe::pockets)
        .Field("mood", &Probe::mood)
        .Field("spare", &Probe::spare)
        .Method("Note", &Probe::Note)
        .Method("Ping", &Probe::Ping);
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnSceneLoaded() override { Note("loaded"); }
  void Ping() { Note("ping"); }

  void Note(const std::string& step) {
    steps.push_back(node().name + " " + step);
    // The action leaves its field before it runs, so it runs once even if it brings about the same
    // step again. It may destroy this very probe: the function being run is a temporary by then,
    // and no member is touched after it returns.
    if (step == when && action) std::exchange(action, nullptr)();
  }
  // Arms one action for the next step with exactly this text, node name left out; a second call
  // replaces an action still waiting.
  void Once(std::string step, std::function<void()> what) {
    when = std::move(step);
    action = std::move(what);
  }

  Ref<Probe> friendProbe;
  std::vector<Ref<Node>> all;
  std::vector<Pocket> pockets;
  Mood mood = Mood::Calm;
  Template<Probe> spare;
  std::string when;
  std::function<void()> action;
};

/// A transport that waits before it leaves; a train waits longer, with a routine of its own.
class Transport : public Component {
 public:
  static void Describe(TypeBuilder<Transport>& type) {
    type.Method("OnMoveToEnd", &Transport::OnMoveToEnd).Method("Hoot", &Transport::Hoot);
  }
  virtual Routine OnMoveToEnd() {
    co_await Wait::NextTick();
    steps.push_back("transport leaves");
  }
  Routine Hoot(int times) {
    for (int i = 0; i < times; ++i) {
      steps.push_back("hoot");
      co_await Wait::UnscaledSeconds(1);
    }
  }
};

class Train : public Transport {
 public:
  static void Describe(TypeBuilder<Train>& type) {
    // The name Hoot leads to Whistle for a Train. OnMoveToEnd needs no entry here: the base
    // describes it, and the call through its member pointer is virtual.
    type.Base<Transport>().Method("Hoot", &Train::Whistle);
  }
  Routine OnMoveToEnd() override {
    co_await Wait::Seconds(2);
    steps.push_back("train leaves");
  }
  Routine Whistle(int times) {
    steps.push_back("whistle " + std::to_string(times));
    co_return;
  }
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    Types::Add<Probe, Transport, Train>();
    steps.clear();
  }
  // Loading already runs create, enable and start for both probes. Those steps are dropped, so the
  // next tick writes A update and B update alone.
  void LoadPair() {
    stage.Load(R"([{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}])");
    steps.clear();
  }
  Probe& probe(std::string_view path) { return stage.Get<Probe>(path); }

  Stage stage;
};

TEST_F(SceneTest, AllCreatesPrecedeAllStartsAndAnInactiveNodeWaits) {
  // Off is on an inactive node, so it is not even created; B is a disabled component on an active
  // node, so it is created but not enabled, started or updated.
  stage.Load(
      R"([{"name": "A", "Probe": {}, "children": [{"name": "Off", "active": false, "Probe": {}}]},
                 {"name": "B", "Probe": {"enabled": false}}, {"name": "C", "Probe": {}}])");
  stage.Tick();
  EXPECT_THAT(TakeSteps(), ElementsAre("A create", "A enable", "B create", "C create", "C enable",
                                       "A start", "C start", "A update", "C update"));

  stage["A/Off"].SetActive(true);
  stage["A"].SetActive(false);
  // Activation creates and enables at once, without a tick; deactivating A then disables the
  // parent before the child.
  EXPECT_THAT(TakeSteps(), ElementsAre("Off create", "Off enable", "A disable", "Off disable"));
  EXPECT_TRUE(stage["A/Off"].IsActiveSelf());
}

TEST_F(SceneTest, AComponentAddedInATickFirstUpdatesInTheNext) {
  LoadPair();
  probe("A").Once("update", [] { Node::Create("New").AddComponent<Probe>(); });
  stage.Tick();
  EXPECT_THAT(TakeSteps(),
              ElementsAre("A update", "New create", "New enable", "B update", "New start"));
  stage.Tick();
  EXPECT_THAT(TakeSteps(), ElementsAre("A update", "B update", "New update"));
}

TEST_F(SceneTest, DestructionInsideACallbackIsSafe) {
  LoadPair();
  const Ref<Probe> a = probe("A"), b = probe("B");
  b->CallAfter("Ping", 0);
  // The destructions nest: A's update destroys B, whose destroy step destroys A while A's update
  // is still on the stack. B's Ping, already due, must not come.
  b->Once("destroy", [&] { DestroyNow(a->node()); });
  a->Once("update", [&] { DestroyNow(b->node()); });
  stage.Tick();
  EXPECT_THAT(steps, ElementsAre("A update", "B disable", "B destroy", "A disable", "A destroy"));

  Node::Create("Heir").AddComponent<Probe>();  // Takes over a freed slot.
  EXPECT_FALSE(a || b);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheTick) {
  LoadPair();
  const Ref<Node> a = stage["A"], b = stage["B"];
  probe("B").Once("update", [&] { Destroy(a); });
  // The component can still be found after this, and it still updates in the coming tick, or its
  // action would not destroy A.
  Destroy(b->Get<Probe>());
  EXPECT_TRUE(b->Get<Probe>());
  stage.Tick();
  EXPECT_TRUE(!a && b && !b->Get<Probe>());
}

TEST_F(SceneTest, FollowingAnEmptyReferenceCostsOnlyThatStep) {
  LoadPair();
  probe("A").Once("update", [&] { probe("A").friendProbe->Ping(); });
  stage.Tick();
  EXPECT_THAT(steps, ElementsAre("A update", "B update"));
  EXPECT_THAT(stage.Faults(), ElementsAre("Probe on /A: a reference to a Probe is empty"));
}

// A class that scene data names as it names the `Probe` above: a namespace named as the game's
// own is left out of a class's name, as that one is.
namespace orlo {
class Probe : public Component {
 public:
  static void Describe(TypeBuilder<Probe>&) {}
};
}  // namespace orlo

TEST_F(SceneTest, ASecondClassOfANameIsAnErrorAndTheSceneKeepsTheFirst) {
  Types::Add<Probe>();
  EXPECT_THAT(stage.Faults(), IsEmpty()) << "adding one class again is no error";
  // Within this namespace the name orlo finds the inner one above, so this is the empty class, not
  // the fixture's Probe.
  Types::Add<orlo::Probe>();
  EXPECT_THAT(stage.Faults(), ElementsAre("two classes are named Probe"));
  LoadPair();
  EXPECT_NO_FATAL_FAILURE(probe("A"));
}

TEST_F(SceneTest, TimedCallsCountGameTimeAlsoWhileInactiveAndAreCancelledByName) {
  LoadPair();
  Probe& a = probe("A");
  std::vector<int> ticks;
  const auto note = [&] { ticks.push_back(static_cast<int>(Clock::TickCount())); };
  a.CallAfter("Kept", 0.5f, note);
  // Runs in tick 1. The call it makes has no delay either, yet waits for tick 2 instead of joining
  // the same round.
  a.CallAfter("Kept", 0, [&] { a.CallAfter("Again", 0, note); });
  a.CallAfter("Dropped", 0.1f, note);
  a.CallAfter("Dropped", 0.2f, note);
  a.CancelCalls("Dropped");
  a.node().SetActive(false);

  stage.Wait(0.25f);
  Clock::SetScale(0);
  stage.Wait(1);
  Clock::SetScale(1);
  stage.Wait(1);
  // A second is 60 ticks. The half-second call gets 15 ticks of game time, stands still for 60
  // paused ticks and needs 15 more: 15 + 60 + 15 = 90.
  EXPECT_THAT(ticks, ElementsAre(2, 90));

  a.CallAfter("NoSuchMethod", 0);
  stage.Tick();
  EXPECT_THAT(stage.Faults(), ElementsAre(HasSubstr("NoSuchMethod")));
}

Routine Inner(std::vector<std::int64_t>* ticks) {
  co_await Wait::Seconds(0.5f);
  ticks->push_back(Clock::TickCount());
}

Routine Outer(Ref<Probe> self, std::vector<std::int64_t>* ticks) {
  ticks->push_back(Clock::TickCount());
  co_await Wait::NextTick();
  ticks->push_back(Clock::TickCount());
  // Outer goes on only when Inner has ended, 0.5 s or 30 ticks after tick 1, hence 31.
  co_await Inner(ticks);
  // The routine does not come back from its next wait, so -1 must not appear.
  self->StopRoutines("Outer");
  co_await Wait::NextTick();
  ticks->push_back(-1);
}

TEST_F(SceneTest, ARoutineRunsToItsFirstWaitNestsAndCanStopItself) {
  LoadPair();
  std::vector<std::int64_t> ticks;
  probe("A").StartRoutine("Outer", Outer(probe("A"), &ticks));
  probe("B").StartRoutine("Inner", Inner(&ticks));
  // Left active, B's routine would add tick 30. Unlike timed calls, routines do not go on while
  // their node is inactive.
  stage["B"].SetActive(false);
  stage.Wait(2);
  EXPECT_THAT(ticks, ElementsAre(0, 1, 31));
}

TEST_F(SceneTest, ARoutineStartedByNameIsTheObjectsOwnVersion) {
  stage.Load(R"([{"name": "Bus", "Transport": {}}, {"name": "Train", "Train": {}}])");
  Component& bus = stage.Get<Transport>("Bus");
  Component& train = stage.Get<Train>("Train");
  train.StartRoutine("OnMoveToEnd");
  bus.StartRoutine("OnMoveToEnd");
  stage.Tick();
  EXPECT_THAT(TakeSteps(), ElementsAre("transport leaves"));
  // Ends the first run after one tick. If it went on, it would finish a tick before the new one,
  // and the last check would see "train leaves" twice.
  train.StopRoutines("OnMoveToEnd");
  train.StartRoutine("OnMoveToEnd");
  stage.Wait(1.5f);
  EXPECT_THAT(TakeSteps(), IsEmpty()) << "started anew, it waits its 2 s from the start";
  stage.Wait(0.5f);
  EXPECT_THAT(TakeSteps(), ElementsAre("train leaves"));

  const Value three[] = {Value(3)};
  bus.StartRoutine("Hoot", three);
  train.StartRoutine("Hoot", three);
  EXPECT_THAT(TakeSteps(), ElementsAre("hoot", "whistle 3"));
  bus.StartRoutine("Hoot");
  EXPECT_THAT(stage.Faults(), ElementsAre(HasSubstr("/Bus: no method \"Hoot\" that fits")));
}

TEST_F(SceneTest, RealTimeRoutinesAndTweensGoOnWhileTheGameIsPaused) {
  LoadPair();
  Probe& display = probe("A");
  std::vector<std::string> seen;
  // The lambda must outlive its routines: a coroutine keeps copies of its parameters, but reaches
  // the captured list through the lambda object itself.
  const auto waitThen = [&seen](Wait wait, std::string what) -> Routine {
    co_await wait;
    seen.push_back(what);
  };
  display.StartRoutine("real", waitThen(Wait::UnscaledSeconds(2), "real 2 s"));
  display.StartRoutine("game", waitThen(Wait::Seconds(2), "game 2 s"));
  display.StartRoutine("frame", waitThen(Wait::NextTick(), "next frame"));
  Clock::SetScale(0);
  stage.Tick();
  EXPECT_THAT(seen, ElementsAre("next frame"));
  stage.Wait(2);
  EXPECT_THAT(seen, ElementsAre("next frame", "real 2 s"));
  Clock::SetScale(1);
  stage.Wait(2);
  EXPECT_THAT(seen, ElementsAre("next frame", "real 2 s", "game 2 s"));
}

TEST_F(SceneTest, AnEventIsRaisedOverASnapshotAndSkipsDeadOwners) {
  LoadPair();
  Event<> event;
  event.AddOnce(&probe("A"), &Probe::Ping);
  // AddOnce skips a handler that is already there; it does not limit the calls, so A pings once in
  // each of the two raises.
  event.AddOnce(&probe("A"), &Probe::Ping);
  event.Add(&probe("B"), &Probe::Ping);
  // Takes B out in the middle of the first raise, which still reaches B because it goes over a
  // copy; the second raise does not.
  probe("A").Once("ping", [&] { event.Remove(&probe("B"), &Probe::Ping); });
  event.Raise();
  event.Raise();
  EXPECT_THAT(TakeSteps(), ElementsAre("A ping", "B ping", "A ping"));

  DestroyNow(stage["A"]);
  steps.clear();
  event.Raise();
  EXPECT_THAT(steps, IsEmpty());
}

TEST_F(SceneTest, MessagesReachMethodsWhoseParametersFit) {
  LoadPair();
  EXPECT_TRUE(stage["A"].Send("Note", "hello"));
  // A number does not become a string, so Note is not called. Ping has no parameters and is called
  // all the same, without the value.
  EXPECT_FALSE(stage["A"].Send("Note", 3));
  EXPECT_TRUE(stage["A"].Send("Ping", 3));
  EXPECT_THAT(steps, ElementsAre("A hello", "A ping"));
}

TEST_F(SceneTest, CopiesOfATemplatePointAtTheirOwnInsides) {
  // In a template, "Child" is a path from the node itself, ".." its parent, "*" its children, and
  // a leading slash starts at the template's root.
  stage.AddResource("Templates/Pair.json", R"({
    "Probe": {"friend": "Child", "all": "*", "pockets": [{"holds": "/Child"}]},
    "children": [{"name": "Child", "Probe": {"friend": ".."}}]})");
  // The overrides belong to the scene, so their "/Other" starts at the scene's root, and they
  // change this one placement, not the template.
  stage.Load(R"([
    {"template": "Pair", "Probe": {"spare": "Pair"},
     "overrides": {"Child": {"position": [5, 6], "Probe": {"mood": "Merry", "friend": "/Other"}}}},
    {"name": "Other", "Probe": {}}])");
  EXPECT_EQ(probe("Pair").friendProbe, probe("Pair/Child"));
  EXPECT_EQ(probe("Pair/Child").friendProbe, probe("Other"));
  EXPECT_EQ(probe("Pair/Child").mood, Mood::Merry);
  EXPECT_EQ(stage["Pair/Child"].Position(), Vec3(5, 6, 0));

  // Made from the template, not from the scene's Pair, so the child is Calm and its friend is the
  // new copy.
  const Probe& fresh = Instantiate(*probe("Pair").spare);
  Node& child = fresh.node().Child(0);
  EXPECT_EQ(fresh.friendProbe->friendProbe.get(), &fresh);
  EXPECT_EQ(fresh.friendProbe->mood, Mood::Calm);
  EXPECT_EQ(fresh.pockets.at(0).holds, child);
  EXPECT_THAT(fresh.all, ElementsAre(Ref<Node>(child)));
  // Copying the live Pair turns references to its own nodes toward the copy, while one to an
  // outside node stays.
  EXPECT_EQ(Instantiate(probe("Pair")).friendProbe->friendProbe, probe("Other"));
}

TEST_F(SceneTest, ABrokenSceneNamesThePlaceAndLeavesThePresentOneRunning) {
  LoadPair();
  stage.AddResource("Templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"nodes": [{"name": "X", "Prob": {}}]})", "nodes[X].Prob: neither"},
      {R"({"nodes": [{"name": "X", "Probe": {"fiend": "."}}]})", "Probe.fiend: Probe has no such"},
      {R"({"nodes": [{"name": "X", "Probe": {"friend": "Y"}}]})", "there is no node \"Y\""},
      {R"({"nodes": [{"name": "X", "Probe": {"mood": "Cross"}}]})", "unknown name \"Cross\""},
      {R"({"nodes": [{"name": "X", "position": "up"}]})", "nodes[X].position: expected"},
      {R"({"nodes": [{"template": "None"}]})", "Templates/None.json: the file is missing"},
      {R"({"nodes": [{"template": "Loop"}]})", "contains itself"},
      {"{\n\"nodes\": [", "line 2"},
  };
  for (const auto& [text, problem] : cases) {
    stage.AddResource("Scenes/Broken.json", text);
    // Drops the events of the round before, so that exactly one fault is expected each time.
    stage.TakeEvents();
    Scenes::Load("Broken");
    stage.Tick();
    EXPECT_THAT(stage.Faults(),
                ElementsAre(AllOf(HasSubstr("Scenes/Broken.json"), HasSubstr(problem))));
    EXPECT_THAT(TakeSteps(), ElementsAre("A update", "B update"));
  }
  EXPECT_FALSE(Scenes::Exists("../Scenes/Stage"));
}

TEST_F(SceneTest, ABackgroundLoadIsHeldAndSurvivorsHearOfIt) {
  LoadPair();
  stage["B"].KeepAcrossScenes();
  stage.AddResource("Scenes/Next.json", R"({"nodes": [{"name": "N", "Probe": {}}]})");
  const auto load = Scenes::LoadInBackground("Next");
  load->allowActivation = false;
  stage.Wait(1);
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(World::FindNode("/N"), nullptr);

  steps.clear();
  load->allowActivation = true;
  stage.Tick();
  // The swap follows the updates of the same tick. B is kept without being disabled and hears of
  // the load after N is created but before N starts; N is not told, and has no update in this
  // tick.
  EXPECT_THAT(steps, ElementsAre("A update", "B update", "A disable", "A destroy", "N create",
                                 "N enable", "B loaded", "N start"));
  EXPECT_EQ(Clock::SinceSceneLoad(), 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderMirroredAndTurnedParents) {
  // One parent mirrors, one turns about several axes, and one has a zero scale, which cannot be
  // inverted.
  stage.Load(R"([{"name": "Mirror", "position": [10, 20, 3], "rotation": 30, "scale": [-2, 2]},
                 {"name": "Tilted", "rotation": [40, 180, 10]},
                 {"name": "Flat", "scale": [1, 1, 0]},
                 {"name": "Thing", "position": [-7, 4], "rotation": -45, "scale": 3}])");
  Node& thing = stage["Thing"];
  EXPECT_EQ(thing.Angle(), 315);
  // A point away from the node's origin shows a wrong turn or scale too, not just a wrong
  // position.
  const Vec3 corner = thing.ToWorld({1, 2, 0});
  for (Node* parent : {&stage["Mirror"], &stage["Tilted"], &stage["Flat"], (Node*)nullptr}) {
    thing.SetParent(parent);
    EXPECT_LT(glm::distance(thing.ToWorld({1, 2, 0}), corner), 1e-3f);
    EXPECT_NEAR(thing.Angle(), 315, 1e-2f);
  }

  thing.SetX(std::nanf(""));
  EXPECT_NEAR(thing.Position().x, -7, 1e-3f);
  EXPECT_THAT(stage.Faults(), ElementsAre("/Thing: the position is not finite"));
}

}  // namespace
}  // namespace orlo
