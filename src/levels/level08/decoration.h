#pragma once

#include <string>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/event.h"
#include "levels/common/decoration.h"

namespace orlo {

/// One who lives in the flask: bobs while idle, leaves upwards when tapped, and drops back in.
class Level_08_DecorationMain : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_08_DecorationMain>& type);

  enum class OBJECT_TYPE { bear = 0, snake = 1 };
  using actionDecorationMain = Callback<void(Level_08_DecorationMain&)>;

  actionDecorationMain OnDecorationMainHideComplete;
  /// Units a second.
  float fallDownSpeed = 100;
  Ease fallType = Ease::OutSine;
  OBJECT_TYPE selfObjectType = OBJECT_TYPE::bear;

  /// Drops into the flask after `delay`.
  void FallDown(float delay);
  /// The skeleton's animation's length, or -1.
  float GetAnimationDuration(const std::string& name) const;
  /// Loops the idle and bobs.
  void PlayIdleAnimation() override;

 protected:
  /// Above the top of the view.
  static float ExitHeight();
  void MoveOut(float speed);
  void OnFallDownStart();
  void OnMoveOutComplete();
};

/// The bear in the flask, who swims up and away when tapped.
class Level_08_DecorationBear : public Level_08_DecorationMain {
 public:
  static void Describe(TypeBuilder<Level_08_DecorationBear>& type);

  void PlayTapAnimation() override;
  void PlayIdleAnimation() override { Level_08_DecorationMain::PlayIdleAnimation(); }

 protected:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

/// The snake in the flask, who jumps out when its tap animation reaches the jump.
class Level_08_DecorationSnake : public Level_08_DecorationMain {
 public:
  static void Describe(TypeBuilder<Level_08_DecorationSnake>& type);

  void PlayTapAnimation() override;
  void PlayIdleAnimation() override { Level_08_DecorationMain::PlayIdleAnimation(); }

 protected:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

/// The frog in a bucket, who lifts the lid to say hello.
class Level_08_DecorationBucketFrog : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_08_DecorationBucketFrog>& type);

 protected:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

/// The television, whose picture crackles when tapped.
class Level_08_DecorationTV : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_08_DecorationTV>& type);

  /// A television switched off with its room stops its crackle.
  void OnDisable() override;

 protected:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;

 private:
  void StopNoise();
  bool isNoise_ = false;
};

/// The flask: one of its inhabitants at a time.
class Level_08_ColbaController : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_ColbaController>& type);

  /// They start inactive.
  std::vector<Ref<Level_08_DecorationMain>> list_Decorations;

  /// Sends another in, a few seconds after this one has left.
  void OnDecorationMainHideComplete(Level_08_DecorationMain& dec);

  void OnCreate() override;
};

}  // namespace orlo
