#pragma once

#include "engine/render/label.h"
#include "shell/popups/popup_controller.h"

namespace orlo {

/// The prompt to rate the game, and the stored counters that say when it comes unasked: never in
/// the first run, then at the second won level, and from then on at every sixth.
class PopUp_RateApp : public PopUp_Controller {
 public:
  static void Describe(TypeBuilder<PopUp_RateApp>& type);

  /// Raised once the rate button has hidden the prompt.
  actionPopUpEvent OnPopUpRateApply;

  /// Counts a won level.
  static void AddEventsPrompt();
  /// Whether the prompt is due. A yes starts the count anew, whether or not it is then shown.
  static bool IsRateNow();

  /// Counts this run, once. Every reading below does so first.
  static void RateInit();
  static bool IsRateNotShow();
  static void SetIsRateNotShow(bool isOff);
  static int CurEventsUntilPrompt();
  static void SetCurEventsUntilPrompt(int events);
  static int CurUsesUntilPrompt();
  static int NeedEventsUntilPrompt();

 private:
  void Init() override;
  void OnShowStart() override;
  void AddButtonEvent() override;
  void OnBackKey() override { OnButtonCloseClick(); }
  /// Starts the count anew, which a touch beside the panel does not.
  void OnButtonCloseClick() override;

  void OnRate();
  void OnRemind();
  void OnDeclide();

  Ref<Label> descriptionTxt, rateBtnTxt, remindBtnTxt, declideBtnTxt;
  Ref<ButtonsMain> rateBtn, remindBtn, declideBtn;
};

}  // namespace orlo
