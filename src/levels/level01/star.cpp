/*
 * Runs a pooled star through one appearance. It is given a random size and colour, pops up, and
 * then its layers breathe in opposite phases until the first tap swaps them for a burst and a
 * number. The size and the breathing share drawn at the start are used again by the animation and
 * the burst. Before a star is shown again it has to be reset and its number cleared, which are
 * separate calls.
 */
#include "levels/level01/star.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// The number is spoken after the sound of the tap.
constexpr float kNumberVoiceDelay = 0.25f;
/// From the star to its burst, which is drawn in front.
constexpr Vec3 kBurstOffset{0, 0, -0.1f};

// Counts on the number voices standing in order in the enum: 3 gives NUMBER_1 + 2. The number must
// be at least 1.
VOICE_TYPE VoiceOfNumber(int number) {
  return static_cast<VOICE_TYPE>(static_cast<int>(VOICE_TYPE::NUMBER_1) + number - 1);
}

}  // namespace

// A layer.

void Level_01_StarShine::Describe(TypeBuilder<Level_01_StarShine>& type) {
  type.Field("selfSprite", &Level_01_StarShine::selfSprite);
}

void Level_01_StarShine::SetScale(float val) { selfSprite->node().SetLocalScale(Vec3(val)); }

// The loop has no end of its own; it runs until the tweens of this node are stopped.
void Level_01_StarShine::StartValueUpdate(float from, float to, float time) {
  Tween::Value(node(), from, to)
      .Time(time)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_01_StarShine::SetScale);
}

void Level_01_StarShine::Hide() {
  Tween::Stop(node());
  node().SetActive(false);
}

// The number.

void Level_01_StarNumber::Describe(TypeBuilder<Level_01_StarNumber>& type) {
  type.Field("label_FontNumber", &Level_01_StarNumber::label_FontNumber)
      .Field("badge", &Level_01_StarNumber::badge)
      .Field("starColorArr", &Level_01_StarNumber::starColorArr);
}

// With kNone the label reads "-1", so the number should be hidden at that time.
void Level_01_StarNumber::SetNumber(int value) {
  number = value;
  label_FontNumber->text = std::to_string(number);
}

float Level_01_StarNumber::FontSize() {
  // SetSize also comes through here, so the template's size is stored before the label is first
  // changed.
  if (fontSize < 0) fontSize = label_FontNumber->fontSize;
  return fontSize;
}

// Works from the template's size, not the present one: 0.8 followed by 0.5 gives a half, not 0.4.
void Level_01_StarNumber::SetSize(float sizeK) {
  label_FontNumber->fontSize = FontSize() * sizeK;
  badge->SetLocalScale(Vec3(sizeK));
}

void Level_01_StarNumber::SetColorId(int rndColor) {
  label_FontNumber->color = starColorArr.at(rndColor);
}

void Level_01_StarNumber::Show() {
  node().SetActive(true);
  Tween::ScaleFrom(node(), {.x = 0, .y = 0}).Time(1).Ease(Ease::OutSine);
}

void Level_01_StarNumber::Hide() { node().SetActive(false); }

void Level_01_StarNumber::Minimaze(float time) {
  // Starts from the present size, which already holds the star's own scale. With a template size
  // of 100 and a star of 0.8, the digits go from 80 to 40, and the updates pass on shares from 0.8
  // to 0.4.
  const float size = label_FontNumber->fontSize;
  Tween::Value(node(), size, size / 2)
      .Time(time)
      .Ease(Ease::InSine)
      .OnUpdate(this, &Level_01_StarNumber::OnScaleUpdate);
}

void Level_01_StarNumber::OnScaleUpdate(float val) { SetSize(val / FontSize()); }

// The star.

void Level_01_Star::Describe(TypeBuilder<Level_01_Star>& type) {
  type.Base<ObjectPoolItemList>()
      .Field("script_StarNumber", &Level_01_Star::script_StarNumber)
      .Field("starSmall", &Level_01_Star::starSmall)
      .Field("starLarge", &Level_01_Star::starLarge)
      .Field("starShine", &Level_01_Star::starShine)
      .Field("prefab_Particles", &Level_01_Star::prefab_Particles)
      .Field("starColorArr", &Level_01_Star::starColorArr);
}

void Level_01_Star::OnCreate() {
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
  if (auto* face = node().GetBelow<Skeleton>())
    SpriteTexturesController::ChangeSkeletonTexture(*face);
}

std::array<Level_01_StarShine*, 3> Level_01_Star::Layers() const {
  return {&*starSmall, &*starLarge, &*starShine};
}

void Level_01_Star::Show(float delay) {
  origScale = Random::Range(0.7f, 1);
  shineK = Random::Range(0.1f, 0.15f);
  // The sign decides which layers start out large. At a size of 0.8 and a share of 0.1 the small
  // layer starts at 0.72 and the others at 0.88; with -0.1 it is the other way round.
  shineK *= UsefulFeatures::GetSign();
  script_StarNumber->SetSize(origScale);
  starSmall->SetScale(origScale * (1 - shineK));
  starLarge->SetScale(origScale * (1 + shineK));
  starShine->SetScale(origScale * (1 + shineK));

  // One index serves the star and its number, so the number's list of colours must be at least as
  // long as the star's.
  const int colorId = Random::Index(starColorArr.size());
  for (Level_01_StarShine* layer : Layers()) layer->selfSprite->color = starColorArr.at(colorId);
  script_StarNumber->SetColorId(colorId);

  // At no size the star stays unseen until its delay is over.
  node().SetLocalScale({0, 0, 1});
  Tween::ScaleTo(node(), {.x = 1, .y = 1})
      .Delay(delay)
      .Time(Random::Range(0.5f, 1))
      .Ease(Ease::OutBack)
      .OnStart(this, &Level_01_Star::OnSowStart)
      .OnComplete(this, &Level_01_Star::StartAnimation);
}

void Level_01_Star::OnSowStart() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_StarShow);
}

void Level_01_Star::StartAnimation() {
  const float time = Random::Range(2, 3);
  // The same scales that Show has set, so the breathing begins without a jump.
  const float inner = origScale * (1 - shineK);
  const float outer = origScale * (1 + shineK);
  starSmall->StartValueUpdate(inner, outer, time);
  starLarge->StartValueUpdate(outer, inner, time);
  starShine->StartValueUpdate(outer, inner, time);
}

int Level_01_Star::OnTouch(int number) {
  if (!HasNumber()) {
    // The star keeps the old value and the caller gets the raised one: 3 goes in, the star becomes
    // 3 and 4 comes out. A star that has its number hands the argument back unchanged.
    script_StarNumber->SetNumber(number++);
    DestroyStar();
  }
  AudioController& audio = AudioController::Instance();
  audio.PlaySoundEffect(SOUND_TYPE::Level_01_NumberTap);
  const VOICE_TYPE voice = VoiceOfNumber(script_StarNumber->Number());
  // Quick taps on one star do not start its number over while it is being spoken.
  if (!audio.IsVoicePlayNow(voice)) audio.PlayVoice(voice, {.delay = kNumberVoiceDelay});
  return number;
}

void Level_01_Star::DestroyStar() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_StarTap);
  // Only the layers go. The star's node stays active, because the number is shown under it.
  for (Level_01_StarShine* layer : Layers()) layer->Hide();
  // Made beside the star and not under it, so the burst does not follow what happens to the star's
  // node.
  Node& burst = Instantiate(*prefab_Particles, node().Parent());
  burst.SetLocalScale(burst.LocalScale() * origScale);
  burst.SetPosition(node().Position() + kBurstOffset);
  // What is made in a tick first moves in the next, which would leave the sky empty for a frame
  // where the star was: the burst takes this tick's step here, as one made earlier would have.
  if (auto* effect = burst.Get<ParticleEmitter>()) effect->Advance(Clock::Delta());
  script_StarNumber->Show();
}

void Level_01_Star::ReserToDefault() {
  // The layers' tweens were stopped when they were hidden; their scales are set anew by Show.
  for (Level_01_StarShine* layer : Layers()) layer->node().SetActive(true);
  script_StarNumber->Hide();
  node().SetAngle(0);
}

}  // namespace orlo
