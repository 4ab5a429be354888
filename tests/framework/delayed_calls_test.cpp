/*
 * Checks calls that GlobalScheduler runs after a delay, along two paths: with true as the last
 * argument a host object in the scene takes the call, with false it goes into a static list which
 * the host counts down. The fixture loads two nodes to own the calls, and each call that runs
 * notes a word. Heard() empties those notes as it reads them, so each check sees what ran since
 * the one before. Tick and Wait move time on. The last test turns to MasterCallerScheduler, which
 * runs the schedulers beside it as a group.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/module.h"
#include "framework/scheduling/global_scheduler.h"
#include "framework/scheduling/master_caller_scheduler.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A component whose methods data can call.
class Counter : public Component {
 public:
  // The names given here are what SetStringFunctionName looks up. Add needs an instance as its
  // target, while Reset is static and can be called with the type alone.
  static void Describe(TypeBuilder<Counter>& type) {
    type.Method("Add", &Counter::Add).Method("Reset", &Counter::Reset);
  }
  void Add(int amount) { total += amount; }
  static void Reset() { ++resets; }

  int total = 0;
  // Shared by the whole process and never set back to 0, so a test compares it with the value it
  // had before.
  static inline int resets = 0;
};

// The framework's types are registered before the nodes are loaded, and both nodes are there to
// serve as owners of calls.
class DelayedCalls : public testing::Test {
 protected:
  DelayedCalls() {
    RegisterFramework();
    stage.Load(R"([{"name": "Panel"}, {"name": "Other"}])");
  }

  // The returned function keeps its own copy of the word but only a pointer to the fixture, so it
  // must not run after the fixture is gone.
  FunctionPointer Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Stage stage;
  std::vector<std::string> heard;
};

TEST_F(DelayedCalls, TheHostCallsOnRealTimeAndANoughtDelayOnTheNextTick) {
  // With a host even a delay of 0 is not called from inside CallFunction; the word is heard after
  // the next tick. This first call also creates the host's node.
  GlobalScheduler::CallFunction(&stage["Panel"], Note("now"), 0, true);
  GlobalScheduler::CallFunction(&stage["Panel"], Note("later"), 0.5f, true);
  ASSERT_TRUE(GlobalScheduler::InstanceExists());
  EXPECT_EQ(World::FindNode("GlobalScheduler"), &GlobalScheduler::Instance()->node());
  EXPECT_THAT(Heard(), IsEmpty());
  stage.Tick();
  EXPECT_THAT(Heard(), ElementsAre("now"));

  // Scaled time stands still from here on, so "later" can only arrive if the host counts real
  // time. The 0.45 s stay short of its 0.5 s, and the further 0.1 s pass them.
  Clock::SetScale(0);
  stage.Wait(0.45f);
  EXPECT_THAT(Heard(), IsEmpty());
  stage.Wait(0.1f);
  EXPECT_THAT(Heard(), ElementsAre("later"));
  // Each caller destroys itself once it has called.
  stage.Tick();
  EXPECT_THAT(GlobalScheduler::Instance()->node().GetAll<FunctionCallerScheduler>(), IsEmpty());
}

TEST_F(DelayedCalls, ArgumentsReachTheFunctionAndAFailureIsNotRetried) {
  int sum = 0;
  // The values arrive in order as a = 2 and b = 3.0, which gives the 5 checked below.
  GlobalScheduler::CallFunction(
      &stage["Panel"], [&](int a, float b) { sum = a + static_cast<int>(b); }, {2, 3.0f}, 0.1f,
      true);
  // The string does not turn into an int, so this function never runs; one run would make the sum
  // 6. The wait of 0.5 s leaves ample time for a second try after 0.1 s, and the call due at 0.2 s
  // shows that the failure does not hold up others.
  GlobalScheduler::CallFunction(
      &stage["Panel"], [&](int) { ++sum; }, {std::string("not a number")}, 0.1f, true);
  GlobalScheduler::CallFunction(&stage["Panel"], Note("after"), 0.2f, true);
  stage.Wait(0.5f);
  EXPECT_EQ(sum, 5);
  EXPECT_THAT(Heard(), ElementsAre("after"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(DelayedCalls, ARecordCallsAMethodByNameOnItsTargetOrOfItsType) {
  Counter& counter = stage["Other"].AddComponent<Counter>();
  FunctionAndParameters record;
  record.SetStringFunctionName("Add");
  record.SetParams({4});
  // A name and parameters are not enough: with neither a target nor a type there is nothing to
  // look the method up on.
  EXPECT_FALSE(record.CallFunction());
  record.SetTarget(&counter);
  EXPECT_TRUE(record.CallFunction());
  EXPECT_EQ(counter.total, 4);
  // A parameter that does not fit the method's int makes the call report false.
  record.SetParams({std::string("four")});
  EXPECT_FALSE(record.CallFunction());

  FunctionAndParameters call;
  // No target is set here. The type is enough because Reset is static.
  call.SetFunctionType(&Types::Of<Counter>());
  call.SetStringFunctionName("Reset");
  const int before = Counter::resets;
  EXPECT_TRUE(call.CallFunction());
  EXPECT_EQ(Counter::resets, before + 1);
  call.SetStringFunctionName("");
  EXPECT_FALSE(call.CallFunction());
}

TEST_F(DelayedCalls, ACallWhoseOwnerIsGoneIsSkipped) {
  // Without a host the call waits in the list, which the host counts down.
  GlobalScheduler::CallFunction(&stage["Other"], Note("list"), 0.2f, false);
  ASSERT_EQ(GlobalScheduler::FunctionsToCallOverTime().Count(), 1);
  // This call brings the host into being, and from then on the host counts the listed call down
  // too. All three calls lose their owner before any time passes, and the wait outlasts the
  // longest delay of 0.3 s.
  GlobalScheduler::CallFunction(&stage["Panel"], Note("host"), 0.2f, true);
  GlobalScheduler::CallFunction(&stage["Other"], Note("kept"), 0.3f, true);
  DestroyNow(&stage["Panel"]);
  DestroyNow(&stage["Other"]);
  stage.Wait(0.5f);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(DelayedCalls, TheListCallsAtOnceKeepsOneOfARecordAndCountsFromRegistration) {
  // On the list path a delay of 0 runs the function inside the call itself and needs no host,
  // unlike the path through the host.
  GlobalScheduler::CallStaticFunction(Note("at once"), 0, false);
  EXPECT_THAT(Heard(), ElementsAre("at once"));
  EXPECT_FALSE(GlobalScheduler::InstanceExists());

  auto record = std::make_shared<FunctionAndParameters>();
  record->SetDelegatePointer(Note("record"));
  // The same record with the same delay is kept once, while another delay makes a second entry:
  // 0.5, 0.5 and 0.7 leave two.
  GlobalScheduler::RegisterInCallerOverTime(record, 0.5f);
  GlobalScheduler::RegisterInCallerOverTime(record, 0.5f);
  GlobalScheduler::RegisterInCallerOverTime(record, 0.7f);
  EXPECT_EQ(GlobalScheduler::FunctionsToCallOverTime().Count(), 2);

  // A second passes with no host; a call made now still waits its full time.
  stage.Wait(1);
  // Registered after the second has passed, so its 0.3 s start here. Both entries of the record
  // are overdue by then and run within the two ticks; "fresh" is still silent after 0.2 s more and
  // is heard after another 0.15 s.
  GlobalScheduler::CallStaticFunction(Note("fresh"), 0.3f, false);
  GlobalScheduler::GetInstance(true);
  stage.Tick();
  stage.Tick();
  EXPECT_THAT(Heard(), ElementsAre("record", "record"));
  stage.Wait(0.2f);
  EXPECT_THAT(Heard(), IsEmpty());
  stage.Wait(0.15f);
  EXPECT_THAT(Heard(), ElementsAre("fresh"));
}

TEST_F(DelayedCalls, ACallThatRegistersItselfAgainWaitsForTheNextTick) {
  int listCalls = 0;
  int hostCalls = 0;
  // Each run registers a new record that holds this same function. Were a delay of 0 obeyed at
  // once here too, the function would call itself without end.
  std::function<void()> list = [&] {
    ++listCalls;
    auto record = std::make_shared<FunctionAndParameters>();
    record->SetDelegatePointer(list);
    GlobalScheduler::RegisterInCallerOverTime(record, 0);
  };
  std::function<void()> host = [&] {
    ++hostCalls;
    GlobalScheduler::CallFunction(&stage["Panel"], host, 0, true);
  };
  auto first = std::make_shared<FunctionAndParameters>();
  first->SetDelegatePointer(list);
  // No call is running yet, so the delay of 0 runs the function at once and the count is 1. The
  // registration made from within that run has to wait.
  GlobalScheduler::RegisterInCallerOverTime(first, 0);
  EXPECT_EQ(listCalls, 1);
  // Called directly, this counts 1 and creates the host, which the list needs as well to be
  // counted down. Three ticks then add one run each to both counts: 1 + 3 = 4.
  host();
  for (int tick = 0; tick < 3; ++tick) stage.Tick();
  EXPECT_EQ(listCalls, 4);
  EXPECT_EQ(hostCalls, 4);
}

TEST_F(DelayedCalls, ASceneChangeDropsTheHostsCallsAndKeepsTheList) {
  GlobalScheduler::CallFunction(&stage["Panel"], Note("owned"), 0.5f, true);
  GlobalScheduler::CallStaticFunction(Note("static"), 0.2f, true);
  // This call goes into the list, which outlives the scene. The two calls above belong to the host
  // and go with it.
  GlobalScheduler::CallFunctionWhenOutOfMainThread(Note("list"), 0.5f);
  stage.AddResource("Scenes/Next.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
  Scenes::Load("Next");
  stage.Tick();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(GlobalScheduler::InstanceExists());
  // A new host takes over the list left from the scene before. The wait of 1 s would also be long
  // enough for the two dropped calls, so hearing "list" alone proves them gone.
  GlobalScheduler::GetInstance(true);
  stage.Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("list"));
}

TEST_F(DelayedCalls, CallsOfAnOwnerCanBeFoundAndCancelled) {
  GlobalScheduler& host = *GlobalScheduler::Instance();
  GlobalScheduler::CallFunction(&stage["Panel"], Note("a"), 0.2f, true);
  GlobalScheduler::CallFunction(&stage["Panel"], Note("b"), 0.2f, true);
  GlobalScheduler::CallStaticFunction(Note("static"), 0.2f, true);
  EXPECT_EQ(host.GetSchedulersByValue<FunctionCallerScheduler>(&stage["Panel"]).size(), 2u);
  // The static call has no owner, which is what makes it count as useless here.
  EXPECT_EQ(host.FindUselessSchedulers().size(), 1u);
  host.RemoveSchedulersByValue<FunctionCallerScheduler>(&stage["Panel"]);
  host.RemoveUselessSchedulers();
  stage.Wait(0.5f);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(DelayedCalls, AMasterLastsAsLongAsItsLongestSlaveAndStartsThemAll) {
  // The node starts inactive and its schedulers disabled, so nothing runs until the test activates
  // it. The master then enables both.
  stage.Load(R"([{"name": "Group", "children": [{"name": "Slaves", "active": false,
    "TimeScheduler": [{"enabled": false, "m_maxTime": 1, "m_initialDelay": 0.5},
                      {"enabled": false, "m_maxTime": 0.6, "m_timerStyle": "PingPong"}],
    "MasterCallerScheduler": {}}]}])");
  stage["Group/Slaves"].SetActive(true);
  auto& master = stage.Get<MasterCallerScheduler>("Group/Slaves");
  // The longest slave takes 1 s after an initial delay of 0.5 s, hence 1.5 s. The other, even if
  // its 0.6 s ran there and back, would need 1.2 s.
  EXPECT_FLOAT_EQ(master.MaxTime(), 1.5f);
  ASSERT_EQ(master.SchedulersList().size(), 2u);
  for (const Ref<TimeScheduler>& slave : master.SchedulersList()) {
    EXPECT_TRUE(slave->IsEnabled());
  }
  // Just past the 1.5 s, so that both slaves have finished and the master has switched itself off.
  stage.Wait(1.6f);
  for (const Ref<TimeScheduler>& slave : master.SchedulersList()) EXPECT_TRUE(slave->Finished());
  EXPECT_FALSE(master.IsEnabled());
}

}  // namespace
}  // namespace orlo
