/*
 * Pins down the life of a TimeScheduler: its start, delays, ping and pong phases, forced finish,
 * restart and stop. A Recorder notes each hook, event and message in one list, so a test can
 * compare their exact order. Fixture timers are built switched off and last 0.5 s, then run by
 * ticking the stage. Reading the list empties it, so each expectation covers only what has
 * happened since the last reading.
 */
#include "framework/scheduling/time_scheduler.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A timer that writes down its hooks, events and messages.
class Recorder : public TimeScheduler {
 public:
  static void Describe(TypeBuilder<Recorder>& type) {
    // Done is registered by name because messages look their receiver's method up by that name.
    type.Base<TimeScheduler>().Method("Done", &Recorder::Done);
  }

  // The subscriptions are made on construction, so a note is taken before any handler that a test
  // adds later can act on the same event.
  Recorder() {
    OnFirstStart.Add(this, [this](const CycleEventArgs& e) { Note("first", e); });
    OnStop.Add(this, [this](const CycleEventArgs& e) { Note("stop", e); });
    OnCycleStartedExecution.Add(this, [this](const CycleEventArgs& e) { Note("started", e); });
    OnCycleFinishedExecution.Add(this, [this](const CycleEventArgs& e) { Note("finished", e); });
  }

  // Hands over the notes and leaves the list empty; tests also call it just to discard what they
  // do not care about.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  void Done(TimeScheduler&) { heard.push_back("message"); }

  std::vector<std::string> heard;
  std::vector<float> progress;

 protected:
  void OnPingStart() override { heard.push_back("PingStart"); }
  void OnPongStart() override { heard.push_back("PongStart"); }
  // Keeps the fraction of the way covered, which climbs to 1 in a ping and falls to 0 in a pong.
  void OnPingUpdate() override { progress.push_back(GetTimeScale()); }
  void OnPongUpdate() override { progress.push_back(GetTimeScale()); }
  void OnPingFinish() override { heard.push_back("PingFinish"); }
  void OnPongFinish() override { heard.push_back("PongFinish"); }

 private:
  void Note(const char* what, const CycleEventArgs& e) {
    heard.push_back(std::string(what) + (e.IsPing() ? " ping" : " pong"));
  }
};

class Timers : public testing::Test {
 protected:
  Timers() {
    RegisterFramework();
    stage.Load(R"([{"name": "Host"}])");
  }

  /// A switched-off timer of 0.5 s.
  Recorder& Make(const std::function<void(Recorder&)>& setUp = {}) {
    Node& node = Node::Create("Timer");
    // The node stays inactive until the timer is switched off and set up. An enabled timer on an
    // active node would run at once, with its default settings.
    node.SetActive(false);
    Recorder& timer = node.AddComponent<Recorder>();
    timer.SetEnabled(false);
    timer.SetMaxTime(0.5f);
    if (setUp) setUp(timer);
    node.SetActive(true);
    return timer;
  }

  Stage stage;
};

TEST_F(Timers, AnIdleTimerSwitchedOnRunsItsPhaseAndStops) {
  Recorder& timer = Make();
  timer.SetEnabled(true);
  // All of this is heard inside SetEnabled, without a tick. At a start the event comes before the
  // hook; at a finish the hook comes first.
  EXPECT_THAT(timer.Heard(), ElementsAre("started ping", "PingStart", "first ping"));
  stage.Wait(0.45f);
  EXPECT_THAT(timer.Heard(), IsEmpty());
  stage.Wait(0.1f);
  EXPECT_THAT(timer.Heard(), ElementsAre("PingFinish", "finished ping", "stop ping"));
  EXPECT_FALSE(timer.IsEnabled());
  // The last update lands exactly on 1 even if the tick overshoots the end.
  EXPECT_FLOAT_EQ(timer.progress.back(), 1);
  // The first update comes after one tick of 1/60 s, and (1/60) / 0.5 = 1/30.
  EXPECT_NEAR(timer.progress.front(), 1 / 30.0f, 1e-4f);
}

TEST_F(Timers, APingPongRunPlaysBothWaysAndGoesOnAtTimeScaleNought) {
  Recorder& timer = Make([](Recorder& t) {
    t.SetTimerStyle(TimerStyle::PingPong);
    t.SetPongDelayTime(0.2f);
  });
  // From here game time stands still, so the run can only advance on real time.
  Clock::SetScale(0);
  timer.SetEnabled(true);
  stage.Wait(0.5f);
  EXPECT_THAT(timer.Heard(), ElementsAre("started ping", "PingStart", "first ping", "PingFinish",
                                         "finished ping"));
  EXPECT_FALSE(timer.IsPing());
  // The delay of 0.2 s and the pong of 0.5 s fill this wait exactly. Once stopped, the timer
  // points to ping again, ready for the next run.
  stage.Wait(0.7f);
  EXPECT_THAT(timer.Heard(),
              ElementsAre("started pong", "PongStart", "PongFinish", "finished pong", "stop pong"));
  EXPECT_TRUE(timer.IsPing());
  EXPECT_FLOAT_EQ(timer.progress.back(), 0);
}

TEST_F(Timers, AStartWhileRunningFollowsItsRestartOption) {
  using enum RestartEnum;
  const std::vector<std::pair<RestartEnum, std::vector<std::string>>> cases = {
      {DontRestartIfRunning, {}},
      {OnlyForceFinishIfRunning, {"PingFinish", "finished ping", "stop ping"}},
      {RestartIfRunning, {"started ping", "PingStart"}},
      {SafeRestartIfRunning,
       {"PingFinish", "finished ping", "stop ping", "started ping", "PingStart"}},
  };
  for (const auto& [option, expected] : cases) {
    Recorder& timer = Make();
    timer.SetEnabled(true);
    stage.Wait(0.2f);
    timer.Heard();
    timer.StartTimer(true, true, option, false);
    EXPECT_EQ(timer.Heard(), expected) << EnumName(option);
    // The option passed to StartTimer stays on the timer afterwards.
    EXPECT_EQ(timer.RestartOption(), option);
  }
}

TEST_F(Timers, AForceFinishEndsTheLoopAndAnnouncesAStartNotYetMade) {
  Recorder& timer = Make([](Recorder& t) {
    t.SetLoop(true);
    t.SetPingDelayTime(0.3f);
  });
  timer.SetEnabled(true);
  // The first start is announced on switching on, while the phase itself still waits out its 0.3 s
  // delay.
  EXPECT_THAT(timer.Heard(), ElementsAre("first ping"));
  timer.ForceFinish(false);
  // The phase had not begun, so its start is made up for, and every finish has a start before it.
  EXPECT_THAT(timer.Heard(),
              ElementsAre("started ping", "PingStart", "PingFinish", "finished ping", "stop ping"));
  // The loop flag is cleared, or the timer would begin another round.
  EXPECT_FALSE(timer.Loop());

  // On an idle timer only a forced final action runs.
  timer.ForceFinish(false);
  EXPECT_THAT(timer.Heard(), IsEmpty());
  timer.ForceFinish(true);
  EXPECT_THAT(timer.Heard(), ElementsAre("PingFinish", "finished ping", "stop ping"));
}

TEST_F(Timers, APingPongForceFinishedInItsPingEndsThroughThePong) {
  Recorder& timer = Make([](Recorder& t) { t.SetTimerStyle(TimerStyle::PingPong); });
  timer.SetEnabled(true);
  stage.Wait(0.2f);
  timer.Heard();
  timer.ForceFinish(false);
  // The ping gets no finish of its own and the pong no start: the run goes straight to its final
  // state, that of a finished pong.
  EXPECT_THAT(timer.Heard(), ElementsAre("PongFinish", "finished pong", "stop pong"));
  EXPECT_TRUE(timer.IsPing());
  stage.Wait(1);
  EXPECT_THAT(timer.Heard(), IsEmpty());
}

TEST_F(Timers, ForceFinishOnDisableRunsTheFinishOnce) {
  for (const bool byNode : {false, true}) {
    Recorder& timer = Make([](Recorder& t) { t.SetForceFinishOnDisable(true); });
    timer.SetEnabled(true);
    stage.Wait(0.2f);
    timer.Heard();
    // Switching off the node and switching off the component must both run the finish.
    byNode ? timer.node().SetActive(false) : timer.SetEnabled(false);
    EXPECT_THAT(timer.Heard(), ElementsAre("PingFinish", "finished ping", "stop ping")) << byNode;
    EXPECT_FLOAT_EQ(timer.progress.back(), 1);
    // The timer is idle by now, so a second forced finish has nothing left to do.
    timer.ForceFinish(false);
    EXPECT_THAT(timer.Heard(), IsEmpty());
  }
  // Without the flag the phase is dropped, and the next enable starts afresh.
  Recorder& timer = Make();
  timer.SetEnabled(true);
  stage.Wait(0.2f);
  timer.SetEnabled(false);
  timer.Heard();
  // The 0.2 s already run are forgotten, not kept for the next enable.
  EXPECT_EQ(timer.CurrentTime(), 0);
  timer.SetEnabled(true);
  EXPECT_THAT(timer.Heard(), ElementsAre("started ping", "PingStart", "first ping"));
}

TEST_F(Timers, AHandlerThatRestartsKeepsItRunningAndMessagesReachTheReceiver) {
  Recorder& timer = Make([&](Recorder& t) {
    t.SetEventReceiverObject(&t.node());
    t.SetCallFunctionWithNameWhenFinished("Done");
    t.SetCallFunctionWithNameWhenStop("Done");
  });
  int restarts = 1;
  timer.OnCycleFinishedExecution.Add(&timer, [&](const CycleEventArgs&) {
    // Restarts once only: `restarts` is 1 at the first finish and 0 at the second, which is then
    // allowed to stop the timer.
    if (restarts-- > 0) timer.StartTimer(true, false);
  });
  timer.SetEnabled(true);
  stage.Wait(0.55f);
  // The restart happens inside the finished event, so the new start is heard before the finished
  // message, and no stop follows.
  EXPECT_THAT(timer.Heard(), ElementsAre("started ping", "PingStart", "first ping", "PingFinish",
                                         "finished ping", "started ping", "PingStart", "message"));
  EXPECT_TRUE(timer.IsEnabled());
  stage.Wait(0.5f);
  EXPECT_THAT(timer.Heard(),
              ElementsAre("PingFinish", "finished ping", "message", "stop ping", "message"));
}

TEST_F(Timers, ANoughtTimeEndsOnTheFirstTickAndAStartWithForceWaitsTheInitialDelay) {
  Recorder& quick = Make([](Recorder& t) { t.SetMaxTime(0); });
  // Without force, a timer that is switched off stays off.
  quick.StartTimer(false, false);
  EXPECT_FALSE(quick.IsEnabled());
  quick.SetEnabled(true);
  // With no duration there is nothing to divide by, so the fraction counts as 1; the end still
  // waits for a tick.
  EXPECT_FLOAT_EQ(quick.GetTimeScale(), 1);
  stage.Tick();
  EXPECT_FALSE(quick.IsEnabled());

  Recorder& late = Make([](Recorder& t) { t.SetInitialDelay(0.3f); });
  late.StartTimer(true, false);
  late.Heard();
  stage.Wait(0.25f);
  EXPECT_THAT(late.Heard(), IsEmpty());
  // 0.35 s in all, just past the initial delay of 0.3 s.
  stage.Wait(0.1f);
  EXPECT_THAT(late.Heard(), ElementsAre("started ping", "PingStart"));
}

TEST_F(Timers, StoppingCanDestroyTheNodeAfterTheStopIsHeard) {
  Recorder& timer = Make(
      [](Recorder& t) { t.SetDestroyOptionWhenStop(WhenStopDestroyEnum::DestroySceneObject); });
  Ref<Node> node = &timer.node();
  bool wasActive = false;
  // The handler looks at the node during the stop, which proves that it is destroyed only
  // afterwards. After the wait below, `timer` refers to a destroyed component and must not be
  // used.
  timer.OnStop.Add(&timer, [&](const CycleEventArgs&) { wasActive = node->IsActiveSelf(); });
  timer.SetEnabled(true);
  stage.Wait(0.6f);
  EXPECT_TRUE(wasActive);
  EXPECT_FALSE(node);
}

TEST_F(Timers, SceneFieldsAreReadAndAPlacedTimerRunsAtOnce) {
  stage.Load(R"([{"name": "Blink", "TimeScheduler": {"m_maxTime": 0.25, "m_loop": true,
    "m_timerStyle": "PingPong", "m_animationCurve": [[0, 0], [1, 1]]}}])");
  auto& timer = stage.Get<TimeScheduler>("Blink");
  EXPECT_TRUE(timer.IsEnabled());
  // A ping and a pong of 0.25 s make a round of 0.5 s, so a loop that failed to repeat would have
  // stopped long before 2 s.
  stage.Wait(2);
  EXPECT_TRUE(timer.IsEnabled());
  EXPECT_TRUE(timer.Loop());
}

}  // namespace
}  // namespace orlo
