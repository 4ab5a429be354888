#pragma once

#include "engine/base/event.h"
#include "engine/render/sprite_renderer.h"
#include "levels/common/decoration.h"

namespace orlo {

class SpriteRenderControllier;

/// The platform that brings each round's work in from the left and takes it out to the right.
class Level_09_Platform : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_Platform>& type);

  Callback<> OnPlatformShowComplete;
  Callback<> OnPlatformHideComplete;
  /// Its width is the platform's.
  Ref<SpriteRenderControllier> script_SpriteRender;
  int showCount = 0;

  /// Just beyond the left edge of the view.
  void SetStartPos();
  /// Slides to the middle.
  void Show();
  /// Slides out beyond the right edge.
  void Hide();
  void OnMoveUpdate(float val);
  void OnShowComplete();
  void OnHideComplete();

  void OnStart() override { SetStartPos(); }

 private:
  float HalfWidth();
};

/// Hovers up and down, its shadow fading as it rises.
class Level_09_PlatformShake : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_PlatformShake>& type);

  Ref<SpriteRenderer> spriteShadow;
  /// The lowest and the highest local y.
  Vec2 shakeAmlitude{-10, 10};
  /// The shadow's brightness at the top and at the bottom.
  Vec2 shadowFadeAmpitude{0.5f, 1};

  void StartShake();
  void OnShakeUpdate(float val);

  void OnStart() override { StartShake(); }
};

/// A creature that peeps out now and then, and waves when tapped.
class Level_09_DecorationAlien : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_09_DecorationAlien>& type);

  void PlayTapAnimation() override;
  /// Plays its first idle once, then waits again.
  void PlayIdleAnimation() override;
  void StartIdleTimer();
  void StopIdleTimer();

  void OnStart() override;

 protected:
  void OnAnimationComplete(const Playback& entry) override;
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

/// The cabin, whose pilot says hello.
class Level_09_DecorationCabine : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_09_DecorationCabine>& type);

 protected:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;
};

class Level_09_DecorationSmoke : public GamesMainDecoration {
 public:
  static void Describe(TypeBuilder<Level_09_DecorationSmoke>& type);
};

}  // namespace orlo
