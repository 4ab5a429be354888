/*
 * Runs a battery whose segments are spent one by one, and the colours, fade and blink of those
 * segments. `Show` collects the segments from the scene and slides the body in;
 * `DecreaseBattarey`, called from outside or by the idle timer, takes the front one off the list.
 * While others remain, the spent one fades, the timer starts again and the rest are recoloured.
 * The last one blinks instead, and the end of its blink is passed on as `OnBattareyDischargeFull`.
 * The list is the shared state: its length decides both the colour and whether the battery is
 * empty.
 */
#include "levels/level05/battery.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level05/breakings.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {
namespace {

using BatterySegment = Level_05_BattareySegment;
using SEGMENT_TYPE = Level_05_BattareySegment::SEGMENT_TYPE;

constexpr float kBlinkSeconds = 0.5f;
/// The blink ends at this count, after three flashes.
constexpr int kBlinkEnd = 4;
constexpr float kFadeSeconds = 0.3f;
constexpr const char* kFadeName = "Fade";
/// Between the battery and the top of the view.
constexpr float kTopMargin = 40;
constexpr float kShowSeconds = 1;

}  // namespace

// A segment.

void Level_05_BattareySegment::Describe(TypeBuilder<Level_05_BattareySegment>& type) {
  type.Field("selfSprite", &BatterySegment::selfSprite)
      .Method("BlinkHide", &BatterySegment::BlinkHide)
      .Method("BlinkShow", &BatterySegment::BlinkShow)
      .Method("OnColorUpdate", &BatterySegment::OnColorUpdate);
}

void Level_05_BattareySegment::SetSegmentType(SEGMENT_TYPE type) {
  // A fade still running would go on writing its own colour over the one set here.
  Tween::Stop(node(), kFadeName);
  const Color before = selfSprite->color;
  segmentType = type;
  selfSprite->color = GetColorByType(type);
  // A used charge fades out of its socket rather than vanishing at once.
  if (type != SEGMENT_TYPE::hide || before.a == 0) return;
  // Puts the old colour back, so that the fade starts from what was on screen and not from the
  // transparent colour just set.
  selfSprite->color = before;
  Tween::Value(node(), before, GetColorByType(type))
      .Time(kFadeSeconds)
      .Name(kFadeName)
      .OnUpdate(this, &BatterySegment::OnFadeUpdate);
}

void Level_05_BattareySegment::OnFadeUpdate(Color color) { selfSprite->color = color; }

Color Level_05_BattareySegment::GetColorByType(SEGMENT_TYPE type) {
  switch (type) {
    case SEGMENT_TYPE::green:
      return {0, 1, 0, 1};
    case SEGMENT_TYPE::yellow:
      return {1, 1, 0, 1};
    case SEGMENT_TYPE::blink:
      // Asking for this colour has a side effect: it starts the blink, so it should be asked for
      // once per blink.
      StartBlink();
      return {1, 0, 0, 1};
    case SEGMENT_TYPE::hide:
      return {0, 0, 0, 0};
    default:
      return {1, 0, 0, 1};
  }
}

void Level_05_BattareySegment::StartBlink() {
  blinkCount = 0;
  blinkColor = {1, 0, 0, 1};
  BlinkHide();
}

void Level_05_BattareySegment::BlinkHide() {
  // The count goes up before the test: calls 1, 2 and 3 each start a flash, and call 4 reports the
  // end. With half a second up and half a second down, that is about 3 s after `StartBlink`.
  if (++blinkCount == kBlinkEnd) {
    // Called through a copy, so the handler may replace or clear the field while it runs.
    if (auto call = OnBattareySegmentHideComplete) call();
    return;
  }
  // Brightens from 0 to 1; `BlinkShow` then dims back to 0 and calls this again, so the two take
  // turns until the count ends them.
  Tween::Value(node(), 0, 1)
      .Time(kBlinkSeconds)
      .OnUpdate(this, &BatterySegment::OnColorUpdate)
      .OnComplete(this, &BatterySegment::BlinkShow);
}

void Level_05_BattareySegment::BlinkShow() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_05_BatteryDischarge);
  Tween::Value(node(), 1, 0)
      .Time(kBlinkSeconds)
      .OnUpdate(this, &BatterySegment::OnColorUpdate)
      .OnComplete(this, &BatterySegment::BlinkHide);
}

void Level_05_BattareySegment::OnColorUpdate(float val) {
  // Colour is scaled together with alpha: at 0.5, red becomes {0.5, 0, 0, 0.5}.
  selfSprite->color = {blinkColor.r * val, blinkColor.g * val, blinkColor.b * val, val};
}

// The battery.

void Level_05_Battarey::Describe(TypeBuilder<Level_05_Battarey>& type) {
  type.Field("script_SpriteRender", &Level_05_Battarey::script_SpriteRender)
      .Field("idleTimeOut", &Level_05_Battarey::idleTimeOut)
      .Method("OnIdleTimer", &Level_05_Battarey::OnIdleTimer)
      .Method("OnHideComplete", &Level_05_Battarey::OnHideComplete);
}

void Level_05_Battarey::OnStart() {
  node().SetLocalPosition({0, 0, 0});
  Hide(0);
}

void Level_05_Battarey::Show() {
  InitSegment();
  const float height = script_SpriteRender->Size().y;
  // With a view 800 high and a body 100 high, the centre goes to 400 - 50 - 40 = 310, which leaves
  // the margin above the body.
  Tween::MoveTo(node(), {.y = UsefulFeatures::CameraSize().y / 2 - height / 2 - kTopMargin},
                Space::Local)
      .Time(kShowSeconds)
      .Ease(Ease::OutSine);
}

void Level_05_Battarey::InitSegment() {
  // Emptied first, so a second `Show` refills the battery instead of listing segments twice.
  list_BattareySegment.clear();
  for (BatterySegment* segment : node().GetAllBelow<BatterySegment>())
    list_BattareySegment.emplace_back(segment);
  SetSegmentsColor();
}

void Level_05_Battarey::SetSegmentsColor() {
  // Three or more left are green, two yellow, one red. All remaining segments share the colour;
  // with none left the loop below does nothing.
  const int count = GetSegmentCount();
  const SEGMENT_TYPE type = count == 1   ? SEGMENT_TYPE::red
                            : count == 2 ? SEGMENT_TYPE::yellow
                                         : SEGMENT_TYPE::green;
  for (const Ref<BatterySegment>& segment : list_BattareySegment) segment->SetSegmentType(type);
}

void Level_05_Battarey::DecreaseBattarey() {
  // An idle timer that fires after the last charge has gone ends here.
  if (list_BattareySegment.empty()) return;
  // Taken before the removal, so 1 means that this is the last charge.
  const int countBefore = GetSegmentCount();
  // A copy of the reference, because the erase below removes the list's own.
  const Ref<BatterySegment> segment = list_BattareySegment.front();
  list_BattareySegment.erase(list_BattareySegment.begin());

  if (countBefore > 1) {
    segment->SetSegmentType(SEGMENT_TYPE::hide);
    StartIdleTimer();
    // Comes after the removal: going from three charges to two turns the remaining pair yellow.
    SetSegmentsColor();
    return;
  }
  // With the last charge gone nothing more can be repaired, so the repair logo of the first listed
  // thing and the help timer go too.
  if (Level_05_General* level = Level_05_General::Instance()) {
    const auto& items = level->script_BreakingsController->List_Breakings();
    if (!items.empty() && items.front()) items.front()->script_RepairLogo->Hide();
    level->TaskHelpTimerStop();
  }
  segment->SetSegmentType(SEGMENT_TYPE::blink);
  // Set on the last segment only; it is called when the blink has run out, not when the charge is
  // taken.
  segment->OnBattareySegmentHideComplete = {this,
                                            &Level_05_Battarey::OnBattareySegmentHideComplete};
}

void Level_05_Battarey::Hide(float time) {
  // Empties the list at once, before the slide, so `GetSegmentCount` is already 0 while the
  // battery is still in view.
  DecreaseBattareyAll();
  const float height = script_SpriteRender->Size().y;
  // Half the view plus half the body puts the lower edge exactly on the top of the view, just out
  // of sight.
  Tween::MoveTo(node(), {.y = UsefulFeatures::CameraSize().y / 2 + height / 2}, Space::Local)
      .Time(time)
      .Ease(Ease::InSine)
      .OnComplete(this, &Level_05_Battarey::OnHideComplete);
}

void Level_05_Battarey::OnHideComplete() {
  if (auto call = OnBattareyHideComplete) call();
}

void Level_05_Battarey::StartIdleTimer() {
  // Dropping the pending call first leaves one countdown at a time, so a restart gives the full
  // time again.
  CancelCalls("OnIdleTimer");
  CallAfter("OnIdleTimer", idleTimeOut);
}

void Level_05_Battarey::StopIdleTimer() { CancelCalls("OnIdleTimer"); }

void Level_05_Battarey::OnBattareySegmentHideComplete() {
  if (auto call = OnBattareyDischargeFull) call();
}

}  // namespace orlo
