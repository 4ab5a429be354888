/*
 * Sets up the robots of a play and carries each from puzzle to drive, repair and exit. The
 * container weeds out its templates and instantiates the rest in random order. An assembled robot
 * is steered through Move, which takes the shift of a frame and leaves clips and sounds to the
 * animation; after MoveAway the robot feeds Move itself until it is out of view, then destroys
 * itself. The animation acts on changes between "run" and rest, which one flag records, and events
 * in its skeleton's clips drive the repair of the broken item.
 */
#include "levels/level05/robot.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/general.h"
#include "levels/level05/level_configurator.h"
#include "media/audio_catalogues.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// Units a second, out of the hall.
constexpr float kLeavingSpeed = 200;
/// How far beyond the view's edge a leaving robot is gone.
constexpr float kGoneBeyondEdge = 200;
/// A flying robot hums at this share of its drive's volume.
constexpr float kHoverShare = 1.0f / 3;
// Applies to wheels, whose loop starts from silence; a flying robot's hum starts without a fade.
constexpr float kWheelFadeInSeconds = 0.15f;

AudioController& Sound() { return AudioController::Instance(); }

/// The sign of 0 counts as positive.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

// The container.

void Level_05_RobotControler::Describe(TypeBuilder<Level_05_RobotControler>& type) {
  type.Base<Puzzle_ObjectContainer>().Field("list_RobotPrefabs",
                                            &Level_05_RobotControler::list_RobotPrefabs);
}

// The base start comes last so that it finds list_PuzzleObject already filled.
void Level_05_RobotControler::OnStart() {
  RemoveUnusesRobots();
  CreateRobotsPrefab();
  Puzzle_ObjectContainer::OnStart();
}

void Level_05_RobotControler::RemoveUnusesRobots() {
  // Asked for once and kept, because each call draws another choice of robots.
  const std::vector<ROBOT_TYPE> wanted = Level_05_LevelConfigurator::GetCollectRobots();
  // Goes backwards so that an erasure does not shift the templates still to be checked. The signed
  // index lets an empty list start at -1 and skip the loop.
  for (auto i = static_cast<std::ptrdiff_t>(list_RobotPrefabs.size()) - 1; i >= 0; --i) {
    const auto* robot = dynamic_cast<const Level_05_Robot*>(list_RobotPrefabs[i].get());
    // A template that is not a Level_05_Robot fails the cast and goes too.
    if (!robot || std::ranges::find(wanted, robot->selfRobotType) == wanted.end()) {
      list_RobotPrefabs.erase(list_RobotPrefabs.begin() + i);
    }
  }
}

void Level_05_RobotControler::CreateRobotsPrefab() {
  while (!list_RobotPrefabs.empty()) {
    // The random draw decides the order of the rounds. The iterator stays valid until the erase at
    // the end, as nothing in between changes the list.
    const auto drawn = list_RobotPrefabs.begin() + Random::Index(list_RobotPrefabs.size());
    Puzzle_Object& robot = Instantiate(**drawn, &node());
    robot.node().SetLocalPosition({0, 0, 0});
    if (auto* built = dynamic_cast<Level_05_Robot*>(&robot)) built->ReplaseRobotTexture();
    list_PuzzleObject.emplace_back(robot);
    list_RobotPrefabs.erase(drawn);
  }
}

// The robot.

void Level_05_Robot::Describe(TypeBuilder<Level_05_Robot>& type) {
  type.Base<Puzzle_Object>()
      .Field("script_RobotAnimation", &Level_05_Robot::script_RobotAnimation)
      .Field("selfRobotType", &Level_05_Robot::selfRobotType)
      .Field("maxRobotSpeed", &Level_05_Robot::maxRobotSpeed)
      .Field("heightAboveGround", &Level_05_Robot::heightAboveGround)
      .Field("particleSmoke", &Level_05_Robot::particleSmoke);
}

void Level_05_Robot::OnStart() {
  ReplaseRobotTexture();
  if (particleSmoke) particleSmoke->node().SetActive(false);
}

void Level_05_Robot::ReplaseRobotTexture() {
  // The outline and the parts, which leave for the strip before the robot first starts.
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
  if (script_RobotAnimation) {
    SpriteTexturesController::ChangeSkeletonTexture(script_RobotAnimation->selfSkeletonAnim);
  }
}

void Level_05_Robot::Move(float speed) {
  // A shift of 0 returns before the facing is touched, so a stopped robot keeps looking the way it
  // last went.
  if (speed == 0) return script_RobotAnimation->PlayStop();
  script_RobotAnimation->PlayMove();
  Vec3 scale = node().LocalScale();
  // Equal signs mean the robot faces the wrong way. With scale.x at 1, a shift of 3, toward
  // negative x, turns it to -1; at the next such shift the signs differ and nothing changes. The
  // size of the scale is kept.
  if (SignOf(scale.x) == SignOf(speed)) {
    scale.x = -scale.x;
    node().SetLocalScale(scale);
  }
}

void Level_05_Robot::MoveAway() {
  Level_05_General* level = Level_05_General::Instance();
  if (level) {
    level->TaskHelpTimerStop();
    level->script_TouchableObjectController->RemoveWatchObject(node());
  }

  float targetX = 0;
  const float side = SignOf(node().Position().x);
  if (level) {
    for (const Ref<Node>& exit : level->list_robotHidePos) {
      if (exit && SignOf(exit->Position().x) == side) {
        // The side is judged in world space, but the goal is a local x, tweened under the level's
        // node. The two agree for exits that lie directly under that node.
        targetX = exit->LocalPosition().x;
        break;
      }
    }
    node().SetParent(&level->node());
  }
  isCheckToDestroy = true;
  // Read after the change of parent, so that the first shift measured in CheckToDestroy compares
  // two positions in the same space.
  prevPos = node().LocalPosition();
  Tween::MoveTo(node(), {.x = targetX}, Space::Local).Speed(kLeavingSpeed).Ease(Ease::InOutSine);
}

void Level_05_Robot::CheckToDestroy() {
  if (!isCheckToDestroy) return;
  const Vec2 local = node().LocalPosition();
  // Previous minus present, as Move expects: going from x 100 to 103 gives -3, which is toward
  // positive x.
  Move(prevPos.x - local.x);
  prevPos = local;

  const float cameraX = Camera::Main()->node().Position().x;
  const float halfView = UsefulFeatures::CameraSize().x / 2;
  const float x = node().Position().x;
  // With the camera at 0 and a half view of 500, the robot is gone once x passes 700 or -700.
  if (x + kGoneBeyondEdge >= cameraX - halfView && x - kGoneBeyondEdge <= cameraX + halfView) {
    return;
  }
  // Cleared before the callback, so that the end is reported once. The callback runs from a copy,
  // which stays whole even if its handler assigns OnRobotHide anew.
  isCheckToDestroy = false;
  if (auto call = OnRobotHide) call();
  if (particleSmoke) {
    // The smoke leaves the robot before the robot is destroyed, so that what is in the air can
    // fade out; without its loop it comes to an end and then destroys itself.
    particleSmoke->loops = false;
    particleSmoke->ending = ParticleEmitter::Ending::Destroy;
    particleSmoke->node().SetParent(nullptr);
  }
  // The movement sound is a loop and would outlast the robot; a flying one hums even at rest.
  Sound().FadeSoundOut(script_RobotAnimation->GetMoveSound(), 0);
  Destroy(node());
}

// Its animation.

void Level_05_RobotAnimation::Describe(TypeBuilder<Level_05_RobotAnimation>& type) {
  type.Base<GamesTouchableObject>()
      .Field("selfSkeletonAnim", &Level_05_RobotAnimation::selfSkeletonAnim)
      .Field("script_Robot", &Level_05_RobotAnimation::script_Robot);
}

void Level_05_RobotAnimation::OnStart() {
  selfSkeletonAnim->eventReached.Add(this, &Level_05_RobotAnimation::OnHandleEvent);
  selfSkeletonAnim->completed.Add(this, &Level_05_RobotAnimation::OnAnimationEventComplete);
}

void Level_05_RobotAnimation::OnDestroy() {
  // The skeleton may be gone before this component is.
  if (!selfSkeletonAnim) return;
  selfSkeletonAnim->eventReached.Remove(this, &Level_05_RobotAnimation::OnHandleEvent);
  selfSkeletonAnim->completed.Remove(this, &Level_05_RobotAnimation::OnAnimationEventComplete);
}

bool Level_05_RobotAnimation::IsWhell() const {
  const ROBOT_TYPE type = script_Robot->selfRobotType;
  return type == ROBOT_TYPE::robot_1 || type == ROBOT_TYPE::robot_2 || type == ROBOT_TYPE::robot_3;
}

SOUND_TYPE Level_05_RobotAnimation::GetMoveSound() const {
  return IsWhell() ? SOUND_TYPE::Level_05_MoveWhell : SOUND_TYPE::Level_05_MoveFly;
}

SOUND_TYPE Level_05_RobotAnimation::GetTapSound() const {
  switch (script_Robot->selfRobotType) {
    case ROBOT_TYPE::robot_1:
    case ROBOT_TYPE::robot_3:
      return SOUND_TYPE::Level_05_Tap_3;
    case ROBOT_TYPE::robot_2:
      return SOUND_TYPE::Level_05_Tap_2;
    case ROBOT_TYPE::robot_4:
      return SOUND_TYPE::Level_05_Tap_4;
    case ROBOT_TYPE::robot_5:
      return SOUND_TYPE::Level_05_Tap_1;
    case ROBOT_TYPE::robot_6:
      return SOUND_TYPE::Level_05_Tap_5;
    default:
      return SOUND_TYPE::NONE;
  }
}

// A loop that is already playing is just raised to full volume. That is how a flying robot speeds
// up: its hum goes on at rest at a third, so a full volume of 0.9 rests at 0.3. Wheels fall silent
// at rest and start a new loop.
void Level_05_RobotAnimation::SoundMoveStart() {
  const SOUND_TYPE move = GetMoveSound();
  const float full = SoundDefines::GetVolume(move);
  if (Sound().IsSoundPlayNow(move)) return Sound().SetVolume(move, full);
  if (IsWhell()) {
    Sound().PlaySoundEffect(move, {.isLoop = true});
    Sound().SetVolume(move, 0);
    Sound().FadeSoundIn(move, kWheelFadeInSeconds);
  } else {
    Sound().PlaySoundEffect(move, {.volume = full * kHoverShare, .isLoop = true});
  }
}

void Level_05_RobotAnimation::SoundMoveStop() {
  const SOUND_TYPE move = GetMoveSound();
  if (IsWhell()) return Sound().FadeSoundOut(move, 0);
  Sound().SetVolume(move, SoundDefines::GetVolume(move) * kHoverShare);
}

void Level_05_RobotAnimation::SoundTapStop() { Sound().FadeSoundOut(GetTapSound(), 0); }

// Queued behind the clip now on track 0, so a tap, repair or revival runs out into idle. Clearing
// the flag here matters after a repair that interrupts "run": PlayMove would otherwise return
// early and the robot would glide without its clip.
void Level_05_RobotAnimation::PlayIdle() {
  isRobotAnimationMove = false;
  selfSkeletonAnim->Queue(0, "idle", {.loop = true});
}

void Level_05_RobotAnimation::PlayMove() {
  // Move calls this frame after frame; without the flag the clip would restart each time.
  if (isRobotAnimationMove) return;
  SoundTapStop();
  SoundMoveStart();
  isRobotAnimationMove = true;
  selfSkeletonAnim->Play(0, "run", {.loop = true});
}

void Level_05_RobotAnimation::PlayStop() {
  if (!isRobotAnimationMove) return;
  SoundMoveStop();
  Sound().PlaySoundEffect(GetStopSound());
  isRobotAnimationMove = false;
  selfSkeletonAnim->Play(0, "idle", {.loop = true});
}

bool Level_05_RobotAnimation::IsPlayingAnyOf(std::initializer_list<std::string_view> names) const {
  for (int track = 0; track < selfSkeletonAnim->TrackCount(); ++track) {
    const Playback* current = selfSkeletonAnim->Current(track);
    if (!current) continue;
    for (const std::string_view name : names) {
      // Matches part of a name, so a clip called "run_fast" would count as "run".
      if (current->Name().find(name) != std::string::npos) return true;
    }
  }
  return false;
}

void Level_05_RobotAnimation::PlayTap() {
  // A tap plays on track 0 and would cut off the clip there; a repair cut short would not reach
  // the event that completes it.
  if (IsPlayingAnyOf({"repairs", "run", "revival"})) return;
  Sound().PlaySoundEffect(GetTapSound());
  selfSkeletonAnim->Play(0, "tap");
  PlayIdle();
}

void Level_05_RobotAnimation::PlayRepair(Level_05_BreakingsItem& item) {
  // Set before the clip starts, since the clip's events look for the item here.
  bItem = item;
  SoundTapStop();
  SoundMoveStop();
  selfSkeletonAnim->Play(0, "repairs");
  PlayIdle();
}

void Level_05_RobotAnimation::PlayRevival() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_05_Respawn);
  // A flying robot's hum begins with its revival, at the resting volume, and PlayMove later raises
  // it.
  if (!IsWhell()) SoundMoveStart();
  selfSkeletonAnim->Play(0, "revival");
  PlayIdle();
}

void Level_05_RobotAnimation::OnHandleEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "RepairsStart") {
    Sound().PlaySoundEffect(SOUND_TYPE::Level_05_Repairs, {.isLoop = true});
    if (bItem) bItem->OnRepairedInProgress();
  } else if (e.name == "RepairsStop") {
    if (bItem) bItem->OnRepairedStop();
    Sound().FadeSoundOut(SOUND_TYPE::Level_05_Repairs, 0);
  } else if (e.name == "RepairsComplete") {
    // The item is let go of before it is told, so that a repair started from within its callback
    // keeps the item it sets.
    const Ref<Level_05_BreakingsItem> item = std::exchange(bItem, nullptr);
    if (item) item->OnRepairedComplete();
  }
}

void Level_05_RobotSkeletonPart::Describe(TypeBuilder<Level_05_RobotSkeletonPart>& type) {
  type.Base<Puzzle_SkeletonParts>();
}

}  // namespace orlo
