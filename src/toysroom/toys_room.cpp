/*
 * Runs the toys room from opening to exit. At start it wires the callbacks, picks the next prize,
 * sets up buttons, box and cabinet, and fades the camera in; the star flights begin when that fade
 * calls StartScene. Button taps pass through the buttons controller to the room, which either
 * leaves the scene or puts a star into the box. When the box reports that its prize was received,
 * the room gives it to the cabinet and picks the next one.
 */
#include "toysroom/toys_room.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade_controller.h"
#include "framework/core/useful_features.h"
#include "levels/common/games_config.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/loading/loading_general.h"
#include "toysroom/box.h"
#include "toysroom/cabinet.h"
#include "toysroom/star_button.h"
#include "toysroom/toys.h"
#include "toysroom/train.h"

namespace orlo {
namespace {

using BUTTON_TYPE = ToysRoom_Buttons::BUTTON_TYPE;
using BUTTON_STATUS = ToysRoom_Buttons::BUTTON_STATUS;

constexpr float kButtonShowSeconds = 0.75f;

AudioController& Sound() { return AudioController::Instance(); }

// True while the opening fade should still be running; leaving the room is refused until then.
bool IsRoomOpening() { return Clock::SinceSceneLoad() < CameraFadeController::timeCameraFade; }

}  // namespace

// A button.

void ToysRoom_Buttons::Describe(TypeBuilder<ToysRoom_Buttons>& type) {
  type.Base<ButtonsMain>()
      .Field("buttonType", &ToysRoom_Buttons::buttonType)
      .Field("script_objectSizeGetter", &ToysRoom_Buttons::script_objectSizeGetter)
      .Method("OnShowComplete", &ToysRoom_Buttons::OnShowComplete);
}

void ToysRoom_Buttons::Init() {
  // The star button is left out because it adds itself once its flying stars have landed.
  if (buttonType != BUTTON_TYPE::star) {
    GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType);
  }
  buttonStatus = BUTTON_STATUS::show;
  showPos = hidePos = node().Position();
  // Just beyond the top edge: with a view 800 high and a button 100 high, y is 450.
  hidePos.y = UsefulFeatures::CameraSize().y / 2 + script_objectSizeGetter->ObjectRect().height / 2;
  if (!GetButtonShow()) {
    node().SetPosition(hidePos);
    buttonStatus = BUTTON_STATUS::hide;
  }
}

// The status stays `hide` until the slide ends, since only OnShowComplete changes it.
void ToysRoom_Buttons::Show() {
  Tween::MoveTo(node(), {.y = showPos.y})
      .Time(kButtonShowSeconds)
      .Ease(Ease::OutSine)
      .OnComplete(this, &ToysRoom_Buttons::OnShowComplete);
}

void ToysRoom_Buttons::OnShowComplete() { buttonStatus = BUTTON_STATUS::show; }

void ToysRoom_Buttons_Play::Describe(TypeBuilder<ToysRoom_Buttons_Play>& type) {
  type.Base<ToysRoom_Buttons>();
}

// Replaces the base method, so it has to set the status itself before it starts the animation.
void ToysRoom_Buttons_Play::OnShowComplete() {
  buttonStatus = BUTTON_STATUS::show;
  IsAnimation = true;
  PlayStartAnim();
}

// With an empty pool the button waits above the screen until the first received prize brings it
// down.
bool ToysRoom_Buttons_Play::GetButtonShow() { return *GamesConfig::ToysRoomPoolCount != 0; }

void ToysRoom_Buttons_Skin::Describe(TypeBuilder<ToysRoom_Buttons_Skin>& type) {
  type.Base<ToysRoom_Buttons>();
}

// Same condition as the play button, but receiving a prize does not slide this one in.
bool ToysRoom_Buttons_Skin::GetButtonShow() { return *GamesConfig::ToysRoomPoolCount != 0; }

// The buttons.

void ToysRoom_ButtonsController::Describe(TypeBuilder<ToysRoom_ButtonsController>& type) {
  type.Field("list_Buttons", &ToysRoom_ButtonsController::list_Buttons);
}

void ToysRoom_ButtonsController::Init() {
  for (std::size_t i = 0; i < list_Buttons.size(); ++i) {
    ToysRoom_Buttons& button = *list_Buttons[i];
    button.OnButtonsMainAction = {this, &ToysRoom_ButtonsController::OnButtonsMainAction};
    button.Init();
  }
}

// Narrows the general button callback to the room's own type; a button of another type is dropped
// without a call.
void ToysRoom_ButtonsController::OnButtonsMainAction(ButtonsMain& self) {
  auto* button = dynamic_cast<ToysRoom_Buttons*>(&self);
  if (auto call = OnButtonsControllerButtonTap; call && button) call(*button);
}

void ToysRoom_ButtonsController::StartScene() {
  for (std::size_t i = 0; i < list_Buttons.size(); ++i) list_Buttons[i]->StartScene();
}

// Gives the first match, or null when the scene has no such button, so callers check the result.
ToysRoom_Buttons* ToysRoom_ButtonsController::GetButtonByType(BUTTON_TYPE buttonType) {
  for (const Ref<ToysRoom_Buttons>& button : list_Buttons) {
    if (button && button->buttonType == buttonType) return button.get();
  }
  return nullptr;
}

void ToysRoom_ButtonsController::StarDecrease() {
  if (auto* star = dynamic_cast<ToysRoom_Buttons_Star*>(GetButtonByType(BUTTON_TYPE::star))) {
    star->StarDecrease();
  }
}

// The room.

void ToysRoom_General::Describe(TypeBuilder<ToysRoom_General>& type) {
  type.Base<GamesMainTouchableController>()
      .Field("script_ButtonsController", &ToysRoom_General::script_ButtonsController)
      .Field("script_BoxController", &ToysRoom_General::script_BoxController)
      .Field("script_CabinetController", &ToysRoom_General::script_CabinetController)
      .Field("script_TransportController", &ToysRoom_General::script_TransportController)
      .Field("receiveToyPositionTransform", &ToysRoom_General::receiveToyPositionTransform)
      .Method("StartScene", &ToysRoom_General::StartScene)
      .Method("OnChangeSceneComplete", &ToysRoom_General::OnChangeSceneComplete);
}

// Null when the current touch controller belongs to another kind of scene.
ToysRoom_General* ToysRoom_General::Instance() {
  return dynamic_cast<ToysRoom_General*>(GamesMainTouchableController::instance.get());
}

// Objects made after OnStart need their own call, as the flying stars do, because the pass over
// the room reaches only what exists then. Inactive skeletons are included so that they have the
// right texture when they are shown later.
void ToysRoom_General::Dress(Node& made) {
  SpriteTexturesController::ChangeAllSpriteRenderTexture(made);
  for (Skeleton* skeleton : made.GetAllBelow<Skeleton>(Inactive::Include)) {
    SpriteTexturesController::ChangeSkeletonTexture(skeleton);
  }
}

void ToysRoom_General::OnStart() {
  GamesMainTouchableController::OnStart();
  Sound().SetSxfAllow(true, 0);
  Sound().SetVoiceAllow(true, 0);
  script_ButtonsController->OnButtonsControllerButtonTap = {
      this, &ToysRoom_General::OnButtonsControllerButtonTap};
  script_BoxController->OnBoxControllerToysRecive = {this,
                                                     &ToysRoom_General::OnBoxControllerToysRecive};
  // Picked before the box is set up, so a prize is already waiting whenever the box reports one
  // received.
  InitOpenToy();
  script_ButtonsController->Init();
  script_BoxController->Init();
  script_CabinetController->Init();
  // Runs after the three Init calls, so whatever they have added below the room's node is covered
  // too.
  Dress(node());

  Sound().PlayMusic(MUSIC_TYPE::TOYS_ROOM);
  // Silenced first, so that the fade-in rises from zero.
  Sound().SetVolume(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, MUSIC_TYPE::ALL, 0);
  Sound().FadeAudioByType(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, MUSIC_TYPE::ALL,
                          AudioController::FADE_TYPE::fadeIn);
  // The method is found by its name, so the string must match the one registered in Describe.
  CameraFadeController::CameraFadeOut(0, &node(), "StartScene");
}

void ToysRoom_General::StartScene() { script_ButtonsController->StartScene(); }

void ToysRoom_General::OnButtonsControllerButtonTap(ToysRoom_Buttons& button) {
  switch (button.buttonType) {
    case BUTTON_TYPE::back:
    case BUTTON_TYPE::play:
      if (IsRoomOpening()) return;
      Sound().SetSxfAllow(false, 0);
      Sound().SetVoiceAllow(false, 0);
      // No further tap can arrive while the scene is closing.
      script_TouchableObjectController->RemoveAllWatchObject();
      // Only the back button chooses a destination; play leaves `loadingScene` as it was.
      if (button.buttonType == BUTTON_TYPE::back)
        Loading_General::loadingScene = GAME_LIST::SelectGame;
      ChangeScene();
      return;
    case BUTTON_TYPE::star: {
      // The cast is unchecked, so type `star` must be given only to a ToysRoom_Buttons_Star.
      auto& star = static_cast<ToysRoom_Buttons_Star&>(button);
      // Keeps StarDecrease from taking the balance below zero.
      if (star.StarsCount() == 0) {
        Log::Info("StarsCount = 0");
        return;
      }
      // A star is paid for only when the box accepts it; a refused tap leaves the balance
      // unchanged.
      if (script_BoxController->AddStar(star.collectStartPoint->Position())) {
        script_ButtonsController->StarDecrease();
      }
      // That star filled the last empty place, so the button stops animating and touches are put
      // on hold.
      if (script_BoxController->script_BoxStarController->GetEmptyStars() == 0) {
        star.IsAnimation = false;
        StartRoutine("WaitWithDelay", WaitWithDelay(Ref<ToysRoom_Buttons_Star>(&star)));
      }
      return;
    }
    case BUTTON_TYPE::skin:
      return;
  }
}

// The tick lets the handling of the current tap finish before touches are held. The button is
// checked afterwards because it may be gone by then.
Routine ToysRoom_General::WaitWithDelay(Ref<ToysRoom_Buttons_Star> buttonStar) {
  co_await Wait::NextTick();
  script_TouchableObjectController->SetIsWait(true);
  if (buttonStar) buttonStar->Release();
}

void ToysRoom_General::ChangeScene() {
  // Checked here as well, so a call that does not come from a button tap is also refused during
  // the opening.
  if (IsRoomOpening()) return;
  script_TouchableObjectController->RemoveAllWatchObject();
  Sound().FadeOutAll();
  CameraFadeController::CameraFadeIn(&node(), "OnChangeSceneComplete");
}

void ToysRoom_General::OnChangeSceneComplete() { Scenes::Load("Loading"); }

// Candies are drawn only once no toy is left to win.
void ToysRoom_General::InitOpenToy() {
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  std::vector<ToysRoom_CabinetItem_Struct*> prizes = scroll.GetCloseToys(TOY_CATEGORY::toy);
  if (prizes.empty()) prizes = scroll.GetCloseToys(TOY_CATEGORY::candy);
  // The scene is refused at load without a candy, so there is always one to draw.
  currentOpenToy = prizes[Random::Index(prizes.size())];
  Log::Info("{}", EnumName(currentOpenToy->caceType));
}

void ToysRoom_General::OnBoxControllerToysRecive() {
  if (ToysRoom_Buttons* play = script_ButtonsController->GetButtonByType(BUTTON_TYPE::play)) {
    // Only a hidden button is slid in; one already in place is left alone.
    if (play->ButtonStatus() == BUTTON_STATUS::hide) play->Show();
  }
  // The train is sent by the cabinet once the toy has been added; a candy never calls it.
  script_CabinetController->ReceiveToy(*currentOpenToy);
  // Picked only after the hand-over: in the reverse order the cabinet would receive a different
  // prize from the one chosen.
  InitOpenToy();
}

}  // namespace orlo
