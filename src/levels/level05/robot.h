#pragma once

#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton.h"
#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"
#include "levels/common/collectibles.h"
#include "levels/common/puzzle_object.h"
#include "levels/common/puzzle_skeleton_parts.h"
#include "media/audio_ids.h"

namespace orlo {

class Level_05_BreakingsItem;
class Level_05_RobotAnimation;

/// The two robots of a play, in random order, each hidden until its round.
class Level_05_RobotControler : public Puzzle_ObjectContainer {
 public:
  static void Describe(TypeBuilder<Level_05_RobotControler>& type);

  /// One of each type.
  std::vector<Template<Puzzle_Object>> list_RobotPrefabs;

  /// Leaves the templates of the play's types.
  void RemoveUnusesRobots();
  void CreateRobotsPrefab();

  void OnStart() override;
};

/// A robot: first parts on a hologram, then, once assembled, an animated robot that the child
/// drives along the hall, that repairs, and that finally drives out of view and is destroyed.
class Level_05_Robot : public Puzzle_Object {
 public:
  using ROBOT_TYPE = orlo::ROBOT_TYPE;

  static void Describe(TypeBuilder<Level_05_Robot>& type);

  /// Once, when the leaving robot is out of view.
  Callback<> OnRobotHide;
  /// Inactive while the robot is a puzzle.
  Ref<Level_05_RobotAnimation> script_RobotAnimation;
  ROBOT_TYPE selfRobotType = ROBOT_TYPE::none;
  /// Units a second.
  float maxRobotSpeed = 250;
  /// From the landing point to the robot's origin.
  float heightAboveGround = 0;
  /// Optional; off until the drive starts.
  Ref<ParticleEmitter> particleSmoke;

  /// Animation and facing from the shift of a frame: positive is toward negative x.
  void Move(float speed);
  /// Drives out of the hall on its own side.
  void MoveAway();
  bool IsLeaving() const { return isCheckToDestroy; }
  /// Puts the loaded atlases into its pictures and its skeleton.
  void ReplaseRobotTexture();

  void OnStart() override;
  void OnUpdate() override { CheckToDestroy(); }

 private:
  void CheckToDestroy();

  bool isCheckToDestroy = false;
  Vec2 prevPos{};
};

/// The assembled robot's skeleton, with its sounds. A tap at rest makes it answer.
class Level_05_RobotAnimation : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_05_RobotAnimation>& type);

  Ref<Skeleton> selfSkeletonAnim;
  Ref<Level_05_Robot> script_Robot;

  bool IsWhell() const;
  SOUND_TYPE GetMoveSound() const;
  SOUND_TYPE GetStopSound() const { return SOUND_TYPE::Level_05_StopWhell; }
  SOUND_TYPE GetTapSound() const;

  void SoundMoveStart();
  void SoundMoveStop();
  void SoundTapStop();

  void PlayIdle();
  void PlayMove();
  void PlayStop();
  void PlayTap();
  /// Its events drive the item's repair.
  void PlayRepair(Level_05_BreakingsItem& item);
  void PlayRevival();

  /// "run" is playing.
  bool IsRobotAnimationMove() const { return isRobotAnimationMove; }

  void OnTouchDown(WatchTouchableObjects&) override { PlayTap(); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnHandleEvent(const Playback& entry, const AnimationEvent& e);
  void OnAnimationEventComplete(const Playback&) {}
  bool IsPlayingAnyOf(std::initializer_list<std::string_view> names) const;

  bool isRobotAnimationMove = false;
  Ref<Level_05_BreakingsItem> bItem;
};

/// A robot's part drawn as its skeleton with the other slots emptied.
class Level_05_RobotSkeletonPart : public Puzzle_SkeletonParts {
 public:
  static void Describe(TypeBuilder<Level_05_RobotSkeletonPart>& type);
};

}  // namespace orlo
