/*
 * Starting connects the skeleton's notices and queues a looping idle, then hands the skeleton over
 * for its texture. A touch first checks what track 0 is playing, and if that may be cut, a random
 * tap animation replaces it with a random idle queued behind. Between touches the track itself is
 * the only state that decides.
 */
#include "levels/common/decoration.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {

void GamesMainDecoration::Describe(TypeBuilder<GamesMainDecoration>& type) {
  type.Base<GamesTouchableObject>()
      .Field("skeletonAnimation", &GamesMainDecoration::skeletonAnimation)
      .Field("list_TapAnimation", &GamesMainDecoration::list_TapAnimation)
      .Field("list_IdleAnimation", &GamesMainDecoration::list_IdleAnimation);
}

void GamesMainDecoration::OnStart() {
  InitAnimatiioEvents();
  PlayIdleAnimation();
  SpriteTexturesController::ChangeSkeletonTexture(*skeletonAnimation);
}

void GamesMainDecoration::InitAnimatiioEvents() {
  if (!skeletonAnimation) return;
  skeletonAnimation->completed.Add(this, &GamesMainDecoration::OnAnimationComplete);
  skeletonAnimation->started.Add(this, &GamesMainDecoration::OnAnimationStart);
  skeletonAnimation->eventReached.Add(this, &GamesMainDecoration::OnAnimationEvent);
}

// Names are compared, so an animation listed both as a tap and as an idle can be cut at any time.
// Without idles nothing follows a tap, and `IsComplete` or an empty track lets the next touch
// through.
bool GamesMainDecoration::IsCanTaoAnimation() const {
  const Playback* current = skeletonAnimation->Current(0);
  return !current || current->IsComplete() ||
         std::ranges::count(list_IdleAnimation, current->Name()) > 0;
}

void GamesMainDecoration::PlayTapAnimation() {
  if (!list_TapAnimation.empty() && IsCanTaoAnimation())
    OnPlayTapAnimation(Random::Pick(list_TapAnimation));
}

void GamesMainDecoration::OnPlayTapAnimation(const std::string& animationStr) {
  skeletonAnimation->Play(0, animationStr);
  PlayIdleAnimation();
}

void GamesMainDecoration::PlayIdleAnimation() {
  if (list_IdleAnimation.empty()) return;
  skeletonAnimation->Queue(0, Random::Pick(list_IdleAnimation), {.loop = true});
}

}  // namespace orlo
