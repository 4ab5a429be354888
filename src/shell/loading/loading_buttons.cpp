/*
 * Fades the skip button with a routine that runs under one name, and gives the button its final
 * picture and motion when told to.
 */
#include "shell/loading/loading_buttons.h"

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "engine/scene/routine.h"

namespace orlo {
namespace {

constexpr float kFadesPerSecond = 10;
constexpr char kFadeRoutine[] = "ChangeColor";

}  // namespace

void Loading_Buttons::Describe(TypeBuilder<Loading_Buttons>& type) {
  type.Base<ButtonsMain>().Field("scriptSprite", &Loading_Buttons::scriptSprite);
}

void Loading_Buttons::SetSkipActive() {
  IsAnimation = true;
  scriptSprite->SetTextureByName("Loading_Button_Skip");
  ScaleXDown();
  ScaleYUp();
}

void Loading_Buttons::FadeTo(float target) {
  // An unfinished fade the other way would otherwise fight over the same colour.
  StopRoutines(kFadeRoutine);
  StartRoutine(kFadeRoutine, ChangeColor(target));
}

Routine Loading_Buttons::ChangeColor(float target) {
  float value = scriptSprite->selfSprite->color.a;
  const float speed = target < value ? -kFadesPerSecond : kFadesPerSecond;
  // The exact comparison ends because `Clamp01` lands on 0 or 1, so no other target may be given;
  // a full fade takes 0.1 seconds.
  while (value != target) {
    value = Clamp01(value + speed * Clock::Delta());
    scriptSprite->selfSprite->color = kWhite * value;
    co_await Wait::NextTick();
  }
}

}  // namespace orlo
