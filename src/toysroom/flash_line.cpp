/*
 * Blinks a row of lamps in two alternating halves. A routine on the controller shows every other
 * lamp, hands it the colours and delays of the idle record, waits, and then turns to the other
 * half. A lamp then runs on its own: its way in, by tween or at once, ends in the step that starts
 * its way back. The lamps are gathered once and kept for later rounds. Some steps are started by
 * name, so the strings used here must match the names given in Describe.
 */
#include "toysroom/flash_line.h"

#include "engine/animation/tween.h"
#include "engine/base/data.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "toysroom/cabinet_item.h"

namespace orlo {
namespace {

/// What a colour change lasts when given only a speed.
constexpr float kColorSeconds = 1;

}  // namespace

void ToysRoom_FlashLine_Flash::Describe(TypeBuilder<ToysRoom_FlashLine_Flash>& type) {
  type.Field("selfSprite", &ToysRoom_FlashLine_Flash::selfSprite)
      .Method("OnShowInComplete", &ToysRoom_FlashLine_Flash::OnShowInComplete)
      .Method("OnColorUpdateDelay", &ToysRoom_FlashLine_Flash::OnColorUpdateDelay);
}

// The way out is stored before anything else because OnShowInComplete reads it, and with a
// negative _speedIn that step runs inside this very call. With the default record (speedIn -1,
// speedOut 0.5) the lamp jumps to _colorTo and at once begins to fade back.
void ToysRoom_FlashLine_Flash::Show(Color _colorFrom, Color _colorTo, float _speedIn,
                                    float _speedOut, float _delayIn, float _delayOut) {
  speedOut = _speedOut;
  delayOut = _delayOut;
  startColor = _colorFrom;
  endColor = _colorTo;
  if (_speedIn < 0) {
    selfSprite->color = _colorTo;
    OnShowInComplete();
  } else {
    SetColot(_colorTo, _speedIn, _delayIn, "OnShowInComplete");
  }
}

void ToysRoom_FlashLine_Flash::SetColot(Color _color, float, float _delay,
                                        const std::string& oncomplete) {
  // A fade still running would go on writing the same colour, so it is stopped before the new one
  // begins.
  Tween::Stop(node());
  // Taken from the sprite as it is now, so a fade cut off halfway goes on from there without a
  // jump.
  const Color from = selfSprite->color;
  auto tween =
      Tween::Value(node(), 0, 1)
          .Time(kColorSeconds)
          .Delay(_delay)
          .OnUpdate(this, [this, from, _color](float t) {
            // A straight blend of all four channels: from 0.2 to 1, the value at t = 0.5 is 0.6.
            OnColorUpdate({from.r + (_color.r - from.r) * t, from.g + (_color.g - from.g) * t,
                           from.b + (_color.b - from.b) * t, from.a + (_color.a - from.a) * t});
          });
  if (!oncomplete.empty()) {
    // The name is copied into the callback, which runs long after the caller's string may be gone.
    tween.OnComplete(this, [this, oncomplete] { CallByName(oncomplete, {}); });
  }
}

void ToysRoom_FlashLine_Flash::OnShowInComplete() {
  // Both ways honour delayOut: a negative speedOut waits and then switches the colour in one step,
  // otherwise the delay goes to the tween.
  if (speedOut < 0) {
    StartRoutine("OnColorUpdateDelay", OnColorUpdateDelay(startColor));
  } else {
    SetColot(startColor, speedOut, delayOut, "");
  }
}

Routine ToysRoom_FlashLine_Flash::OnColorUpdateDelay(Color color) {
  co_await Wait::Seconds(delayOut);
  OnColorUpdate(color);
}

void ToysRoom_FlashLine_Controller_ModeStruct::Describe(
    TypeBuilder<ToysRoom_FlashLine_Controller_ModeStruct>& type) {
  using Self = ToysRoom_FlashLine_Controller_ModeStruct;
  type.Field("name", &Self::name)
      .Field("modeType", &Self::modeType)
      .Field("colorFrom", &Self::colorFrom)
      .Field("colorTo", &Self::colorTo)
      .Field("delayBetween", &Self::delayBetween)
      .Field("speedIn", &Self::speedIn)
      .Field("speedOut", &Self::speedOut)
      .Field("delayIn", &Self::delayIn)
      .Field("delayOut", &Self::delayOut);
}

void ToysRoom_FlashLine_Controller::Describe(TypeBuilder<ToysRoom_FlashLine_Controller>& type) {
  type.Field("list_ModeStruct", &ToysRoom_FlashLine_Controller::list_ModeStruct)
      .Method("OnFlashLineIdle", &ToysRoom_FlashLine_Controller::OnFlashLineIdle);
}

void ToysRoom_FlashLine_Controller::OnCreate() {
  if (!GetModeStruct(MODE_TYPE::idle)) {
    RefuseSceneData("ToysRoom_FlashLine_Controller", "list_ModeStruct", "no idle record");
  }
}

const std::vector<Ref<ToysRoom_FlashLine_Flash>>& ToysRoom_FlashLine_Controller::List_Flash() {
  // A flag, not an empty list, marks the search as done, so a row without lamps is not searched
  // again. Lamps inactive at the first call stay out for good.
  if (!isCollected) {
    isCollected = true;
    for (ToysRoom_FlashLine_Flash* flash : node().GetAllBelow<ToysRoom_FlashLine_Flash>()) {
      if (!flash->node().IsActiveInHierarchy()) continue;
      flash->Init();
      list_Flash.emplace_back(flash);
    }
  }
  return list_Flash;
}

void ToysRoom_FlashLine_Controller::PlayFlashLine(MODE_TYPE modeType) {
  if (modeType == MODE_TYPE::idle) StartRoutine("OnFlashLineIdle");
}

const ToysRoom_FlashLine_Controller_ModeStruct* ToysRoom_FlashLine_Controller::GetModeStruct(
    MODE_TYPE modeType) const {
  // With two records of one mode the first wins. The pointer leads into list_ModeStruct and is
  // good only while that list is unchanged.
  for (const ToysRoom_FlashLine_Controller_ModeStruct& mode : list_ModeStruct) {
    if (mode.modeType == modeType) return &mode;
  }
  return nullptr;
}

Routine ToysRoom_FlashLine_Controller::OnFlashLineIdle() {
  const ToysRoom_FlashLine_Controller_ModeStruct* found = GetModeStruct(MODE_TYPE::idle);
  if (!found) co_return;  // Refused at load already.
  // A copy, because the loop sleeps between rounds and the list could change meanwhile.
  const ToysRoom_FlashLine_Controller_ModeStruct mode = *found;
  bool even = Random::Int(0, 99) > 50;
  for (;;) {
    const std::vector<Ref<ToysRoom_FlashLine_Flash>>& lamps = List_Flash();
    for (std::size_t i = 0; i < lamps.size(); ++i) {
      // With even true, lamps 0, 2, 4 are shown, and in the next round 1, 3, 5. A lamp that is
      // gone is skipped but keeps its index, so the others stay in their groups.
      if ((i % 2 == 0) != even || !lamps[i]) continue;
      lamps[i]->Show(mode.colorFrom, mode.colorTo, mode.speedIn, mode.speedOut, mode.delayIn,
                     mode.delayOut);
    }
    // Counted from the start of the round, not from the end of the fades. At the default 0.1 a
    // lamp comes round again after 0.2 seconds and cuts its one-second fade short.
    co_await Wait::Seconds(mode.delayBetween);
    even = !even;
  }
}

}  // namespace orlo
