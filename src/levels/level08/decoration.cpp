/*
 * Animates the room's decorations: two figures that take turns in a flask, a frog in a bucket and
 * a television. In the flask a tap leads to MoveOut, whose end raises
 * OnDecorationMainHideComplete; the flask's controller then hides that figure, picks another and
 * calls FallDown on it. The bear sets off with the tap itself, the snake only when its tap
 * animation reports the jump. Several sounds hang on the names of animation events, so they follow
 * the skeleton's own timing.
 */
#include "levels/level08/decoration.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

// An offset, not a height: MoveBy adds it to wherever the figure is when the bob starts.
constexpr float kBob = -30;
constexpr float kLowestFloat = 50;
constexpr float kHighestFloat = 100;
constexpr float kAboveView = 130;
constexpr float kBearSpeed = 200;
constexpr float kSnakeSpeed = 1000;
constexpr float kBearSoundDelay = 0.25f;
constexpr float kLeastReturn = 2;
constexpr float kLongestReturn = 5;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

// The flask's inhabitants.

void Level_08_DecorationMain::Describe(TypeBuilder<Level_08_DecorationMain>& type) {
  using Self = Level_08_DecorationMain;
  // The quoted names are plain strings, so renaming a member in C++ does not change them.
  type.Base<GamesMainDecoration>()
      .Field("fallDownSpeed", &Self::fallDownSpeed)
      .Field("fallType", &Self::fallType)
      .Field("selfObjectType", &Self::selfObjectType)
      .Method("OnFallDownStart", &Self::OnFallDownStart)
      .Method("OnMoveOutComplete", &Self::OnMoveOutComplete);
}

void Level_08_DecorationBear::Describe(TypeBuilder<Level_08_DecorationBear>& type) {
  type.Base<Level_08_DecorationMain>();
}

void Level_08_DecorationSnake::Describe(TypeBuilder<Level_08_DecorationSnake>& type) {
  type.Base<Level_08_DecorationMain>();
}

float Level_08_DecorationMain::ExitHeight() {
  // Half the view's height plus a margin, so that the body clears the edge too: a view 1080 high
  // gives 540 + 130 = 670.
  return UsefulFeatures::CameraSize().y / 2 + kAboveView;
}

float Level_08_DecorationMain::GetAnimationDuration(const std::string& name) const {
  if (!skeletonAnimation || !skeletonAnimation->rig) return -1;
  const float duration = skeletonAnimation->DurationOf(name);
  // A length of zero also becomes -1, so callers need just one test against 0.
  return duration > 0 ? duration : -1;
}

void Level_08_DecorationMain::PlayIdleAnimation() {
  if (list_IdleAnimation.empty()) return;
  const std::string& idle = list_IdleAnimation.front();
  skeletonAnimation->Queue(0, idle, {.loop = true});
  const float duration = GetAnimationDuration(idle);
  if (duration <= 0) return;
  // The bob takes its time from the idle's length, which ties the two together: an idle of 2
  // seconds gives a tween time of 2. Without a usable length there is no bob.
  Tween::MoveBy(node(), {.y = kBob}).Time(duration).Ease(Ease::InOutSine).Loop(LoopType::PingPong);
}

// Moves by speed, so the time grows with the height: at the default 100 units a second, a fall
// from 670 to 70 takes 6 seconds. The random target keeps the figure from settling at the same
// height each time.
void Level_08_DecorationMain::FallDown(float delay) {
  Tween::MoveTo(node(), {.y = Random::Range(kLowestFloat, kHighestFloat)})
      .Delay(delay)
      .Speed(fallDownSpeed)
      .Ease(fallType)
      .OnStart(this, &Level_08_DecorationMain::OnFallDownStart);
}

void Level_08_DecorationMain::OnFallDownStart() {
  const bool isBear = selfObjectType == OBJECT_TYPE::bear;
  Sound().PlaySoundEffect(SOUND_TYPE::Level_08_Snake, {.delay = isBear ? kBearSoundDelay : 0});
  PlayIdleAnimation();
}

void Level_08_DecorationMain::MoveOut(float speed) {
  // The bob loops without end and changes the same y, so it has to stop before the exit tween
  // takes over.
  Tween::Stop(node());
  Tween::MoveTo(node(), {.y = ExitHeight()})
      .Speed(speed)
      .Ease(Ease::InSine)
      .OnComplete(this, &Level_08_DecorationMain::OnMoveOutComplete);
}

void Level_08_DecorationMain::OnMoveOutComplete() {
  skeletonAnimation->StopAll();
  // The listener gets the figure itself, because one handler serves the whole flask.
  if (auto call = OnDecorationMainHideComplete) call(*this);
}

void Level_08_DecorationBear::PlayTapAnimation() {
  if (list_TapAnimation.empty() || !IsCanTaoAnimation()) return;
  // Loops because the swim up lasts as long as the distance needs: 600 units at 200 a second take
  // 3 seconds.
  skeletonAnimation->Play(0, list_TapAnimation.front(), {.loop = true});
  MoveOut(kBearSpeed);
}

void Level_08_DecorationBear::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "Hand_Down") Sound().PlaySoundEffect(SOUND_TYPE::Level_08_Bear_Swim);
}

void Level_08_DecorationSnake::PlayTapAnimation() {
  if (list_TapAnimation.empty() || !IsCanTaoAnimation()) return;
  // Plays once and does not move the node; the exit waits for OnJumpStart in OnAnimationEvent.
  skeletonAnimation->Play(0, list_TapAnimation.front(), {.loop = false});
}

void Level_08_DecorationSnake::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name != "OnJumpStart") return;
  Sound().PlaySoundEffect(SOUND_TYPE::Level_08_Snake);
  MoveOut(kSnakeSpeed);
}

// The bucket frog and the television.

void Level_08_DecorationBucketFrog::Describe(TypeBuilder<Level_08_DecorationBucketFrog>& type) {
  type.Base<GamesMainDecoration>();
}

void Level_08_DecorationBucketFrog::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "Cap_Open") Sound().PlaySoundEffect(SOUND_TYPE::Level_08_BucketFrog_Appear);
  if (e.name == "Eye_Start") Sound().PlaySoundEffect(SOUND_TYPE::Level_08_BucketFrog_Hello);
}

void Level_08_DecorationTV::Describe(TypeBuilder<Level_08_DecorationTV>& type) {
  type.Base<GamesMainDecoration>();
}

void Level_08_DecorationTV::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "StartNoice") {
    // Remembers that a looped sound is running. It would not end by itself if the node were
    // disabled before StopNoice arrives, so OnDisable relies on this flag.
    isNoise_ = true;
    Sound().PlaySoundEffect(SOUND_TYPE::Common_DisplayInterference, {.isLoop = true});
  } else if (e.name == "StopNoice") {
    StopNoise();
  }
}

void Level_08_DecorationTV::OnDisable() {
  if (isNoise_) StopNoise();
}

void Level_08_DecorationTV::StopNoise() {
  isNoise_ = false;
  Sound().FadeSoundOut(SOUND_TYPE::Common_DisplayInterference, 0, 1);
}

// The flask.

void Level_08_ColbaController::Describe(TypeBuilder<Level_08_ColbaController>& type) {
  type.Field("list_Decorations", &Level_08_ColbaController::list_Decorations);
}

void Level_08_ColbaController::OnCreate() {
  if (list_Decorations.empty()) return;
  for (const Ref<Level_08_DecorationMain>& dec : list_Decorations) {
    dec->OnDecorationMainHideComplete = {this,
                                         &Level_08_ColbaController::OnDecorationMainHideComplete};
  }
  // The first figure is put straight at its floating height, with no fall and no delay.
  Level_08_DecorationMain& chosen = *Random::Pick(list_Decorations);
  chosen.node().SetActive(true);
  chosen.node().SetY(Random::Range(kLowestFloat, kHighestFloat));
}

void Level_08_ColbaController::OnDecorationMainHideComplete(Level_08_DecorationMain& dec) {
  dec.node().SetActive(false);
  std::vector<Ref<Level_08_DecorationMain>> others;
  for (const Ref<Level_08_DecorationMain>& each : list_Decorations) {
    // Leaves out the one that has just gone, so with two figures they alternate.
    if (each && each.get() != &dec) others.push_back(each);
  }
  // With no other figure to choose, the same one comes back.
  Level_08_DecorationMain& chosen = others.empty() ? dec : *Random::Pick(others);
  chosen.node().SetActive(true);
  chosen.FallDown(Random::Range(kLeastReturn, kLongestReturn));
}

}  // namespace orlo
