/*
 * Fades one sprite's light up, lets it swing between full and half level, and fades it out again.
 * Show leads into Pulse through its completion callback, and each of the three goes through
 * SetColor, so the latest call decides what the light does.
 */
#include "levels/common/puzzle_hologram_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kHumVolume = 0.15f;
constexpr float kPulseSeconds = 5;
constexpr float kPulseLowLevel = 0.5f;

}  // namespace

void Puzzle_HologramController::Describe(TypeBuilder<Puzzle_HologramController>& type) {
  type.Field("spriteHologramLight", &Puzzle_HologramController::spriteHologramLight);
}

void Puzzle_HologramController::Show(float time) {
  SetColor(time, 1, Ease::OutSine, LoopType::None,
           {this, &Puzzle_HologramController::OnShowComplete});
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Hologram, {.volume = kHumVolume});
}

void Puzzle_HologramController::Hide(float time) { SetColor(time, 0, Ease::OutSine); }

void Puzzle_HologramController::Pulse() {
  SetColor(kPulseSeconds, kPulseLowLevel, Ease::OutSine, LoopType::PingPong);
}

void Puzzle_HologramController::SetColor(float time, float to, Ease ease, LoopType loop,
                                         Callback<> onComplete) {
  // The pulse has no end of its own; left running, it would go on writing the colour against a
  // later Hide.
  Tween::Stop(node());
  // A Hide that comes when Show has reached 0.4 runs from 0.4 to 0, without a jump.
  Tween::Value(node(), spriteHologramLight->color.a, to)
      .Time(time)
      .Ease(ease)
      .Loop(loop)
      .OnUpdate(this, &Puzzle_HologramController::OnColorUpdate)
      .OnComplete(std::move(onComplete));
}

}  // namespace orlo
