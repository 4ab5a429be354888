/*
 * Flies newly earned stars to the star button, moves stars along a curve, and keeps the balance on
 * the button's label. At scene start one star is made for each pending star, and the saved balance
 * takes them all at once, while the label rises by one as each star lands. A landing star reports
 * to the button before it destroys itself, and the button answers with a short bump. The button
 * accepts touches only when no star is left in flight, so by then the label and the saved balance
 * agree.
 */
#include "toysroom/star_button.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/games_config.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

/// The fly-in, in units a second.
constexpr float kFlyInSpeed = 600;
// Delay between neighbouring stars: the first leaves at 0 s, the second at 0.33 s, the third at
// 0.66 s.
constexpr float kFlyInGap = 0.33f;
constexpr float kCurveSeconds = 0.85f;
constexpr float kCurveEndScale = 0.75f;
constexpr float kBumpScale = 1.05f;
constexpr float kBumpSpeed = 0.5f;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

// A flying star.

void ToysRoom_StarCollect::Describe(TypeBuilder<ToysRoom_StarCollect>& type) {
  type.Field("spriteStar", &ToysRoom_StarCollect::spriteStar)
      .Field("particleSystem", &ToysRoom_StarCollect::particleSystem)
      .Field("curvePath", &ToysRoom_StarCollect::curvePath)
      .Field("isPlayFinalSound", &ToysRoom_StarCollect::isPlayFinalSound)
      .Method("OnShowStart", &ToysRoom_StarCollect::OnShowStart)
      .Method("OnShowComplete", &ToysRoom_StarCollect::OnShowComplete);
}

// Starts the star half its width beyond the left edge and sets that position at once, so it waits
// out of sight during the delay. Time follows distance: 900 units take 1.5 s. Here x moves evenly
// while y eases in, which bends the path.
void ToysRoom_StarCollect::Show(Vec3 _to, float delay) {
  const Vec3 from{-UsefulFeatures::CameraSize().x / 2 - spriteStar->WorldBounds().width / 2,
                  static_cast<float>(Random::Int(-50, 49)), _to.z};
  node().SetPosition(from);
  const float d = glm::distance(Vec2(from), Vec2(_to));
  const float t = d / kFlyInSpeed;
  // The distance doubles as the angle, so the rate of turn is the same for near and far targets.
  Rotate(delay, t, d);
  Tween::Value(node(), from.x, _to.x)
      .Delay(delay)
      .Time(t)
      .OnUpdate(this, &ToysRoom_StarCollect::OnShowUpdateX);
  // Both tweens share delay and time, so the completion call hangs on this one alone; on both, the
  // star would be counted twice.
  Tween::Value(node(), from.y, _to.y)
      .Delay(delay)
      .Time(t)
      .Ease(Ease::InCirc)
      .OnUpdate(this, &ToysRoom_StarCollect::OnShowUpdateY)
      .OnComplete(this, &ToysRoom_StarCollect::OnShowComplete);
}

// The flight takes the same time on a curve of any length; the length sets only how far the star
// turns.
void ToysRoom_StarCollect::Show(BezierCurve& _path) {
  curvePath = &_path;
  const float length = _path.Length();
  // Puts the star on the start of the curve before the tween's first update.
  OnShowPathUpdate(0);
  Rotate(0, kCurveSeconds, length);
  Tween::Value(node(), 0, 1)
      .Time(kCurveSeconds)
      .Ease(Ease::OutSine)
      .OnStart(this, &ToysRoom_StarCollect::OnShowStart)
      .OnUpdate(this, &ToysRoom_StarCollect::OnShowPathUpdate)
      .OnComplete(this, &ToysRoom_StarCollect::OnShowComplete);
}

// Particles start at once, even when the turn itself is delayed. GetSign gives the direction.
void ToysRoom_StarCollect::Rotate(float delay, float time, float angle) {
  if (particleSystem) particleSystem->Play();
  const float turn = static_cast<float>(UsefulFeatures::GetSign()) * angle;
  Tween::RotateBy(spriteStar->node(), {.z = turn}).Delay(delay).Time(time);
}

// Changes x alone and keeps the current y, because a second tween is driving y at the same time.
void ToysRoom_StarCollect::OnShowUpdateX(float x) {
  const Vec3 at = node().Position();
  node().SetPosition({x, at.y, at.z});
}

void ToysRoom_StarCollect::OnShowUpdateY(float y) {
  const Vec3 at = node().Position();
  node().SetPosition({at.x, y, at.z});
}

void ToysRoom_StarCollect::OnShowPathUpdate(float val) {
  if (curvePath) node().SetPosition(curvePath->PointAt(val));
  const float scale = 1 - (1 - kCurveEndScale) * val;
  spriteStar->node().SetLocalScale(Vec3(scale));
}

void ToysRoom_StarCollect::OnShowStart() {
  Sound().PlaySoundEffect(SOUND_TYPE::ToysRoom_StarEffect);
}

void ToysRoom_StarCollect::OnShowComplete() {
  if (auto call = OnStarCollectShowComplete) call(*this);
  // The emitter leaves the star's node so that it is not destroyed along with it, and stops
  // looping.
  if (particleSystem) {
    particleSystem->node().SetParent(nullptr);
    particleSystem->loops = false;
  }
  Destroy(node());
  if (isPlayFinalSound) Sound().PlaySoundEffect(SOUND_TYPE::ToysRoom_StarAdd);
}

// The star button.

void ToysRoom_Buttons_Star::Describe(TypeBuilder<ToysRoom_Buttons_Star>& type) {
  type.Base<ToysRoom_Buttons>()
      .Field("prefab_StarCollect", &ToysRoom_Buttons_Star::prefab_StarCollect)
      .Field("textMesh", &ToysRoom_Buttons_Star::textMesh)
      .Field("collectStartPoint", &ToysRoom_Buttons_Star::collectStartPoint)
      .Method("OnScaleAddComplete", &ToysRoom_Buttons_Star::OnScaleAddComplete)
      .Method("OnScaleAddOutComplete", &ToysRoom_Buttons_Star::OnScaleAddOutComplete);
}

// Reads the balance without the pending stars, which StartScene adds afterwards.
void ToysRoom_Buttons_Star::Init() {
  ToysRoom_Buttons::Init();
  starsCount = *GamesConfig::ToysRoomStarsCount;
  OnCountUpdate();
}

// With 4 stars saved and 3 pending, the saved balance becomes 7 here, and the label counts 5, 6, 7
// as they land. With none pending it goes straight to opening the button.
void ToysRoom_Buttons_Star::StartScene() {
  const int count = *GamesConfig::ToysRoomStarsCollectCount;
  if (count == 0) return OnScaleAddOutComplete();
  for (int i = 0; i < count; ++i) {
    auto& star = Instantiate(*prefab_StarCollect);
    ToysRoom_General::Dress(star.node());
    star.OnStarCollectShowComplete = {this, &ToysRoom_Buttons_Star::OnStarCollectShowComplete};
    star.Show(collectStartPoint->Position(), kFlyInGap * static_cast<float>(i));
    list_StarCollect.emplace_back(&star);
  }
  *GamesConfig::ToysRoomStarsCount += count;
  *GamesConfig::ToysRoomStarsCollectCount = 0;
}

// The star leaves the list before the bump starts, so the bump of the last one finds the list
// empty.
void ToysRoom_Buttons_Star::OnStarCollectShowComplete(ToysRoom_StarCollect& star) {
  std::erase_if(list_StarCollect, [&](const Ref<ToysRoom_StarCollect>& each) {
    return !each || each.get() == &star;
  });
  AddStar();
}

void ToysRoom_Buttons_Star::AddStar() {
  ++starsCount;
  OnCountUpdate();
  // A star may land during the previous bump; the new one replaces it and grows from the current
  // scale, so 1.02 aims for 1.071.
  Tween::Stop(node());
  const float to = kBumpScale * node().LocalScale().x;
  Tween::ScaleTo(node(), {.x = to, .y = to})
      .Speed(kBumpSpeed)
      .Ease(Ease::InSine)
      .OnComplete(this, &ToysRoom_Buttons_Star::OnScaleAddComplete);
}

void ToysRoom_Buttons_Star::OnScaleAddComplete() {
  Tween::ScaleTo(node(), {.x = 1, .y = 1})
      .Speed(kBumpSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &ToysRoom_Buttons_Star::OnScaleAddOutComplete);
}

void ToysRoom_Buttons_Star::OnScaleAddOutComplete() {
  // While stars are still flying the button stays closed to touches; the last landing gets past
  // this line.
  if (!list_StarCollect.empty()) return;
  GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType);
  IsAnimation = true;
  PlayStartAnim();
}

// Expects at least one star: the room checks for zero before it calls this.
void ToysRoom_Buttons_Star::StarDecrease() {
  --starsCount;
  *GamesConfig::ToysRoomStarsCount = starsCount;
  if (*GamesConfig::ToysRoomStarsCount == 0) IsAnimation = false;
  OnCountUpdate();
}

void ToysRoom_Buttons_Star::OnCountUpdate() {
  if (textMesh) textMesh->text = std::to_string(starsCount);
}

}  // namespace orlo
