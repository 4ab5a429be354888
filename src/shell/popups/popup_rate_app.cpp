/*
 * Times the rating prompt by counts kept in `ConfigMain` and stores what the player chose in it.
 * Won levels raise the event count, `IsRateNow` compares it with the number needed, and each
 * reading first makes sure that the present run is counted. Reminding and closing set the event
 * count back to 0, while declining stops both the counting and the prompt.
 */
#include "shell/popups/popup_rate_app.h"

#include "engine/scene/describe.h"
#include "levels/common/stored_values.h"
#include "media/localization.h"

namespace orlo {
namespace {

constexpr char kEventsKey[] = "EventsUntilPrompt";
constexpr char kUsesKey[] = "UsesUntilPrompt";
constexpr char kNeededEventsKey[] = "NeedEventsUntilPrompt";

// The first run makes the stored count 1, which is below 2, so levels won in it are not counted.
constexpr int needUsesUntilPrompt = 2;
constexpr int kEventsBeforeFirstPrompt = 2;
constexpr int kEventsBetweenPrompts = 6;

RunLong<bool> isRateInit{false};

int Counter(const char* key) {
  PopUp_RateApp::RateInit();
  return StoredCount(key);
}

}  // namespace

void PopUp_RateApp::Describe(TypeBuilder<PopUp_RateApp>& type) {
  using Self = PopUp_RateApp;
  type.Base<PopUp_Controller>()
      .Field("descriptionTxt", &Self::descriptionTxt)
      .Field("rateBtnTxt", &Self::rateBtnTxt)
      .Field("remindBtnTxt", &Self::remindBtnTxt)
      .Field("declideBtnTxt", &Self::declideBtnTxt)
      .Field("rateBtn", &Self::rateBtn)
      .Field("remindBtn", &Self::remindBtn)
      .Field("declideBtn", &Self::declideBtn);
}

// The prompt.

void PopUp_RateApp::Init() {
  Bind(*rateBtn, &PopUp_RateApp::OnRate);
  Bind(*remindBtn, &PopUp_RateApp::OnRemind);
  Bind(*declideBtn, &PopUp_RateApp::OnDeclide);
}

void PopUp_RateApp::OnShowStart() {
  descriptionTxt->text = Localization::getLocalizedString("PopUpRate_Description");
  rateBtnTxt->text = Localization::getLocalizedString("PopUpRate_ButtonRate");
  remindBtnTxt->text = Localization::getLocalizedString("PopUpRate_ButtonRemind");
  declideBtnTxt->text = Localization::getLocalizedString("PopUpRate_ButtonDeclie");
}

void PopUp_RateApp::AddButtonEvent() {
  PopUp_Controller::AddButtonEvent();
  Watch({rateBtn, remindBtn, declideBtn});
}

void PopUp_RateApp::OnButtonCloseClick() {
  SetCurEventsUntilPrompt(0);
  PopUp_Controller::OnButtonCloseClick();
}

void PopUp_RateApp::OnRate() {
  PlaySoundTap();
  // Handed over before `Hide`, so that the hiding ends in the rate event.
  OnPopUpHide = OnPopUpRateApply;
  Hide();
}

void PopUp_RateApp::OnRemind() {
  PlaySoundTap();
  SetCurEventsUntilPrompt(0);
  Hide();
}

void PopUp_RateApp::OnDeclide() {
  PlaySoundTap();
  // From now on `AddEventsPrompt` and `IsRateNow` both return at their first check.
  SetIsRateNotShow(true);
  Hide();
}

// The counters.

void PopUp_RateApp::AddEventsPrompt() {
  if (IsRateNotShow() || CurUsesUntilPrompt() < needUsesUntilPrompt) return;
  SetCurEventsUntilPrompt(CurEventsUntilPrompt() + 1);
}

bool PopUp_RateApp::IsRateNow() {
  if (IsRateNotShow() || CurEventsUntilPrompt() < NeedEventsUntilPrompt()) return false;
  // Only the first yes changes the number needed. With 2 needed, the second counted win gives a
  // yes, stores 6 and clears the count, so the next yes takes six more wins.
  if (NeedEventsUntilPrompt() == kEventsBeforeFirstPrompt) {
    ConfigMain::SetInt(kNeededEventsKey, kEventsBetweenPrompts);
  }
  SetCurEventsUntilPrompt(0);
  return true;
}

void PopUp_RateApp::RateInit() {
  if (*isRateInit) return;
  // Set before the count is touched. The count is read with `StoredCount`, since
  // `CurUsesUntilPrompt` would call back into this method.
  isRateInit = true;
  ConfigMain::SetInt(kUsesKey, StoredCount(kUsesKey) + 1);
}

bool PopUp_RateApp::IsRateNotShow() {
  RateInit();
  return ConfigMain::GetInt(ConfigMain::kRateNotShowKey, 0) != 0;
}

void PopUp_RateApp::SetIsRateNotShow(bool isOff) {
  ConfigMain::SetInt(ConfigMain::kRateNotShowKey, isOff);
}

int PopUp_RateApp::CurEventsUntilPrompt() { return Counter(kEventsKey); }

void PopUp_RateApp::SetCurEventsUntilPrompt(int events) { ConfigMain::SetInt(kEventsKey, events); }

int PopUp_RateApp::CurUsesUntilPrompt() { return Counter(kUsesKey); }

int PopUp_RateApp::NeedEventsUntilPrompt() {
  RateInit();
  // Reads as 2 until `IsRateNow` stores the larger number.
  return ConfigMain::GetInt(kNeededEventsKey, kEventsBeforeFirstPrompt);
}

}  // namespace orlo
