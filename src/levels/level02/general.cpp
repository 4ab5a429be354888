/*
 * Runs the level as a chain of callbacks in which each stage starts the next. In a building round
 * GenerateLevelParts starts a lift ride, and OnParalaxControllerComplete has the strip built when
 * it ends. Once the building is over, OnGameComplete clears objectToCollect and sends the lift
 * down, so the same ride callback leads to ShowBoy instead. From there the hero rises, the watch
 * counts down through OnWatchTime, and the end of the launch wins the level.
 */
#include "levels/level02/general.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/games_config.h"
#include "levels/level02/parallax_controller.h"
#include "levels/level02/rocket_launch.h"
#include "levels/level02/ship_controller.h"
#include "levels/level02/smoke.h"
#include "levels/level02/watch.h"
#include "levels/level02/wheels.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kStripBottom = -340;
constexpr float kStripAwayY = -70;
constexpr float kStripAwaySeconds = 1.5f;
/// How far the strip moves for one degree of its wheels.
constexpr float kScrollPerDegree = 2;
constexpr float kClosingPerDegree = 5;

// The hero rises inside the hull until his face is in the window.
constexpr Vec3 kBoardFrom{-99, -45, -2};
constexpr float kSeatY = 146;
constexpr float kSeatedScale = 0.7f;
constexpr float kBoardDelay = 0.5f;
constexpr float kBoardSpeed = 100;

/// By the second that the watch shows.
constexpr VOICE_TYPE kCountdown[] = {VOICE_TYPE::LEVEL_02_ROCKET_GO, VOICE_TYPE::LEVEL_02_ROCKET_1,
                                     VOICE_TYPE::LEVEL_02_ROCKET_2, VOICE_TYPE::LEVEL_02_ROCKET_3};
constexpr int kStripAwayAt = 3;
constexpr int kLiftAwayAt = 1;

}  // namespace

void Level_02_General::Describe(TypeBuilder<Level_02_General>& type) {
  type.Base<Puzzle_General>()
      .Field("script_RocketLaunch", &Level_02_General::script_RocketLaunch)
      .Field("pointPuzzleGO", &Level_02_General::pointPuzzleGO)
      .Field("script_SmokeController", &Level_02_General::script_SmokeController)
      .Field("script_ParalaxController", &Level_02_General::script_ParalaxController)
      .Field("script_WhellController", &Level_02_General::script_WhellController)
      .Field("script_Watch", &Level_02_General::script_Watch);
}

void Level_02_General::OnStart() {
  Puzzle_General::OnStart();
  script_ParalaxController->OnParalaxControllerComplete = {
      this, &Level_02_General::OnParalaxControllerComplete};
  script_ScrollController->OnUIScrollEvent = {this, &Level_02_General::OnUIScrollEvent};
  script_RocketLaunch->OnRocketLaunchComplete = {this, &Level_02_General::OnRocketLaunchComplete};
  script_Watch->OnWatchTime = {this, &Level_02_General::OnWatchTime};
  script_ScrollController->node().SetActive(false);

  Ship().BuildShip();
  // The qualified call goes past the override in this class, which returns at once in round 0. The
  // handlers above are already set by now, so a ride that starts here can report its end.
  Puzzle_General::StartLevel();
}

void Level_02_General::GenerateRndObjectController() {
  Puzzle_General::GenerateRndObjectController();
  Node& carrier = script_RocketLaunch->node();
  // Hanging the ship on the launch node makes it move with that node, and the hero joins the same
  // parent in OnShowBoyComplete. Only x and y are matched to the carrier.
  Ship().node().SetParent(&carrier);
  Ship().node().SetXY(carrier.Position());
}

Level_02_ShipControler& Level_02_General::Ship() const {
  // The cast is to a reference, so a container of another type throws std::bad_cast.
  return dynamic_cast<Level_02_ShipControler&>(*objectContainerToCollect);
}

// Building.

void Level_02_General::StartLevel() {
  if (GamesDifficultyAnalysis::GetRoundPlayCount() == 0) return;
  Puzzle_General::StartLevel();
}

void Level_02_General::SendStripAway() {
  Tween::MoveTo(script_ScrollController->node(), {.y = kStripAwayY})
      .Time(kStripAwaySeconds)
      .Ease(Ease::InSine);
}

void Level_02_General::GenerateLevelParts() {
  if (script_ParalaxController->IsGenerateSmoke() && !script_SmokeController->IsEmit) {
    script_SmokeController->StartEmition();
  }
  // With the point at y -100 and the segment at y 300 the argument is -400: a climb that sinks
  // scenery of speedKoef 1 by 400, the distance between the two.
  script_ParalaxController->CatchUpCabine(pointPuzzleGO->Position().y -
                                          objectToCollect->node().Position().y);
}

void Level_02_General::OnParalaxControllerComplete() {
  objectToCollect ? Puzzle_General::GenerateLevelParts() : ShowBoy();
}

void Level_02_General::CreateScrollItem() { SetScrollRects(kStripBottom); }

void Level_02_General::OnUIScrollEvent(UIScrollController::UISCROLL_EVENT event) {
  using enum UIScrollController::UISCROLL_EVENT;
  if (event != scrollUpdate && event != removeUpdate) return;
  // A strip shift of 10 turns the wheels by 5 degrees while scrolling, but only by 2 while the
  // strip closes up after a removal.
  const float perDegree = event == scrollUpdate ? kScrollPerDegree : kClosingPerDegree;
  script_WhellController->RotateWhells(script_ScrollController->Scroll_shift_move().x / perDegree);
}

void Level_02_General::OnBoyTrueComplete() {
  Puzzle_General::OnBoyTrueComplete();
  const auto& segment = dynamic_cast<Level_02_RocketSegment&>(*objectToCollect);
  const int round = GamesDifficultyAnalysis::GetRoundPlayCount();
  // The round serves as the segment's index: what is stored in round 2 is what the next draw
  // avoids for part_03. The colour is stored once, because a drawn rocket has the same colour
  // throughout.
  GamesConfig::SetCollectShipType(segment.ShipType(), round);
  if (round == 0) GamesConfig::SetCollectColorType(segment.ColorType());
}

// Launching.

void Level_02_General::OnGameComplete() {
  objectToCollect = nullptr;
  script_ParalaxController->HideCabine();
  OnGamePlayComplete();
}

void Level_02_General::ShowBoy() {
  script_BoyController->HideWorkingHelmet();
  Node& hero = script_BoyController->node();
  hero.SetLocalScale(Vec3(kSeatedScale));
  hero.SetPosition(kBoardFrom);
  // The climb from -45 to 146 is 191 units, so at this speed it takes about 1.9 seconds after the
  // delay.
  Tween::MoveTo(hero, {.y = kSeatY})
      .Delay(kBoardDelay)
      .Speed(kBoardSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_02_General::OnShowBoyComplete);
}

void Level_02_General::OnShowBoyComplete() {
  // The hero changes parent only after his rise, and from then on he moves with the rocket.
  script_BoyController->node().SetParent(&script_RocketLaunch->node());
  script_SmokeController->StopEmition();
  script_Watch->Show();
}

void Level_02_General::OnWatchTime(int watch) {
  if (watch == Level_02_Watch::kTimeIsUp) {
    Ship().fireContainerGO->SetActive(true);
    script_RocketLaunch->Launch();
  } else if (watch == kStripAwayAt) {
    SendStripAway();
  } else if (watch == kLiftAwayAt) {
    script_ParalaxController->HideCabineRails();
  }
  // This test stands apart from the chain above, so 3 and 1 both trigger their action and are
  // spoken. It also keeps values outside 0 to 3 from indexing the table.
  if (watch >= 0 && watch < std::ssize(kCountdown))
    AudioController::Instance().PlayVoice(kCountdown[watch]);
}

}  // namespace orlo
