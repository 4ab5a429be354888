#pragma once

#include <string>
#include <vector>

#include "engine/render/label.h"
#include "media/pictures/sprite_render_controllier.h"
#include "shell/popups/popup_controller.h"

namespace orlo {

/// A digit of the gate's keypad.
class PopUp_ParentLock_NumButton : public ButtonsMain {
 public:
  static void Describe(TypeBuilder<PopUp_ParentLock_NumButton>& type);

  int buttonValue = 0;
};

/// The parental gate, which stands before all that leaves the game. Each show asks a new sum.
class PopUp_ParentLock : public PopUp_Controller {
 public:
  static void Describe(TypeBuilder<PopUp_ParentLock>& type);

  /// Raised once the right answer has hidden the gate, and never otherwise.
  actionPopUpEvent OnPopUpParentLockApply;

 private:
  void Init() override;
  void OnShowStart() override;
  void AddButtonEvent() override;

  void OnNumBtnClick(ButtonsMain& selfButton);
  /// The clear button.
  void OnEscBtnClick();
  void OnApplyBtnClick();

  /// Shows the entry, and lets it be applied if it is right.
  void SetDecision(std::string digits);
  /// Leading zeros do not matter.
  bool IsAnswerRight() const;

  void ApplyBtnDisable(bool flag);
  void NumBtnDisable(bool flag);
  void ZerroTtnDisable(bool flag) { DisableDigit(*numBtnArr.at(0), flag); }
  void DisableDigit(ButtonsMain& digit, bool flag);

  /// The instruction, the sum and the entry.
  Ref<Label> captionTxt, sampleTxt, decisionTxt;
  /// Zero comes first.
  std::vector<Ref<PopUp_ParentLock_NumButton>> numBtnArr;
  Ref<ButtonsMain> applyBtn, escBtn;
  Ref<SpriteRenderControllier> applyBtnSprite;

  int num1 = 0, num2 = 0;
  std::string strDecision;
};

}  // namespace orlo
