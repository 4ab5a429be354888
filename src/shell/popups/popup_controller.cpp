/*
 * Runs a pop-up through the states Hidden, Waiting, Shown and Hiding. Show only marks it open and
 * books ShowStart, which stops the clock, holds back the scene's touches and starts the slide; the
 * buttons come alive when the slide is complete. Hide takes the buttons away and slides the panel
 * out, and OnHideComplete gives back what ShowStart took. The open flag and the clock are shared
 * by all pop-ups, so whoever changes one step must keep its counterpart in line.
 */
#include "shell/popups/popup_controller.h"

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/popups/popup_fade_controller.h"

namespace orlo {
namespace {

constexpr float kSlideSeconds = 0.5f;
/// From the camera.
constexpr float kDistance = 3;
constexpr float kShadeGap = 0.1f;
/// Below the view's edge.
constexpr float kHiddenMargin = 30;

}  // namespace

void PopUp_Controller::Describe(TypeBuilder<PopUp_Controller>& type) {
  type.Field("popupHideAction", &PopUp_Controller::popupHideAction)
      .Field("scritp_TouchableObjectController",
             &PopUp_Controller::scritp_TouchableObjectController)
      .Field("buttonClose", &PopUp_Controller::buttonClose)
      .Field("selfBgSprite", &PopUp_Controller::selfBgSprite);
}

void PopUp_Controller::OnCreate() {
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
}

void PopUp_Controller::OnStart() {
  SpriteTexturesController::ChangeTexturesAllChild(node(), false);
  if (buttonClose) {
    buttonClose->node().SetActive(false);
    Bind(*buttonClose, &PopUp_Controller::OnButtonCloseClick);
  }
  // Touches are passed on to the watched objects from the start, but nothing is watched until
  // AddButtonEvent runs.
  TouchableObjectController& touch = *scritp_TouchableObjectController;
  touch.OnTouchDown = {&touch, &TouchableObjectController::SendTouchDown};
  touch.OnTouchUp = {&touch, &TouchableObjectController::SendTouchUp};
  touch.OnTouchUpOutside = {&touch, &TouchableObjectController::SendTouchUpOutside};

  if (popupHideAction == POPUP_HIDE_ACTION::SetInactive) {
    node().SetActive(false);
  } else {
    Show();
  }
  Init();
}

void PopUp_Controller::OnUpdate() {
  if (Input::WentDown(Key::Escape) || Input::WentDown(Key::Menu)) OnBackKey();
}

void PopUp_Controller::OnDestroy() {
  // A hidden pop-up must leave the clock and the flag alone, since another one may be open at that
  // moment.
  if (state_ != State::Hidden) ResumeGame();
}

void PopUp_Controller::Show() {
  // Set already here and not in ShowStart, so that a second request during the delay is turned
  // away.
  isPopUpOpen = true;
  state_ = State::Waiting;
  node().SetActive(true);
  // Calling Show twice during the delay restarts it and still leads to one ShowStart.
  CancelCalls("ShowStart");
  CallAfter("ShowStart", showDelay, &PopUp_Controller::ShowStart);
}

void PopUp_Controller::ShowStart() {
  state_ = State::Shown;
  node().SetActive(true);
  // A waiting controller would never see the finger leave what it holds now.
  SceneTouch().CancelTouches();
  SceneTouch().SetIsWait(true);
  OnPopUpHide = nullptr;
  Clock::SetScale(0);
  PlaySoundShow();

  // This is where the slide ends: MoveFrom starts out of view and comes to rest at the node's
  // present place, so the position has to be set before the tween.
  node().SetPosition(Camera::Main()->node().Position() + Vec3(0, 0, kDistance));
  PopUp_FadeController::instance->FadeIn(node().Position().z + kShadeGap);
  AudioController::Instance().FadeLoopAudio(AUDIO_TYPE::sound, FADE_TYPE::fadeOut, kSlideSeconds);
  ShowStartTween();
}

void PopUp_Controller::PlaySoundShow() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::PopUp_Show, {.delay = showDelay});
}

void PopUp_Controller::ShowStartTween() {
  // Unscaled, because ShowStart has set the clock's scale to 0 and a scaled tween would stand
  // still.
  Tween::MoveFrom(node(), {.y = OffscreenY()})
      .Time(kSlideSeconds)
      .Ease(Ease::OutBack)
      .Unscaled()
      .OnStart(this, &PopUp_Controller::OnShowStart)
      .OnUpdate(this, &PopUp_Controller::OnShowUpdate)
      .OnComplete(this, &PopUp_Controller::OnShowComplete);
}

void PopUp_Controller::OnShowComplete() {
  AddButtonEvent();
  OnPopUpShow(*this);
}

void PopUp_Controller::AddButtonEvent() {
  scritp_TouchableObjectController->OnTouchDownOutside = {this,
                                                          &PopUp_Controller::OnTouchDownOutside};
}

void PopUp_Controller::OnTouchDownOutside() {
  const Vec2 point = Camera::Main()->ScreenToWorld(scritp_TouchableObjectController->GetTouchPos());
  // The touch may have missed the buttons and still lie on the panel; only one beyond the panel's
  // bounds hides the pop-up.
  if (!selfBgSprite->WorldBounds().Contains(point)) TouchOutsideHide();
}

void PopUp_Controller::OnButtonCloseClick() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Close);
  Hide();
}

void PopUp_Controller::Hide() {
  if (state_ == State::Hidden || state_ == State::Hiding) return;
  // Read before the state is overwritten. A pop-up that was still waiting has neither darkened the
  // scene nor moved, so it skips the fade and the slide.
  const bool hasAppeared = state_ == State::Shown;
  state_ = State::Hiding;
  CancelCalls("ShowStart");
  // A slide-in still under way would pull against the slide-out, and its completion would make the
  // buttons live again.
  Tween::Stop(node(), TweenKind::Move);

  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Close);
  RemoveButtonEvent();
  if (!hasAppeared) {
    OnPopUpHide = nullptr;  // It is still that of the show before.
    return OnHideComplete();
  }
  PopUp_FadeController::instance->FadeOut();
  AudioController::Instance().FadeLoopAudio(AUDIO_TYPE::sound, FADE_TYPE::fadeIn, kSlideSeconds);
  HideStartTween();
}

void PopUp_Controller::RemoveButtonEvent() {
  scritp_TouchableObjectController->CancelTouches();
  scritp_TouchableObjectController->RemoveAllWatchObject();
  scritp_TouchableObjectController->OnTouchDownOutside = nullptr;
}

void PopUp_Controller::HideStartTween() {
  Tween::MoveTo(node(), {.y = -OffscreenY() - kHiddenMargin})
      .Time(kSlideSeconds)
      .Ease(Ease::InBack)
      .Unscaled()
      .OnStart(this, &PopUp_Controller::OnHideStart)
      .OnComplete(this, &PopUp_Controller::OnHideComplete);
}

void PopUp_Controller::OnHideComplete() {
  // The flag has to be down before the handler runs, or the holder would refuse to open the next
  // pop-up from it.
  ResumeGame();
  OnPopUpHide(*this);
  SceneTouch().SetIsWait(false);
  if (popupHideAction == POPUP_HIDE_ACTION::SetInactive) {
    node().SetActive(false);
  } else {
    Destroy(node());
  }
}

void PopUp_Controller::Watch(std::initializer_list<Ref<ButtonsMain>> buttons) {
  for (const Ref<ButtonsMain>& button : buttons) {
    scritp_TouchableObjectController->AddWatchObject(*button);
  }
}

void PopUp_Controller::PlaySoundTap() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Tap);
}

TouchableObjectController& PopUp_Controller::SceneTouch() const {
  return *Script_GamesMainTouchableController->script_TouchableObjectController;
}

float PopUp_Controller::OffscreenY() const {
  // Half the view plus half the panel: with a view 600 high and a panel of 400 this is 500, which
  // puts the panel's lower edge at 300, the top of the view. The way out ends at -530.
  return (UsefulFeatures::CameraSize().y + selfBgSprite->LocalBounds().height) / 2;
}

void PopUp_Controller::ResumeGame() {
  state_ = State::Hidden;
  isPopUpOpen = false;
  Clock::SetScale(1);
}

}  // namespace orlo
