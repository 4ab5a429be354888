/*
 * Animates the stars of a constellation and the glow behind a chosen one, with tweens whose update
 * callbacks write the scale or colour. A star is created at scale zero; Show grows it, then marks
 * it as shown and fires OnStarShowComplete. Touches are only passed on through OnStarTouchDown, so
 * choosing a star is left to the listener, which calls SetIsStarSelected to switch the glow.
 */
#include "levels/level06/star.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 1;
constexpr float kSelectScale = 1.5f;
constexpr float kSelectScaleSpeed = 0.3f;
constexpr float kSelectColorSeconds = 0.5f;
constexpr float kDeselectColorSeconds = 0.1f;
const Color kSelectColor{1, 1, 0, 1};

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

// The glow.

void Level_06_StarSelect::Describe(TypeBuilder<Level_06_StarSelect>& type) {
  using Self = Level_06_StarSelect;
  type.Field("selfSprite", &Self::selfSprite)
      .Method("OnScaleUpdate", &Self::OnScaleUpdate)
      .Method("OnColorUpdate", &Self::OnColorUpdate);
}

void Level_06_StarSelect::OnCreate() {
  SpriteTexturesController::ChangeSpriteRenderTexture(selfSprite);
}

void Level_06_StarSelect::StartSelect() {
  // The scale comes first because TweenScale stops every tween on this node; a colour tween
  // started before it would be lost. From scale 1 the swell covers 0.5 at 0.3 a second, about 1.7
  // s one way.
  TweenScale(selfSprite->node().LocalScale().x, kSelectScale, kSelectScaleSpeed,
             LoopType::PingPong);
  TweenColor(Color(1), kSelectColor, kSelectColorSeconds);
}

void Level_06_StarSelect::StopSelect() {
  // Starts from the scale the glow has right now, so a star let go in mid-swell shrinks without a
  // jump. LoopType::None replaces the endless swell with a single run.
  TweenScale(selfSprite->node().LocalScale().x, 1, kSelectScaleSpeed, LoopType::None);
  TweenColor(kSelectColor, Color(1), kDeselectColorSeconds);
}

void Level_06_StarSelect::TweenScale(float _scale_from, float _scale_to, float _speed,
                                     LoopType _loopType) {
  Tween::Stop(node());
  Tween::Value(node(), _scale_from, _scale_to)
      .Speed(_speed)
      .Ease(Ease::InOutSine)
      .Loop(_loopType)
      .OnUpdate(this, &Level_06_StarSelect::OnScaleUpdate);
}

void Level_06_StarSelect::TweenColor(Color _color_from, Color _color_to, float time) {
  Tween::Value(node(), _color_from, _color_to)
      .Time(time)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_06_StarSelect::OnColorUpdate);
}

void Level_06_StarSelect::OnScaleUpdate(float val) { selfSprite->node().SetLocalScale(Vec3(val)); }

void Level_06_StarSelect::OnColorUpdate(Color val) { selfSprite->color = val; }

// The star.

void Level_06_Star::Describe(TypeBuilder<Level_06_Star>& type) {
  using Self = Level_06_Star;
  type.Base<GamesTouchableObject>()
      .Field("script_StarSelect", &Self::script_StarSelect)
      .Field("prefab_RadarParticles", &Self::prefab_RadarParticles)
      .Field("list_StarConnect", &Self::list_StarConnect)
      .Method("OnShowStart", &Self::OnShowStart)
      .Method("OnShowComplete", &Self::OnShowComplete)
      .Method("OnScaleUpdate", &Self::OnScaleUpdate);
}

void Level_06_Star::OnCreate() {
  // At scale zero the star stays unseen until the tween of Show begins to write its scale.
  node().SetLocalScale(Vec3(0));
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
}

void Level_06_Star::SetIsStarSelected(bool value) {
  // Without this check, setting the same value again would restart the glow's tweens.
  if (isStarSelected == value) return;
  isStarSelected = value;
  script_StarSelect->Select(value);
}

void Level_06_Star::Show(float delay) {
  // OutBack overshoots, so the star grows a little past full size before it settles at 1.
  Tween::Value(node(), 0.0f, 1.0f)
      .Delay(delay)
      .Time(kShowSeconds)
      .Ease(Ease::OutBack)
      .OnStart(this, &Level_06_Star::OnShowStart)
      .OnUpdate(this, &Level_06_Star::OnScaleUpdate)
      .OnComplete(this, &Level_06_Star::OnShowComplete);
}

void Level_06_Star::Hide() {
  // InBack pulls back first: the star swells slightly above 1 before it shrinks to 0.
  Tween::Value(node(), 1.0f, 0.0f)
      .Time(kHideSeconds)
      .Ease(Ease::InBack)
      .OnUpdate(this, &Level_06_Star::OnScaleUpdate);
}

void Level_06_Star::OnShowStart() { Sound().PlaySoundEffect(SOUND_TYPE::Level_01_StarShow); }

void Level_06_Star::OnShowComplete() {
  // Set before the callback, so that a listener asking IsStarShow() already gets true.
  isStarShow = true;
  OnStarShowComplete(*this);
}

void Level_06_Star::OnScaleUpdate(float val) { node().SetLocalScale(Vec3(val)); }

void Level_06_Star::ShowRadar() {
  // The reference turns empty once the ring has removed itself, and only then can a new ring and
  // its sound start.
  if (curRadar) return;
  Sound().PlaySoundEffect(SOUND_TYPE::Level_06_StarSelect);
  Node& radar = Instantiate(*prefab_RadarParticles);
  radar.SetPosition(node().Position());
  curRadar = radar;
}

void Level_06_Star::OnTouchDown(WatchTouchableObjects&) { OnStarTouchDown(*this); }

}  // namespace orlo
