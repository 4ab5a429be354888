/*
 * Drives the exit's moving parts with tweens: a light that cross-fades through its colours, a door
 * that slides between two heights and a row of triangles that light in turn. The light and the
 * door report the end of a step through callbacks, which the owner must set before starting the
 * step; the triangles report nothing. The light keeps its place in num between steps.
 */
#include "levels/level08/door.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kOpenSeconds = 1.5f;
constexpr float kCloseSpeed = 400;
constexpr float kLedDelay = 1;
constexpr float kLedSeconds = 1;
constexpr float kLedSoundDelay = 0.25f;
constexpr float kFirstTriangleDelay = 0.75f;
constexpr float kTriangleStep = 0.15f;
constexpr float kTriangleSeconds = 0.5f;

// Sets alpha together with the colour, so 0 makes a sprite fully transparent and 1 shows it
// untinted.
Color Grey(float v) { return {v, v, v, v}; }

}  // namespace

// The light.

void Level_08_DoorLED::Describe(TypeBuilder<Level_08_DoorLED>& type) {
  using Self = Level_08_DoorLED;
  type.Field("list_spriteLED", &Self::list_spriteLED)
      .Method("OnColorStart", &Self::OnColorStart)
      .Method("OnColorComplete", &Self::OnColorComplete);
}

void Level_08_DoorLED::SetLEDRed() {
  // Puts the count back to the first sprite, from which SetLEDNext goes on.
  num = 0;
  for (std::size_t i = 0; i < list_spriteLED.size(); ++i) {
    list_spriteLED[i]->color = Grey(i == 0 ? 1.0f : 0.0f);
  }
}

void Level_08_DoorLED::SetLEDNext() {
  const int next = num + 1;
  // Past the last colour the light stays as it is, and the step still completes.
  const bool hasNext = next < static_cast<int>(list_spriteLED.size());
  // With three sprites and num 0, the first call fades sprite 0 into sprite 1 and the second 1
  // into 2. On a third, next is 3, so both references become null and the tween runs without
  // changing a colour.
  spriteHide = hasNext ? list_spriteLED[num] : nullptr;
  spriteShow = hasNext ? list_spriteLED[next] : nullptr;
  // Moves on before the fade has begun, so num already names the new colour while the old one is
  // still visible.
  if (hasNext) num = next;
  Tween::Value(node(), 1.0f, 0.0f)
      .Delay(kLedDelay)
      .Time(kLedSeconds)
      .Ease(Ease::InOutSine)
      .OnStart(this, &Level_08_DoorLED::OnColorStart)
      .OnUpdate(this, &Level_08_DoorLED::OnColorUpdate)
      .OnComplete(this, &Level_08_DoorLED::OnColorComplete);
}

void Level_08_DoorLED::OnColorStart() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_DoorLED_Show,
                                              {.delay = kLedSoundDelay});
}

void Level_08_DoorLED::OnColorUpdate(float val) {
  // val runs from 1 down to 0 and the two shares add up to 1: at 0.25 the old colour is at 0.25
  // and the new one at 0.75.
  if (spriteHide) spriteHide->color = Grey(val);
  if (spriteShow) spriteShow->color = Grey(1 - val);
}

void Level_08_DoorLED::OnColorComplete() {
  // Calls a copy, so the listener may replace or clear the field while it runs.
  if (auto call = OnDoorLEDColorComplete) call();
}

// The door.

void Level_08_Door::Describe(TypeBuilder<Level_08_Door>& type) {
  using Self = Level_08_Door;
  type.Field("script_LED", &Self::script_LED)
      .Field("closePositionX", &Self::closePositionX)
      .Field("openPositionX", &Self::openPositionX)
      .Method("OnOpenComplete", &Self::OnOpenComplete)
      .Method("OnCloseComplete", &Self::OnCloseComplete);
}

void Level_08_Door::SetOpenImmediately() { SetLocalY(openPositionX); }

void Level_08_Door::SetCloseImmediately() { SetLocalY(closePositionX); }

// Changes the height alone; x and z stay as they were placed.
void Level_08_Door::SetLocalY(float y) {
  const Vec3 at = node().LocalPosition();
  node().SetLocalPosition({at.x, y, at.z});
}

void Level_08_Door::Open(float delay) {
  // The exact comparison matches a door put there by SetOpenImmediately, which stores this very
  // value. The callback then runs inside Open, before the caller gets control back.
  if (node().LocalPosition().y == openPositionX) return OnOpenComplete();
  Tween::MoveTo(node(), {.y = openPositionX}, Space::Local)
      .Delay(delay)
      .Time(kOpenSeconds)
      .Ease(Ease::InSine)
      .OnComplete(this, &Level_08_Door::OnOpenComplete);
}

void Level_08_Door::Close() {
  // Moves by speed where Open uses a fixed time, so a door caught partly open closes sooner: 600
  // units take 1.5 seconds, 200 take half a second.
  Tween::MoveTo(node(), {.y = closePositionX}, Space::Local)
      .Speed(kCloseSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_08_Door::OnCloseComplete);
}

void Level_08_Door::OnOpenComplete() {
  if (auto call = OnDoorOpenComplete) call();
}

void Level_08_Door::OnCloseComplete() {
  if (auto call = OnDoorCloseComplete) call();
}

// The triangles.

void Level_08_Triangle::Describe(TypeBuilder<Level_08_Triangle>& type) {
  type.Field("spriteShow", &Level_08_Triangle::spriteShow)
      .Method("OnColorStart", &Level_08_Triangle::OnColorStart);
}

void Level_08_Triangle::Show(float delay) {
  // The tween runs on this triangle's own node, so each fade is separate from its neighbours'.
  Tween::Value(node(), 0.0f, 1.0f)
      .Delay(delay)
      .Time(kTriangleSeconds)
      .OnStart(this, &Level_08_Triangle::OnColorStart)
      .OnUpdate(this, &Level_08_Triangle::OnColorUpdate);
}

void Level_08_Triangle::OnColorStart() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_08_TriangleShow);
}

void Level_08_Triangle::OnColorUpdate(float val) {
  if (spriteShow) spriteShow->color = Grey(val);
}

void Level_08_TriangleController::Describe(TypeBuilder<Level_08_TriangleController>& type) {
  type.Field("list_Triangles", &Level_08_TriangleController::list_Triangles);
}

void Level_08_TriangleController::Show() {
  float delay = kFirstTriangleDelay;
  for (const Ref<Level_08_Triangle>& triangle : list_Triangles) {
    triangle->Show(delay);
    // The step is shorter than a fade, so neighbours overlap: the first three start at 0.75, 0.9
    // and 1.05 seconds, while the first ends at 1.25.
    delay += kTriangleStep;
  }
}

}  // namespace orlo
