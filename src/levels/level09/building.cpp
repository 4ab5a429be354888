/*
 * Moves a finished building to its place in the scene and lets it send out goods in bubbles.
 * HideBuilding starts a chain: a flash covers the building's exit, its end moves the node, and the
 * entry animation then makes the building tappable. After Init, a bar fills by itself and faster
 * with taps; once full it hides, which sets the tube going, and the tube's middle animation
 * releases a bubble. The bar is then shown again until the building has made its number of
 * bubbles. The steps are tied together by animation names and callbacks, so a renamed animation
 * breaks the chain.
 */
#include "levels/level09/building.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/input/touchable_object_controller.h"
#include "levels/common/scene_root.h"
#include "levels/level09/collect_item.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

// Playback rates of the exit, the flash and the entry: above 1 is faster than authored, below 1
// slower.
constexpr float kOutTimeScale = 3;
constexpr float kFlashTimeScale = 1.5f;
constexpr float kInTimeScale = 0.75f;
constexpr float kAppearDelay = 0.5f;
/// After the start of the tube's animation before it.
constexpr float kTubeStepSeconds = 0.5f;
// Progress added at each update, not per second. From empty and without taps, the bar needs about
// 1334 updates at the least speed and 334 at the most.
constexpr float kLeastSpeed = 0.00075f;
constexpr float kMostSpeed = 0.003f;
constexpr float kNextFillDelay = 1.5f;
constexpr float kBarDrop = 25;
constexpr float kBarSeconds = 1;
constexpr float kBarFadeDelay = 0.25f;

using Anim = Level_09_BuildingAnimation;
using Bar = Level_09_CollectProgress;

AudioController& Sound() { return AudioController::Instance(); }

// Hue is counted in turns and wraps, so -0.25 is the same as 0.75; saturation and value are
// expected from 0 to 1. For {0.5, 1, 1} the scaled hue is 3, giving sector 3 with f = 0, p = 0 and
// q = 1, hence {0, 1, 1}, cyan. Alpha is 1 in each case.
Color FromHsv(Vec3 hsv) {
  const float h = (hsv.x - std::floor(hsv.x)) * 6;
  const float s = hsv.y;
  const float v = hsv.z;
  // A tiny negative hue can round up to a full turn, making h exactly 6; the remainder brings it
  // back to sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace

// The building.

void Level_09_Building::Describe(TypeBuilder<Level_09_Building>& type) {
  using Self = Level_09_Building;
  type.Base<Puzzle_Object>()
      .Field("script_BuildingAnimation", &Self::script_BuildingAnimation)
      .Field("buildingPosGO", &Self::buildingPosGO)
      .Field("showpositionGO", &Self::showpositionGO);
}

// The kind is read from the prefab the building will send, so it is known before any bubble
// exists. COUNT stands for a building with no goods.
BUILDING_TYPE Level_09_Building::ItemType() const {
  const Level_09_BuildingAnimation* animation = script_BuildingAnimation.get();
  if (!animation || !animation->prefab_CollectItemContainer) return BUILDING_TYPE::COUNT;
  const Level_09_CollectItemContainer& container = *animation->prefab_CollectItemContainer;
  return container.script_CollectItem ? container.script_CollectItem->selfType
                                      : BUILDING_TYPE::COUNT;
}

void Level_09_Building::Init() {
  if (script_shadowSpriteRender) {
    SpriteTexturesController::ChangeSpriteRenderTexture(script_shadowSpriteRender->selfSprite);
  }
  if (script_BuildingAnimation) {
    SpriteTexturesController::ChangeSkeletonTexture(script_BuildingAnimation->skeletonAnimation);
  }
}

// The callbacks are set and the skeleton's node is switched on before the exit starts, as the rest
// of the move hangs on the animation's reports. The puzzle parts give way to the skeleton here.
void Level_09_Building::HideBuilding(Node& _showpositionGO) {
  showpositionGO = _showpositionGO;
  Level_09_BuildingAnimation& animation = *script_BuildingAnimation;
  animation.OnBuildingAnimationShowComplete = {this,
                                               &Level_09_Building::OnBuildingAnimationShowComplete};
  animation.OnBuildingAnimationHideComplete = {this,
                                               &Level_09_Building::OnBuildingAnimationHideComplete};
  partsContainerGO->SetActive(false);
  animation.skeletonAnimation->node().SetActive(true);
  animation.Hide();
}

// Runs when the flash ends, between the exit and the entry, so the jump to the new position and
// scale falls between the two animations.
void Level_09_Building::OnBuildingAnimationHideComplete() {
  if (!showpositionGO) return;
  node().SetPosition(showpositionGO->Position());
  node().SetLocalScale(showpositionGO->LocalScale());
  script_BuildingAnimation->Show();
}

void Level_09_Building::OnBuildingAnimationShowComplete() {
  if (auto call = OnBuildingShowComplete) call();
}

// Its animation.

int Level_09_BuildingAnimation::bubbleGenerationCount = 0;

void Level_09_BuildingAnimation::Describe(TypeBuilder<Level_09_BuildingAnimation>& type) {
  using Anim = Level_09_BuildingAnimation;
  type.Base<GamesTouchableObject>()
      .Field("skeletonAnimation", &Anim::skeletonAnimation)
      .Field("effectFadeAnimation", &Anim::effectFadeAnimation)
      .Field("tubeAnimation", &Anim::tubeAnimation)
      .Field("prefab_CollectItemContainer", &Anim::prefab_CollectItemContainer)
      .Field("collectGenerationPointGO", &Anim::collectGenerationPointGO)
      .Field("script_CollectProgress", &Anim::script_CollectProgress)
      .Field("maxGenerationCount", &Anim::maxGenerationCount)
      .Field("generationSpeed", &Anim::generationSpeed)
      .Method("OnShowStart", &Anim::OnShowStart);
}

void Level_09_BuildingAnimation::OnStart() {
  if (effectFadeAnimation) SpriteTexturesController::ChangeSkeletonTexture(effectFadeAnimation);
  if (tubeAnimation) {
    SpriteTexturesController::ChangeSkeletonTexture(tubeAnimation);
    // Removing before adding keeps a single subscription however often this runs; a second one
    // would release two bubbles for one run of the tube.
    tubeAnimation->started.Remove(this, &Anim::animationTubeEventStart);
    tubeAnimation->started.Add(this, &Anim::animationTubeEventStart);
    tubeAnimation->completed.Remove(this, &Anim::animationTubeEventComplete);
    tubeAnimation->completed.Add(this, &Anim::animationTubeEventComplete);
  }
}

// The skeletons hold callbacks to this object, so they are withdrawn before it goes. Each skeleton
// is checked, as it may be unset or already destroyed.
void Level_09_BuildingAnimation::OnDestroy() {
  if (skeletonAnimation) {
    skeletonAnimation->eventReached.Remove(this, &Anim::OnBuildingEvent);
    skeletonAnimation->completed.Remove(this, &Anim::animationEventComplete);
  }
  if (effectFadeAnimation)
    effectFadeAnimation->completed.Remove(this, &Anim::animationEventComplete);
  if (tubeAnimation) {
    tubeAnimation->started.Remove(this, &Anim::animationTubeEventStart);
    tubeAnimation->completed.Remove(this, &Anim::animationTubeEventComplete);
  }
}

void Level_09_BuildingAnimation::Hide() {
  // The bar notes its rest position here, so this must come before its first Show, which moves it.
  script_CollectProgress->Init();
  skeletonAnimation->eventReached.Remove(this, &Anim::OnBuildingEvent);
  skeletonAnimation->eventReached.Add(this, &Anim::OnBuildingEvent);
  skeletonAnimation->completed.Remove(this, &Anim::animationEventComplete);
  skeletonAnimation->completed.Add(this, &Anim::animationEventComplete);
  skeletonAnimation->Play(0, "station_out", {.timeScale = kOutTimeScale});
  ShowEffect();
}

void Level_09_BuildingAnimation::ShowEffect() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_09_Buliding_Disappear);
  effectFadeAnimation->Play(0, "animation", {.timeScale = kFlashTimeScale});
  effectFadeAnimation->completed.Remove(this, &Anim::animationEventComplete);
  effectFadeAnimation->completed.Add(this, &Anim::animationEventComplete);
}

void Level_09_BuildingAnimation::Show() {
  // Scheduled under the name that Describe registers for the same method.
  CallAfter("OnShowStart", kAppearDelay, &Anim::OnShowStart);
}

void Level_09_BuildingAnimation::OnShowStart() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_09_Buliding_Appear);
  skeletonAnimation->Play(0, "station_in", {.timeScale = kInTimeScale});
}

// Shared by the building's skeleton and the flash, which are told apart by animation name:
// "animation" is the flash, "station_in" the entry. The ends of "station_out" and "station_tap"
// also arrive here and are passed over.
void Level_09_BuildingAnimation::animationEventComplete(const Playback& entry) {
  if (entry.Name() == "animation") {
    if (auto call = OnBuildingAnimationHideComplete) call();
  } else if (entry.Name() == "station_in") {
    if (GamesMainTouchableController::instance) {
      // The building is put on the touch controller once it has arrived, so it takes no taps
      // during the move.
      GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType,
                                                                  false);
    }
    if (auto call = OnBuildingAnimationShowComplete) call();
  }
}

void Level_09_BuildingAnimation::OnTouchDown(WatchTouchableObjects&) {
  // Taps are dropped while the tube is working and while any animation on track 0 is unfinished.
  // The tap's own animation counts too, so quick taps cannot pile up progress faster than it
  // plays.
  if (isBuubleGeneration) return;
  const Playback* current = skeletonAnimation->Current(0);
  if (current && !current->IsComplete()) return;
  // A tap while the bar is hidden or fading still gets its sound and animation, but adds no
  // progress.
  if (script_CollectProgress->isShow) script_CollectProgress->AddTouch();
  Sound().PlaySoundEffect(SOUND_TYPE::Level_09_Buliding_Tap);
  skeletonAnimation->Play(0, "station_tap");
}

// Sending goods.

void Level_09_BuildingAnimation::Init() {
  // Overwrites the speed from the scene file; later fills of this building reuse the drawn value.
  generationSpeed = Random::Range(kLeastSpeed, kMostSpeed);
  script_CollectProgress->OnCollectProgressHide = {this, &Anim::OnCollectProgressHide};
  script_CollectProgress->Show(0, generationSpeed);
}

void Level_09_BuildingAnimation::OnCollectProgressHide() {
  skeletonAnimation->timeScale = 1;
  // Holds off taps until "tube_out" ends, so they cannot cut into the animation played with the
  // bubble.
  isBuubleGeneration = true;
  tubeAnimation->Play(0, "tube_in");
  // The runtime counts a queued animation's wait from its turn, which is when the one before it
  // ends.
  tubeAnimation->Queue(
      0, "tube_generate",
      {.delay = std::max(0.0f, kTubeStepSeconds - tubeAnimation->DurationOf("tube_in"))});
  // The wait makes up what the animation before lacks of half a second: if "tube_generate" lasts
  // 0.3 seconds, 0.2 are added; if it lasts 0.8, the difference is negative, is raised to 0, and
  // "tube_out" follows directly.
  tubeAnimation->Queue(
      0, "tube_out",
      {.delay = std::max(0.0f, kTubeStepSeconds - tubeAnimation->DurationOf("tube_generate"))});
}

// The bubble leaves as the middle animation starts, not when it ends, and the building gives its
// tap movement at the same moment.
void Level_09_BuildingAnimation::animationTubeEventStart(const Playback& entry) {
  if (entry.Name() != "tube_generate") return;
  skeletonAnimation->Play(0, "station_tap");
  GenerateBubble();
}

void Level_09_BuildingAnimation::animationTubeEventComplete(const Playback& entry) {
  if (entry.Name() == "tube_out") isBuubleGeneration = false;
}

void Level_09_BuildingAnimation::GenerateBubble() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_09_Bubble_Generation);
  Level_09_CollectItemContainer& container = Instantiate(*prefab_CollectItemContainer);
  Level_09_CollectItem& item = *container.script_CollectItem;
  // The counter is shared by all buildings, so the ids run on across them rather than starting
  // again for each.
  item.bubbleID = bubbleGenerationCount;
  item.node().SetPosition(collectGenerationPointGO->Position());
  item.Show();
  ++curGenerationCount;
  ++bubbleGenerationCount;
  // The last bubble leaves the bar hidden, which ends the cycle: with a maximum of 3, the bar is
  // shown again after the first and second. The test is for equality, so the count must meet the
  // maximum exactly to stop.
  if (curGenerationCount != maxGenerationCount) {
    script_CollectProgress->Show(kNextFillDelay, generationSpeed);
  }
}

void Level_09_BuildingAnimation::OnBuildingEvent(const Playback& entry, const AnimationEvent&) {
  Log::Info("{}", entry.Name());
}

// The bar.

void Level_09_CollectProgress::Describe(TypeBuilder<Level_09_CollectProgress>& type) {
  using Bar = Level_09_CollectProgress;
  type.Field("spriteBorder", &Bar::spriteBorder)
      .Field("spriteBody", &Bar::spriteBody)
      .Field("bodyContainer", &Bar::bodyContainer)
      .Field("colorStartHSV", &Bar::colorStartHSV)
      .Field("colorEndHSV", &Bar::colorEndHSV)
      .Method("OnColorUpdate", &Bar::OnColorUpdate)
      .Method("OnShowComplete", &Bar::OnShowComplete)
      .Method("OnHideComplete", &Bar::OnHideComplete);
}

void Level_09_CollectProgress::Init() {
  startPos = node().LocalPosition();
  // At 0 all four colour channels are zero, so the bar stays unseen until Show fades it in.
  OnColorUpdate(0);
  SpriteTexturesController::ChangeSpriteRenderTexture(spriteBody);
  SpriteTexturesController::ChangeSpriteRenderTexture(spriteBorder);
}

// Empties the bar, drops it below its rest position and raises it while the fade runs on its own
// delay. Filling waits for the fade's end: with a delay of 1.5 seconds, it begins 2.5 seconds
// after the call.
void Level_09_CollectProgress::Show(float delay, float _progressSpeed) {
  bodyContainer->SetLocalScale({0, 1, 1});
  progressSpeed = _progressSpeed;
  currentProgress = 0;
  // Three taps give 0.99, and the filling by itself covers the last hundredth within 14 updates
  // even at the least speed.
  touchWeight = 0.33f;
  node().SetLocalPosition(startPos - Vec3(0, kBarDrop, 0));
  Tween::MoveTo(node(), {.y = startPos.y}, Space::Local).Time(kBarSeconds).Ease(Ease::OutSine);
  Tween::Value(node(), 0, 1)
      .Delay(delay)
      .Time(kBarSeconds)
      .OnUpdate(this, &Bar::OnColorUpdate)
      .OnComplete(this, &Bar::OnShowComplete);
}

void Level_09_CollectProgress::Hide() {
  // Cleared first, so that OnUpdate neither calls Hide again nor paints over the fading colour.
  isShow = false;
  Tween::MoveTo(node(), {.y = startPos.y - kBarDrop}, Space::Local)
      .Time(kBarSeconds)
      .Ease(Ease::InSine);
  // The fade starts 0.25 seconds after the slide and ends at 1.25, and its end, not the slide's,
  // is what sets the tube going.
  Tween::Value(node(), 1, 0)
      .Delay(kBarFadeDelay)
      .Time(kBarSeconds)
      .OnUpdate(this, &Bar::OnColorUpdate)
      .OnComplete(this, &Bar::OnHideComplete);
}

// May go past 1; the next OnUpdate cuts it back before it is used as a scale.
void Level_09_CollectProgress::AddTouch() { currentProgress += touchWeight; }

void Level_09_CollectProgress::OnColorUpdate(float val) {
  spriteBorder->color = {val, val, val, val};
  // The end colour suits both fades: on the way in the body has zero width, and on the way out the
  // bar is full and already has that colour. Alpha is scaled along with the rest.
  spriteBody->color = FromHsv(colorEndHSV) * val;
}

void Level_09_CollectProgress::OnShowComplete() {
  // From here OnUpdate fills the bar and taps count.
  isShow = true;
  if (auto call = OnCollectProgressShow) call();
}

void Level_09_CollectProgress::OnHideComplete() {
  if (auto call = OnCollectProgressHide) call();
}

void Level_09_CollectProgress::OnUpdate() {
  if (!isShow) return;
  currentProgress = std::min(currentProgress + progressSpeed, 1.0f);
  bodyContainer->SetLocalScale({currentProgress, 1, 1});
  // The blend is made in HSV, so the bar passes through the hues between its two colours: from hue
  // 0 to 0.3, a half full bar has 0.15.
  const Vec3 hsv = glm::mix(colorStartHSV, colorEndHSV, currentProgress);
  spriteBody->color = FromHsv(hsv);
  if (currentProgress >= 1) Hide();
}

}  // namespace orlo
