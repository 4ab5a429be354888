/*
 * Runs the level: it sets up the ship, the display and the field, sorts each released piece by
 * what it touches, and leads from one round to the next. A filled display ends the round and
 * slides away; only then is the new task drawn and the field's tally renewed, while the layers
 * race and a station may pass. After that the layers slow down and the level restarts. These steps
 * are joined by callbacks and timers, so each has to set off the next. After the win, pieces are
 * no longer sorted.
 */
#include "levels/level03/general.h"

#include "engine/scene/describe.h"
#include "framework/input/polygon_collider_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/games_config.h"
#include "levels/level03/display.h"
#include "levels/level03/garbage_controller.h"
#include "levels/level03/parallax_controller.h"
#include "levels/level03/ship.h"
#include "levels/level03/station.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// The rocket's segment with the cabin.
constexpr int kTopSegment = 3;
/// In the order of `SEGMENT_COLOR`.
constexpr std::string_view kShipSkins[] = {"Blue", "Yellow", "Green"};
/// The order of a skin drawn by chance.
constexpr std::string_view kAnySkin[] = {"Blue", "Green", "Yellow"};

/// From a border to its row.
constexpr float kBorderMargin = 100;

constexpr float kBounceSpeed = 500;
constexpr float kSlowestThrow = 100;
constexpr float kShareOfShipImpulse = 0.1f;
/// Behind the depth of a drag, and still before all else.
constexpr float kBehindHand = 0.1f;

constexpr float kDisplaySlideSeconds = 1;
constexpr float kRaceFactor = 10;
constexpr float kSpeedUpSeconds = 1;
constexpr float kRaceSeconds = 3;
constexpr float kBackToNormalSeconds = 2;
constexpr int kRoundsPerStation = 2;

AudioController& Sound() { return AudioController::Instance(); }

bool Overlaps(const PolygonCollider& thing, const Level_03_GarbageItem& piece) {
  return PolygonCollider2DController::CheckIntersect(thing,
                                                     *piece.script_ItemPhysics->selfCollider);
}

void Bounce(Level_03_GarbageItem& piece, float verticalSpeed) {
  piece.IsDisplayOrStationIntersect = true;
  // Released like a throw, but kept near the depth of the hand and not sent back to its row.
  piece.OnTouchUp({0, verticalSpeed}, piece.node().Position().z + kBehindHand);
}

/// A piece that is let go gently drifts away from the finger.
void Throw(Level_03_GarbageItem& piece, const WatchTouchableObjects& record) {
  Vec2 velocity = record.VelocityMovement;
  // A release at (30, 40) has a length of only 50, so it is replaced by a velocity of 100.
  if (glm::length(velocity) < kSlowestThrow) {
    velocity = piece.DirectionFrom(record.PointPrevPosition) * kSlowestThrow;
  }
  piece.OnTouchUp(velocity, piece.StartPos.z);
}

}  // namespace

void Level_03_General::Describe(TypeBuilder<Level_03_General>& type) {
  type.Base<GamesMainClass>()
      .Field("script_Display", &Level_03_General::script_Display)
      .Field("paralaxStaticLayerGO", &Level_03_General::paralaxStaticLayerGO)
      .Field("list_ShipPrefab", &Level_03_General::list_ShipPrefab)
      .Field("script_GarbageController", &Level_03_General::script_GarbageController)
      .Field("script_ParalaxController", &Level_03_General::script_ParalaxController)
      .Field("colliderBorderUp", &Level_03_General::colliderBorderUp)
      .Field("colliderBorderDown", &Level_03_General::colliderBorderDown);
}

Level_03_Ship& Level_03_General::Script_Ship() const { return *script_Ship; }

Level_03_General::BorderArea Level_03_General::GetBorderArea() const {
  // With the upper border's edge at 500 and the lower one's at -500, the rows lie between 400 and
  // -400.
  return {.upper = colliderBorderUp->Bounds().Min().y - kBorderMargin,
          .lower = colliderBorderDown->Bounds().Max().y + kBorderMargin};
}

// Setting up.

void Level_03_General::Init() {
  // Comes first, since the lines below use the ship and the boy controller that it sets.
  GenerateShip();
  script_BoyController->ChangeAnimationHappyStr("joy_in_rocket");
  Touch().ChangeDefaultZOrder(script_Ship->node(), script_Ship->node().Position().z);

  script_Display->OnDisplayHideComplete = {this, &Level_03_General::OnDisplayHideComplete};
  script_Display->OnDisplayShowComplete = {this, &Level_03_General::OnDisplayShowComplete};
  // Comes before the field's start, which reads the display's slots to learn what pieces to make.
  script_Display->GenerateTask(GamesDifficultyAnalysis::GetLevelDifficulty());
  script_GarbageController->StartLevel();

  script_ParalaxController->OnParalaxControllerStop = {this,
                                                       &Level_03_General::OnParalaxControllerStop};
  script_ParalaxController->SetParalaxSpeed(1);
  script_BoyController->HideSpacesuitHelmet();
  SpriteTexturesController::ChangeTexturesAllChild(node());
}

void Level_03_General::GenerateShip() {
  script_Ship = Instantiate(GetShipPrefab(), paralaxStaticLayerGO.get());
  script_Ship->skeletonAnimation->UseSkin(GetShipColor());
  SpriteTexturesController::ChangeSkeletonTexture(script_Ship->skeletonAnimation);

  script_BoyController = script_Ship->script_BoyController;
  script_BoyController->Init();
  script_BoyController->OnBoyJoyComplete = {this, &GamesMainClass::OnRoundAnimationComplete};
  Touch().AddWatchObject(script_Ship->node(), script_Ship.get(), script_Ship->selfTouchType,
                         /*isMove=*/true);
}

const Level_03_Ship& Level_03_General::GetShipPrefab() const {
  SHIP_TYPE design = GamesConfig::GetCollectShipType(kTopSegment);
  // No stored design means one by chance. If no template has the design, chance picks among the
  // templates instead, so the list must not be empty.
  if (design == SHIP_TYPE::NONE) {
    design = static_cast<SHIP_TYPE>(Random::Index(static_cast<int>(SHIP_TYPE::COUNT)));
  }
  for (const Template<Level_03_Ship>& prefab : list_ShipPrefab) {
    if (prefab->shipType == design) return *prefab;
  }
  return *Random::Pick(list_ShipPrefab);
}

std::string_view Level_03_General::GetShipColor() {
  // The cast turns a negative value into a huge one, so the single test below catches both ends; a
  // stored 1 gives Yellow.
  const auto stored = static_cast<std::size_t>(GamesConfig::GetCollectShipColor());
  return stored < std::size(kShipSkins) ? kShipSkins[stored] : Random::Pick(kAnySkin);
}

// Playing a round.

void Level_03_General::StartLevel() {
  GamesMainClass::StartLevel();
  // Undoes the AddUnprocessedObject call that OnRightPiece makes for the ship when a round is
  // complete.
  Touch().RemoveUnprocessedObject(script_Ship->node());
  script_Display->ShowDisplay(kDisplaySlideSeconds);
}

void Level_03_General::OnTouchDown() {
  GamesMainClass::OnTouchDown();
  ForEachHandler<Level_03_GarbageItem>(
      Touch().List_touched_objects(),
      [this](Level_03_GarbageItem& piece, auto&) { OnGarbageTouchDown(piece); });
}

void Level_03_General::OnTouchUp() {
  GamesMainClass::OnTouchUp();
  ForEachHandler<Level_03_GarbageItem>(Touch().List_untouched_objects(),
                                       std::bind_front(&Level_03_General::OnGarbageTouchUp, this));
}

void Level_03_General::OnGarbageTouchDown(Level_03_GarbageItem& piece) {
  TaskHelpTimerStop();
  piece.OnTouchDown();
  // A piece that bursts is never released, which is what would start the timer again.
  if (piece.script_ItemPhysics->CurrentParticlesBoom()) TaskHelpTimerStart();
}

void Level_03_General::OnGarbageTouchUp(Level_03_GarbageItem& piece,
                                        const WatchTouchableObjects& record) {
  // After the win a piece is not sorted, and the help timer is not started.
  if (IsWon()) return Throw(piece, record);
  TaskHelpTimerStart();

  const Ref<Level_03_Station> station = script_ParalaxController->GetFrontStation();
  // The first match decides, so a piece is tried against the task before the display's outline can
  // bounce it, and only a piece that meets nothing is thrown.
  if (script_Display->CheckGarbageIntersect(piece)) {
    if (script_Display->CheckItemByTask(piece)) return OnRightPiece();
    OnWrongPiece();
    Bounce(piece, -kBounceSpeed);
  } else if (Overlaps(*script_Display->selfPolygonCollider2D, piece)) {
    Bounce(piece, -kBounceSpeed);
  } else if (station && Overlaps(*station->selfPolygonCollider2D, piece)) {
    Bounce(piece, kBounceSpeed);
  } else if (script_Ship->CheckGarbageIntersect(piece)) {
    OnPieceHitsShip(piece);
  } else {
    Throw(piece, record);
  }
}

void Level_03_General::OnRightPiece() {
  script_BoyController->AnimTrue();
  Sound().PlaySoundEffect(SOUND_TYPE::Level_03_True);
  // Only the voice for the last right piece carries a callback, and the end of the round follows
  // from that.
  if (script_Display->CheckRoundComplete()) {
    Touch().AddUnprocessedObject(script_Ship->node());
    Sound().PlayVoice(VOICE_TYPE::WELL_DONE,
                      {.callback = {this, &GamesMainClass::OnRoundAudioComplete}});
  } else {
    Sound().PlayVoice(VOICE_TYPE::TRUE);
  }
}

void Level_03_General::OnWrongPiece() {
  script_BoyController->AnimFalse();
  Sound().PlaySoundEffect(SOUND_TYPE::Level_03_False);
  Sound().PlayVoice(VOICE_TYPE::FALSE);
  GamesDifficultyAnalysis::AddMistake();
}

void Level_03_General::OnPieceHitsShip(Level_03_GarbageItem& piece) {
  if (!Sound().IsVoicePlayNow()) Sound().PlayVoice(VOICE_TYPE::LEVEL_03_SHIP_DRAG);
  script_Ship->ShowShield(piece);
  // Push goes before Boom: it clears old effects, and would take the explosion away along with the
  // callback that hides the piece. Boom leaves the speed running, so the piece flies off as it
  // bursts.
  piece.script_ItemPhysics->Push(script_Ship->GetImpulse(piece) * kShareOfShipImpulse);
  piece.Boom(piece.node().Position().z + kBehindHand);
}

// Between the rounds.

void Level_03_General::OnRoundComplete() {
  TaskHelpTimerStop();
  script_Display->HideDisplay(kDisplaySlideSeconds);
}

void Level_03_General::OnDisplayHideComplete() {
  // Reported first, so that the difficulty read next can take this round into account.
  GamesDifficultyAnalysis::RoundComplete();
  script_Display->GenerateTask(GamesDifficultyAnalysis::GetLevelDifficulty());
  // Needs the new task, as it marks the kinds of the display's present slots.
  script_GarbageController->StartRound();

  Sound().PlaySoundEffect(SOUND_TYPE::Level_03_Ship_Fly);
  script_ParalaxController->SetParalaxSpeed(kSpeedUpSeconds, kRaceFactor);
  // A count of 4 leaves no remainder and brings a station; at 3 the race just lasts three seconds.
  if (GamesDifficultyAnalysis::GetRoundPlayCount() % kRoundsPerStation == 0) {
    script_ParalaxController->ShowStation(kRaceSeconds);
  } else {
    CallAfter("OnStationActionComplete", kRaceSeconds, &Level_03_General::OnStationActionComplete);
  }
}

// A piece taken during the celebration could still be sorted onto the display, and so end a round
// and win the level once more. One held at the win is only thrown when it is let go.
void Level_03_General::OnGameComplete() {
  TouchableObjectController& touch = Touch();
  // Collected first, because removing a watch while walking the list could upset the loop.
  std::vector<Ref<Node>> pieces;
  for (const WatchRecord& record : touch.List_objects()) {
    if (record->SelfComponent.As<Level_03_GarbageItem>()) pieces.emplace_back(record->SelfObj);
  }
  for (const Ref<Node>& piece : pieces) {
    if (piece) touch.RemoveWatchObject(*piece);
  }
  GamesMainClass::OnGameComplete();
}

void Level_03_General::OnParalaxControllerStop() {
  if (const Ref<Level_03_Station> station = script_ParalaxController->GetFrontStation()) {
    // The display already has its new task by now, so the station gets the one before it.
    station->AddShip(*script_Ship, script_Display->List_PrevPatternTask());
  }
}

void Level_03_General::OnStationActionComplete() {
  // A round without a station gets here as well, by the timer in OnDisplayHideComplete.
  script_ParalaxController->RemoveFrontStation();
  script_ParalaxController->SetParalaxSpeed(kBackToNormalSeconds, 1);
  // Waits exactly as long as the layers are given to slow down.
  CallAfter("RestartLevel", kBackToNormalSeconds, &Level_03_General::RestartLevel);
}

}  // namespace orlo
