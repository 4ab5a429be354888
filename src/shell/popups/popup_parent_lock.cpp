/*
 * Asks a sum, collects the answer digit by digit and raises the apply event once the answer is
 * right. Every change of the entry goes through `SetDecision`, so the stored string, the label and
 * the state of the apply button stay in step.
 */
#include "shell/popups/popup_parent_lock.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "media/localization.h"

namespace orlo {
namespace {

constexpr int kLargestAddend = 8;
// Enough for any sum here, which is at most 16, and short enough that `std::stoi` cannot overflow.
constexpr std::size_t kMostDigits = 3;

}  // namespace

void PopUp_ParentLock_NumButton::Describe(TypeBuilder<PopUp_ParentLock_NumButton>& type) {
  type.Base<ButtonsMain>().Field("buttonValue", &PopUp_ParentLock_NumButton::buttonValue);
}

void PopUp_ParentLock::Describe(TypeBuilder<PopUp_ParentLock>& type) {
  using Self = PopUp_ParentLock;
  type.Base<PopUp_Controller>()
      .Field("captionTxt", &Self::captionTxt)
      .Field("sampleTxt", &Self::sampleTxt)
      .Field("decisionTxt", &Self::decisionTxt)
      .Field("numBtnArr", &Self::numBtnArr)
      .Field("applyBtn", &Self::applyBtn)
      .Field("escBtn", &Self::escBtn)
      .Field("applyBtnSprite", &Self::applyBtnSprite);
}

void PopUp_ParentLock::Init() {
  for (const auto& digit : numBtnArr) {
    digit->OnButtonsMainAction = {this, &PopUp_ParentLock::OnNumBtnClick};
  }
  Bind(*applyBtn, &PopUp_ParentLock::OnApplyBtnClick);
  Bind(*escBtn, &PopUp_ParentLock::OnEscBtnClick);
}

void PopUp_ParentLock::OnShowStart() {
  // Comes before the new numbers are drawn: an empty entry is not right for any sum, so the apply
  // button goes off.
  SetDecision("");
  num1 = Random::Int(1, kLargestAddend);
  num2 = Random::Int(1, kLargestAddend);
  captionTxt->text = Localization::getLocalizedString("PopUpParentLock_Caption");
  sampleTxt->text = fmt::format("{}+{}=", num1, num2);
}

void PopUp_ParentLock::AddButtonEvent() {
  PopUp_Controller::AddButtonEvent();
  for (const auto& digit : numBtnArr) Watch({digit});
  scritp_TouchableObjectController->ClearUnprocessedObjects();
  Watch({applyBtn, escBtn});
}

void PopUp_ParentLock::OnNumBtnClick(ButtonsMain& selfButton) {
  PlaySoundTap();
  // The cast holds because `Init` gives this handler to the buttons of `numBtnArr` alone.
  const auto& digit = static_cast<PopUp_ParentLock_NumButton&>(selfButton);
  SetDecision(strDecision + std::to_string(digit.buttonValue));
  // Must precede the length check, which switches off the whole keypad, zero included, at the
  // third digit.
  ZerroTtnDisable(false);
  if (strDecision.size() >= kMostDigits) NumBtnDisable(true);
}

void PopUp_ParentLock::OnEscBtnClick() {
  PlaySoundTap();
  SetDecision("");
  NumBtnDisable(false);
  // After the line above, which would otherwise switch zero on again.
  ZerroTtnDisable(true);
}

void PopUp_ParentLock::OnApplyBtnClick() {
  // A disabled button still finishes a press that began while it was enabled.
  if (!IsAnswerRight()) return;
  PlaySoundTap();
  OnPopUpHide = OnPopUpParentLockApply;
  Hide();
}

void PopUp_ParentLock::SetDecision(std::string digits) {
  decisionTxt->text = strDecision = std::move(digits);
  ApplyBtnDisable(!IsAnswerRight());
}

bool PopUp_ParentLock::IsAnswerRight() const {
  // The empty check comes first, as `std::stoi` throws on an empty string. For 7+5 both "12" and
  // "012" are right.
  return !strDecision.empty() && std::stoi(strDecision) == num1 + num2;
}

void PopUp_ParentLock::ApplyBtnDisable(bool flag) {
  // The picture changes with the flag alone, so the two must agree from the start.
  if (flag == applyBtn->IsDisable) return;
  applyBtn->IsDisable = flag;
  applyBtnSprite->SetTextureByName(flag ? "Button_ApplyDisable" : "Button_ApplyEnable");
}

void PopUp_ParentLock::NumBtnDisable(bool flag) {
  for (const auto& digit : numBtnArr) DisableDigit(*digit, flag);
}

// Digits are switched off through the touch controller's list, not through `IsDisable` as the
// apply button is.
void PopUp_ParentLock::DisableDigit(ButtonsMain& digit, bool flag) {
  if (flag) {
    scritp_TouchableObjectController->AddUnprocessedObject(digit.node());
  } else {
    scritp_TouchableObjectController->RemoveUnprocessedObject(digit.node());
  }
}

}  // namespace orlo
