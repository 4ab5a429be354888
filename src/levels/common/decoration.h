#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

/// Animated scenery: it idles, and answers a touch with an animation that further touches let
/// finish.
class GamesMainDecoration : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<GamesMainDecoration>& type);

  Ref<Skeleton> skeletonAnimation;
  /// One of each list is drawn at random; either may be empty.
  std::vector<std::string> list_TapAnimation;
  std::vector<std::string> list_IdleAnimation;

  /// True unless it is in the first pass of an animation other than an idle.
  bool IsCanTaoAnimation() const;

  virtual void PlayTapAnimation();
  /// Plays that tap animation at once, with an idle behind it.
  virtual void OnPlayTapAnimation(const std::string& animationStr);
  /// Loops an idle after what is playing.
  virtual void PlayIdleAnimation();

  void OnStart() override;
  void OnTouchDown(WatchTouchableObjects&) override { PlayTapAnimation(); }

 protected:
  /// Connects the three notices below; for a class that replaces `OnStart`.
  void InitAnimatiioEvents();

  virtual void OnAnimationStart(const Playback& /*entry*/) {}
  virtual void OnAnimationComplete(const Playback& /*entry*/) {}
  virtual void OnAnimationEvent(const Playback& /*entry*/, const AnimationEvent& /*e*/) {}
};

}  // namespace orlo
