/*
 * Leads the prize pop-up through a fixed sequence: the pop-up arrives, the wheel starts, the
 * button grows in, one tap stops the wheel, a second takes the prize, and both slide away. The
 * wheel and the button do not call each other; the wheel reports the end of a phase to the pop-up,
 * which then moves the button on. The button's state tells which of the two taps is next. The
 * tweens here are unscaled, so they run on when game time is slowed or stopped.
 */
#include "toysroom/gift_popup.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/localization.h"
#include "media/pictures/sprite_render_controllier.h"
#include "toysroom/wheel.h"

namespace orlo {
namespace {

using BUTTON_STATE = ToysRoom_FortuneWhell_Button::BUTTON_STATE;

constexpr float kButtonGrowSeconds = 0.75f;
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kEnablePicture = "ToysRoom_FortuneWhell_Button_Enable";
constexpr const char* kDisablePicture = "ToysRoom_FortuneWhell_Button_Disable";

}  // namespace

// The button.

void ToysRoom_FortuneWhell_Button::Describe(TypeBuilder<ToysRoom_FortuneWhell_Button>& type) {
  type.Base<ButtonsMain>()
      .Field("textMesh", &ToysRoom_FortuneWhell_Button::textMesh)
      .Field("script_SpriteRenderControllier",
             &ToysRoom_FortuneWhell_Button::script_SpriteRenderControllier)
      .Method("OnShowComplete", &ToysRoom_FortuneWhell_Button::OnShowComplete)
      .Method("OnHideComplete", &ToysRoom_FortuneWhell_Button::OnHideComplete);
}

// Must run while the button hangs in its usual place, because the parent and local position noted
// here are what OnHideComplete restores. The touch controller is stored before SetState, which
// uses it. Zero scale hides the button until Show.
void ToysRoom_FortuneWhell_Button::Init(
    TouchableObjectController& _popupTouchableObjectController) {
  parentTransform = node().Parent();
  popupTouchableObjectController = &_popupTouchableObjectController;
  node().SetLocalScale({0, 0, 0});
  startLocalPos = node().LocalPosition();
  SetState(BUTTON_STATE::button_stop, false);
}

// Sets label, picture and touch handling together so that they cannot disagree. Passing the
// current state with false greys the button but keeps its label; a state without a key clears the
// label.
void ToysRoom_FortuneWhell_Button::SetState(BUTTON_STATE _buttonState, bool isActive) {
  buttonState = _buttonState;
  const char* key = buttonState == BUTTON_STATE::button_stop  ? "PopUpToys_Button_Stop"
                    : buttonState == BUTTON_STATE::button_get ? "PopUpToys_Button_Get"
                                                              : nullptr;
  if (textMesh) textMesh->text = key ? Localization::getLocalizedString(key, true) : "";
  IsAnimation = isActive;
  if (isActive) {
    script_SpriteRenderControllier->SetTextureByName(kEnablePicture);
    popupTouchableObjectController->RemoveUnprocessedObject(node());
    PlayStartAnim();
  } else {
    script_SpriteRenderControllier->SetTextureByName(kDisablePicture);
    popupTouchableObjectController->AddUnprocessedObject(node());
  }
}

// Already wears the enabled picture while growing, but takes taps only from OnShowComplete on. The
// easing carries it a little past full size before it settles at 1.
void ToysRoom_FortuneWhell_Button::Show() {
  script_SpriteRenderControllier->SetTextureByName(kEnablePicture);
  Tween::ScaleTo(node(), {.x = 1, .y = 1})
      .Time(kButtonGrowSeconds)
      .Ease(Ease::OutBack)
      .Unscaled()
      .OnComplete(this, &ToysRoom_FortuneWhell_Button::OnShowComplete);
}

void ToysRoom_FortuneWhell_Button::OnShowComplete() { SetState(BUTTON_STATE::button_stop, true); }

void ToysRoom_FortuneWhell_Button::Hide() {
  // Freed from the pop-up, which slides up at the same time, so that the button can leave
  // downwards on its own.
  node().SetParent(nullptr);
  IsAnimation = false;
  const float height = script_SpriteRenderControllier->selfSprite->WorldBounds().height;
  // Ends just below the screen: with a view 768 high and a button 100 high, y is -384 - 50 = -434.
  Tween::MoveTo(node(), {.y = -UsefulFeatures::CameraSize().y / 2 - height / 2})
      .Time(kSlideSeconds)
      .Ease(Ease::InSine)
      .Unscaled()
      .OnComplete(this, &ToysRoom_FortuneWhell_Button::OnHideComplete);
}

void ToysRoom_FortuneWhell_Button::OnHideComplete() {
  // The parent comes first, since the local position is measured from it. The scale is left alone;
  // the next Init sets it to zero.
  node().SetParent(parentTransform.get());
  node().SetLocalPosition(startLocalPos);
}

// The pop-up.

void PopUp_ToysRoom::Describe(TypeBuilder<PopUp_ToysRoom>& type) {
  type.Base<PopUp_Controller>()
      .Field("script_Button", &PopUp_ToysRoom::script_Button)
      .Field("script_WhellController", &PopUp_ToysRoom::script_WhellController);
}

void PopUp_ToysRoom::Init() {
  ToysRoom_FortuneWhellController& wheel = *script_WhellController;
  wheel.OnFortuneWhellControllerStartRotationComplete = {
      this, &PopUp_ToysRoom::OnFortuneWhellControllerStartRotationComplete};
  wheel.OnFortuneWhellControllerStopRotationComplete = {
      this, &PopUp_ToysRoom::OnFortuneWhellControllerStopRotationComplete};
  wheel.OnFortuneWhellControllerWinIcoHideComplete = {
      this, &PopUp_ToysRoom::OnFortuneWhellControllerWinIcoHideComplete};
  script_Button->OnButtonsMainAction = {this, &PopUp_ToysRoom::OnButtonTap};
}

void PopUp_ToysRoom::OnShowStart() {
  script_Button->Init(*scritp_TouchableObjectController);
  script_WhellController->Init();
}

void PopUp_ToysRoom::OnShowComplete() {
  PopUp_Controller::OnShowComplete();
  // Only now, with the pop-up in place, does the wheel turn. Its start report then brings in the
  // button.
  script_WhellController->StartRotation();
}

void PopUp_ToysRoom::AddButtonEvent() {
  PopUp_Controller::AddButtonEvent();
  // The button is watched from here on, yet it stays on the unprocessed list until SetState
  // activates it.
  scritp_TouchableObjectController->AddWatchObject(script_Button->node(), script_Button.get(),
                                                   script_Button->selfTouchType);
}

void PopUp_ToysRoom::OnButtonTap(ButtonsMain&) {
  PlaySoundTap();
  switch (script_Button->ButtonState()) {
    case BUTTON_STATE::button_stop:
      // Switched off before the wheel is told to stop, so a second tap cannot stop it again. The
      // order also matters if the stop is reported at once: the report activates the button, and
      // switching it off afterwards would undo that.
      script_Button->SetState(BUTTON_STATE::button_stop, false);
      script_WhellController->StopRotation();
      break;
    case BUTTON_STATE::button_get:
      // Switched off first here as well, so the prize is taken only once.
      script_Button->SetState(BUTTON_STATE::button_get, false);
      script_WhellController->HideWinIco();
      if (auto call = OnPopUpToysRoomTouch) call(*this);
      break;
  }
}

void PopUp_ToysRoom::OnFortuneWhellControllerStartRotationComplete() { script_Button->Show(); }

void PopUp_ToysRoom::OnFortuneWhellControllerStopRotationComplete() {
  script_Button->SetState(BUTTON_STATE::button_get, true);
}

void PopUp_ToysRoom::OnFortuneWhellControllerWinIcoHideComplete() {
  script_Button->Hide();
  // Has to be set before Hide, so that the apply handler is in place when the pop-up reports that
  // it is hidden. It replaces whatever handler was there.
  OnPopUpHide = OnPopUpToysRoomApply;
  Hide();
}

void PopUp_ToysRoom::HideStartTween() {
  // Half the view plus half the background clears the top edge: (768 + 600) / 2 = 684.
  const float y = (UsefulFeatures::CameraSize().y + selfBgSprite->LocalBounds().height) / 2;
  Tween::MoveTo(node(), {.y = y})
      .Time(kSlideSeconds)
      .Ease(Ease::InSine)
      .Unscaled()
      .OnStart(this, &PopUp_ToysRoom::OnHideStart)
      .OnComplete(this, &PopUp_ToysRoom::OnHideComplete);
}

}  // namespace orlo
