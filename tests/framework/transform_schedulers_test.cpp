/*
 * Loads scenes whose nodes carry movement, rotation and scale schedulers, lets stage time run, and
 * checks the transforms at chosen moments. A run without m_maxTime takes 0.6 seconds, which the
 * waits rely on: 0.3 is half way, and 0.65 or 0.7 is just past the end. The cases cover by, to and
 * percent changes, the ping and pong halves, restarting, finishing early, and world values under a
 * parent.
 */
#include "framework/scheduling/transform_schedulers.h"

#include <gmock/gmock.h>

#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vec3(x, y, z)) < 0.01f; }

class Movers : public testing::Test {
 protected:
  Movers() { RegisterFramework(); }

  Stage stage;
};

// Ship's two schedulers share one position, so each may add only its own part; if either wrote
// start plus change, the other's part would be lost.
TEST_F(Movers, TwoByMoversAddUpAndAPingPongComesBack) {
  stage.Load(R"([{"name": "Ship", "position": [10, 0, 0],
    "MovementScheduler": [{"m_moveVector": [100, 0, 0], "m_maxTime": 0.5},
                          {"m_moveVector": [0, 50, 0], "m_maxTime": 0.5}]},
    {"name": "Swing", "MovementScheduler": {"m_moveVector": [0, 30, 0], "m_timerStyle": "PingPong",
      "m_pongDelayTime": 0.3}}])");
  stage.Wait(0.25f);
  EXPECT_THAT(stage["Ship"].Position(), IsAt(60, 25, 0));
  stage.Wait(0.4f);
  // Ship is done after 0.5 seconds. Swing is up at 0.6, waits 0.3 and is back at 1.5, so this
  // moment falls in its delay and the next check just after its return.
  EXPECT_THAT(stage["Ship"].Position(), IsAt(110, 50, 0));
  EXPECT_THAT(stage["Swing"].Position(), IsAt(0, 30, 0));
  stage.Wait(0.9f);
  EXPECT_THAT(stage["Swing"].Position(), IsAt(0, 0, 0));
}

TEST_F(Movers, ARestartedByMoverGoesTheWholeWayAgainAndAToMoverStillEndsOnItsTarget) {
  stage.Load(R"([{"name": "By", "MovementScheduler": {"m_moveVector": [100, 0, 0]}},
    {"name": "To", "position": [0, 40, 7], "MovementScheduler": {
      "m_moveVector": [100, 0, 9], "m_moveTypeOption": "MoveToX"}}])");
  stage.Wait(0.3f);
  // Restarted half way. By adds its whole 100 to the 50 already covered and ends at 150, while To
  // heads for its fixed target of 100.
  for (const char* name : {"By", "To"}) stage.Get<MovementScheduler>(name).StartTimer(true, false);
  stage.Wait(0.7f);
  EXPECT_THAT(stage["By"].Position(), IsAt(150, 0, 0));
  // MoveToX takes only x from the vector, so its z of 9 is ignored and y and z keep their own
  // values.
  EXPECT_THAT(stage["To"].Position(), IsAt(100, 40, 7));
}

TEST_F(Movers, APingPongForceFinishedInItsPingEndsAtItsStart) {
  // Each kind, with and without a back vector, in its ping and in its delay.
  stage.Load(R"([
    {"name": "Move", "position": [5, 5, 0], "MovementScheduler": {
      "m_moveVector": [100, 0, 0], "m_timerStyle": "PingPong"}},
    {"name": "MoveTo", "position": [5, 5, 0], "MovementScheduler": {
      "m_moveVector": [100, 80, 0], "m_moveTypeOption": "MoveToXY", "m_timerStyle": "PingPong"}},
    {"name": "Turn", "RotationScheduler": {"m_rotateVector": [0, 0, 90], "m_timerStyle": "PingPong",
      "m_pingDelayTime": 0.5}},
    {"name": "Grow", "scale": [2, 2, 1], "ScaleScheduler": {"m_scaleVector": [3, 3, 1],
      "m_scaleTypeOption": "ScalePercentBy", "m_timerStyle": "PingPong"}},
    {"name": "Back", "MovementScheduler": {"m_moveVector": [100, 0, 0], "m_moveBackVector": [0, 20, 0],
      "m_useMoveBackVector": true, "m_timerStyle": "PingPong"}}])");
  // Half way through a ping, except for Turn, which is still in its delay of 0.5 and has not
  // moved.
  stage.Wait(0.3f);
  for (const char* name : {"Move", "MoveTo", "Turn", "Grow", "Back"}) {
    // Looked up by the common base type, so one loop serves the three kinds of scheduler.
    stage[name].Get<TimeScheduler>()->ForceFinish(false);
  }
  // Move is at x = 55 when it is finished, and must give back those 50 units, not the full 100.
  EXPECT_THAT(stage["Move"].Position(), IsAt(5, 5, 0));
  EXPECT_THAT(stage["MoveTo"].Position(), IsAt(5, 5, 0));
  EXPECT_NEAR(stage["Turn"].Angle(), 0, 0.01f);
  EXPECT_THAT(stage["Grow"].LocalScale(), IsAt(2, 2, 1));
  // With a back vector the pong goes on by it, as a whole run would.
  EXPECT_THAT(stage["Back"].Position(), IsAt(100, 20, 0));
}

TEST_F(Movers, ToChangesSnapPercentChangesDivideAndAnEarlyPongDoesNothing) {
  stage.Load(R"([
    {"name": "Snap", "position": [7, 7, 7], "MovementScheduler": {"m_moveVector": [100, 0, 0],
      "m_moveBackVector": [-100, 0, 0], "m_moveTypeOption": "MoveToX", "m_useMoveBackVector": true,
      "m_useVectorsToClampInitialValues": true, "m_timerStyle": "PingPong",
      "m_pongDelayTime": 0.3}},
    {"name": "BySnap", "position": [7, 7, 7], "MovementScheduler": {"m_moveVector": [10, 0, 0],
      "m_moveBackVector": [-100, 0, 0], "m_useVectorsToClampInitialValues": true}},
    {"name": "Flat", "scale": [2, 2, 1], "ScaleScheduler": {"m_scaleVector": [0, 2, 1],
      "m_scaleTypeOption": "ScalePercentBy", "m_timerStyle": "PingPong",
      "m_pongDelayTime": 0.3}},
    {"name": "Pong", "position": [3, 0, 0], "MovementScheduler": {"m_moveVector": [100, 0, 0],
      "m_moveTypeOption": "MoveToX", "m_isPing": false}}])");
  // Checked before any time passes: clamping puts x at the back vector's -100 at once and leaves y
  // and z alone. A by change has no such starting value, so BySnap is not moved and later ends at
  // 7 + 10.
  EXPECT_THAT(stage["Snap"].Position(), IsAt(-100, 7, 7));
  stage.Wait(0.65f);
  EXPECT_THAT(stage["Snap"].Position(), IsAt(100, 7, 7));
  EXPECT_THAT(stage["BySnap"].Position(), IsAt(17, 7, 7));
  // A percent change multiplies: 2 by 0 and 2 by 2. The pong divides again, which gives 4 / 2 = 2
  // for y, while x has to stay 0 and not become the result of dividing by zero.
  EXPECT_THAT(stage["Flat"].LocalScale(), IsAt(0, 4, 1));
  // A pong to a target with no ping before it has nothing to return from, so the node keeps its
  // place.
  EXPECT_THAT(stage["Pong"].Position(), IsAt(3, 0, 0));
  stage.Wait(0.9f);
  // The pong starts from the ping vector, on every axis.
  EXPECT_THAT(stage["Snap"].Position(), IsAt(-100, 0, 0));
  EXPECT_THAT(stage["Flat"].LocalScale(), IsAt(0, 2, 1));
}

TEST_F(Movers, WorldValuesAreReadAndWrittenUnderAScaledParent) {
  stage.Load(R"([{"name": "Parent", "scale": [2, 2, 1], "rotation": 30, "children": [
    {"name": "Child", "ScaleScheduler": {"m_scaleVector": [4, 6, 1], "m_scaleTypeOption": "ScaleToXY",
      "m_isLocalScale": false},
     "RotationScheduler": {"m_rotateVector": [0, 0, 40], "m_rotationTypeOption": "RotateToZ"}}]}])");
  stage.Wait(0.7f);
  // The vector is a world scale, so under a parent scaled by 2 the child's local scale has to
  // become 4 / 2 and 6 / 2.
  EXPECT_THAT(stage["Parent/Child"].Scale(), IsAt(4, 6, 1));
  EXPECT_THAT(stage["Parent/Child"].LocalScale(), IsAt(2, 3, 1));
  EXPECT_NEAR(stage["Parent/Child"].Angle(), 40, 0.01f);
}

}  // namespace
}  // namespace orlo
