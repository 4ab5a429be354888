/*
 * Runs the room: it joins the buttons, the star box and the cabinet, and turns collected stars
 * into prizes. At the start the room attaches its handlers, draws the next prize and sets up its
 * parts, and StartScene then flies the newly collected stars into the star button. A tap travels
 * from the button through the buttons controller to the room, which offers a star to the box and
 * lowers the count only if the box takes it. When the box reports a prize, the cabinet receives
 * the drawn one and the next is drawn. The star counts live in GamesConfig, and the star button
 * keeps a copy for its label.
 */
#include "toysroom/general.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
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
#include "toysroom/toys.h"
#include "toysroom/train.h"

namespace orlo {
namespace {

using BUTTON_TYPE = ToysRoom_Buttons::BUTTON_TYPE;
using BUTTON_STATUS = ToysRoom_Buttons::BUTTON_STATUS;

constexpr float kButtonShowSeconds = 0.75f;
/// The fly-in, in units a second.
constexpr float kFlyInSpeed = 600;
constexpr float kFlyInGap = 0.33f;
constexpr float kCurveSeconds = 0.85f;
constexpr float kCurveEndScale = 0.75f;
constexpr float kBumpScale = 1.05f;
constexpr float kBumpSpeed = 0.5f;

AudioController& Sound() { return AudioController::Instance(); }

// True until the opening fade has had its time. The room refuses to leave during it, so the
// closing fade does not start on top of the opening one.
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
  // The star button is left out here: it joins the watched objects in OnScaleAddOutComplete, once
  // its flying stars have landed.
  if (buttonType != BUTTON_TYPE::star) {
    GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType);
  }
  buttonStatus = BUTTON_STATUS::show;
  showPos = hidePos = node().Position();
  // Half the screen plus half the button puts it just above the top edge: with a view 768 high and
  // a button 100 high, y is 384 + 50 = 434. Only y differs from the shown place.
  hidePos.y = UsefulFeatures::CameraSize().y / 2 + script_objectSizeGetter->ObjectRect().height / 2;
  if (!GetButtonShow()) {
    node().SetPosition(hidePos);
    buttonStatus = BUTTON_STATUS::hide;
  }
}

// Moves y alone. The status stays at hide during the move and changes only in OnShowComplete.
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

void ToysRoom_Buttons_Play::OnShowComplete() {
  buttonStatus = BUTTON_STATUS::show;
  IsAnimation = true;
  PlayStartAnim();
}

// With an empty pool the button waits above the screen until OnBoxControllerToysRecive brings it
// in.
bool ToysRoom_Buttons_Play::GetButtonShow() { return *GamesConfig::ToysRoomPoolCount != 0; }

void ToysRoom_Buttons_Skin::Describe(TypeBuilder<ToysRoom_Buttons_Skin>& type) {
  type.Base<ToysRoom_Buttons>();
}

bool ToysRoom_Buttons_Skin::GetButtonShow() { return *GamesConfig::ToysRoomPoolCount != 0; }

// The buttons.

void ToysRoom_ButtonsController::Describe(TypeBuilder<ToysRoom_ButtonsController>& type) {
  type.Field("list_Buttons", &ToysRoom_ButtonsController::list_Buttons);
}

void ToysRoom_ButtonsController::Init() {
  for (std::size_t i = 0; i < list_Buttons.size(); ++i) {
    ToysRoom_Buttons& button = *list_Buttons[i];
    // Attached before Init, so the button has its handler by the time it can be tapped.
    button.OnButtonsMainAction = {this, &ToysRoom_ButtonsController::OnButtonsMainAction};
    button.Init();
  }
}

void ToysRoom_ButtonsController::OnButtonsMainAction(ButtonsMain& self) {
  auto* button = dynamic_cast<ToysRoom_Buttons*>(&self);
  // The handler is copied before the call, so it may replace or clear the member while it runs. A
  // sender that is no room button is dropped.
  if (auto call = OnButtonsControllerButtonTap; call && button) call(*button);
}

void ToysRoom_ButtonsController::StartScene() {
  for (std::size_t i = 0; i < list_Buttons.size(); ++i) list_Buttons[i]->StartScene();
}

// Gives the first button of the type, or null when the list has none, so callers have to check.
ToysRoom_Buttons* ToysRoom_ButtonsController::GetButtonByType(BUTTON_TYPE buttonType) {
  for (const Ref<ToysRoom_Buttons>& button : list_Buttons) {
    if (button && button->buttonType == buttonType) return button.get();
  }
  return nullptr;
}

void ToysRoom_ButtonsController::StarDecrease() {
  // The cast passes a null on, so a room without a star button simply does nothing.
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

// Null while the current touch controller is not this room, since the cast then fails.
ToysRoom_General* ToysRoom_General::Instance() {
  return dynamic_cast<ToysRoom_General*>(GamesMainTouchableController::instance.get());
}

// Anything instantiated after OnStart has to be passed through here by its maker, as the flying
// stars are; the call in OnStart reaches only what is below the room at that time.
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
  // The handlers go in before the Init calls below, so that nothing the parts report during their
  // setup is lost.
  script_ButtonsController->OnButtonsControllerButtonTap = {
      this, &ToysRoom_General::OnButtonsControllerButtonTap};
  script_BoxController->OnBoxControllerToysRecive = {this,
                                                     &ToysRoom_General::OnBoxControllerToysRecive};
  InitOpenToy();
  script_ButtonsController->Init();
  script_BoxController->Init();
  script_CabinetController->Init();
  // Comes after the three Init calls so that nodes they may have added below the room are dressed
  // too.
  Dress(node());

  Sound().PlayMusic(MUSIC_TYPE::TOYS_ROOM);
  // The music starts silent and is then faded in; without the zero volume it would be heard at
  // full strength first.
  Sound().SetVolume(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, MUSIC_TYPE::ALL, 0);
  Sound().FadeAudioByType(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, MUSIC_TYPE::ALL,
                          AudioController::FADE_TYPE::fadeIn);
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
      // From here on no further tap gets through, so the change of scene cannot be asked for
      // twice.
      script_TouchableObjectController->RemoveAllWatchObject();
      // Only the back button names where to go next; play leaves loadingScene as it stands.
      if (button.buttonType == BUTTON_TYPE::back)
        Loading_General::loadingScene = GAME_LIST::SelectGame;
      ChangeScene();
      return;
    case BUTTON_TYPE::star: {
      auto& star = static_cast<ToysRoom_Buttons_Star&>(button);
      // Keeps the count from going below zero, as StarDecrease does not check it.
      if (star.StarsCount() == 0) {
        Log::Info("StarsCount = 0");
        return;
      }
      // The box may refuse a star. The count drops only when it was taken, so a refused tap costs
      // nothing.
      if (script_BoxController->AddStar(star.collectStartPoint->Position())) {
        script_ButtonsController->StarDecrease();
      }
      // The last free place has been filled: the button stops its animation and the rest is left
      // to the next tick.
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

// Waits a tick so that the tap being handled now can finish before touches are put on hold and the
// button is released. The button is held as a Ref because it may be gone by then.
Routine ToysRoom_General::WaitWithDelay(Ref<ToysRoom_Buttons_Star> buttonStar) {
  co_await Wait::NextTick();
  script_TouchableObjectController->SetIsWait(true);
  if (buttonStar) buttonStar->Release();
}

// Touches are cut off first, then sound and picture fade together. The scene is loaded by
// OnChangeSceneComplete, which the camera fade calls by its described name.
void ToysRoom_General::ChangeScene() {
  if (IsRoomOpening()) return;
  script_TouchableObjectController->RemoveAllWatchObject();
  Sound().FadeOutAll();
  CameraFadeController::CameraFadeIn(&node(), "OnChangeSceneComplete");
}

void ToysRoom_General::OnChangeSceneComplete() { Scenes::Load("Loading"); }

void ToysRoom_General::InitOpenToy() {
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  // Toys come first; candies are drawn only when no closed toy is left. With three closed toys the
  // index is 0, 1 or 2.
  std::vector<ToysRoom_CabinetItem_Struct*> prizes = scroll.GetCloseToys(TOY_CATEGORY::toy);
  if (prizes.empty()) prizes = scroll.GetCloseToys(TOY_CATEGORY::candy);
  // The scene is refused at load without a candy, so there is always one to draw.
  currentOpenToy = prizes[Random::Index(prizes.size())];
  Log::Info("{}", EnumName(currentOpenToy->caceType));
}

void ToysRoom_General::OnBoxControllerToysRecive() {
  if (ToysRoom_Buttons* play = script_ButtonsController->GetButtonByType(BUTTON_TYPE::play)) {
    // Only a button still waiting off screen is brought in; one already shown keeps its place and
    // animation.
    if (play->ButtonStatus() == BUTTON_STATUS::hide) play->Show();
  }
  // The train is sent by the cabinet once the toy has been added; a candy never calls it.
  script_CabinetController->ReceiveToy(*currentOpenToy);
  // Has to follow ReceiveToy, because it overwrites currentOpenToy, the prize just handed over.
  InitOpenToy();
}

// A flying star.

void ToysRoom_StarCollect::Describe(TypeBuilder<ToysRoom_StarCollect>& type) {
  type.Field("spriteStar", &ToysRoom_StarCollect::spriteStar)
      .Field("particleSystem", &ToysRoom_StarCollect::particleSystem)
      .Field("curvePath", &ToysRoom_StarCollect::curvePath)
      .Field("isPlayFinalSound", &ToysRoom_StarCollect::isPlayFinalSound)
      .Method("OnShowStart", &ToysRoom_StarCollect::OnShowStart)
      .Method("OnShowComplete", &ToysRoom_StarCollect::OnShowComplete);
}

// Flies in from beyond the left edge to _to. The flight time follows from the distance, so 900
// units at 600 a second take 1.5 seconds. The turn grows with the distance as well, so that near
// and far stars spin at the same rate.
void ToysRoom_StarCollect::Show(Vec3 _to, float delay) {
  // Half the view plus half the star hides it fully: a view 1024 wide and a star 60 wide give x =
  // -542. The height is random, and z is already that of the target.
  const Vec3 from{-UsefulFeatures::CameraSize().x / 2 - spriteStar->WorldBounds().width / 2,
                  static_cast<float>(Random::Int(-50, 49)), _to.z};
  node().SetPosition(from);
  const float d = glm::distance(Vec2(from), Vec2(_to));
  const float t = d / kFlyInSpeed;
  Rotate(delay, t, d);
  Tween::Value(node(), from.x, _to.x)
      .Delay(delay)
      .Time(t)
      .OnUpdate(this, &ToysRoom_StarCollect::OnShowUpdateX);
  // Height has its own tween with a slow start, which bends the path: the star rises or falls
  // mostly near the end. Both tweens share delay and time, so the completion hangs on this one
  // alone and runs once.
  Tween::Value(node(), from.y, _to.y)
      .Delay(delay)
      .Time(t)
      .Ease(Ease::InCirc)
      .OnUpdate(this, &ToysRoom_StarCollect::OnShowUpdateY)
      .OnComplete(this, &ToysRoom_StarCollect::OnShowComplete);
}

// Follows a curve in a fixed time, whatever its length; the length only sets how far the star
// turns. Unlike the straight flight, this one plays a sound at its start.
void ToysRoom_StarCollect::Show(BezierCurve& _path) {
  curvePath = &_path;
  const float length = _path.Length();
  // Places the star on the beginning of the curve now, so it is not seen elsewhere before the
  // first tween update.
  OnShowPathUpdate(0);
  Rotate(0, kCurveSeconds, length);
  Tween::Value(node(), 0, 1)
      .Time(kCurveSeconds)
      .Ease(Ease::OutSine)
      .OnStart(this, &ToysRoom_StarCollect::OnShowStart)
      .OnUpdate(this, &ToysRoom_StarCollect::OnShowPathUpdate)
      .OnComplete(this, &ToysRoom_StarCollect::OnShowComplete);
}

void ToysRoom_StarCollect::Rotate(float delay, float time, float angle) {
  if (particleSystem) particleSystem->Play();
  const float turn = static_cast<float>(UsefulFeatures::GetSign()) * angle;
  Tween::RotateBy(spriteStar->node(), {.z = turn}).Delay(delay).Time(time);
}

// Changes x and keeps the y it finds, as OnShowUpdateY does the other way round. The two tweens
// can so drive one node without undoing each other.
void ToysRoom_StarCollect::OnShowUpdateX(float x) {
  const Vec3 at = node().Position();
  node().SetPosition({x, at.y, at.z});
}

void ToysRoom_StarCollect::OnShowUpdateY(float y) {
  const Vec3 at = node().Position();
  node().SetPosition({at.x, y, at.z});
}

void ToysRoom_StarCollect::OnShowPathUpdate(float val) {
  if (curvePath) node().SetPosition(curvePath->PointAt(val));
  // Shrinks along the way: 1 at the start, 0.875 halfway and 0.75 at the end.
  const float scale = 1 - (1 - kCurveEndScale) * val;
  spriteStar->node().SetLocalScale(Vec3(scale));
}

void ToysRoom_StarCollect::OnShowStart() {
  Sound().PlaySoundEffect(SOUND_TYPE::ToysRoom_StarEffect);
}

void ToysRoom_StarCollect::OnShowComplete() {
  // Called while the star still exists, since the receiver compares its address to strike it from
  // a list.
  if (auto call = OnStarCollectShowComplete) call(*this);
  // The particles are cut loose so that they are not destroyed with the star. With looping off
  // they run out by themselves.
  if (particleSystem) {
    particleSystem->node().SetParent(nullptr);
    particleSystem->loops = false;
  }
  Destroy(node());
  if (isPlayFinalSound) Sound().PlaySoundEffect(SOUND_TYPE::ToysRoom_StarAdd);
}

// The star button.

void ToysRoom_Buttons_Star::Describe(TypeBuilder<ToysRoom_Buttons_Star>& type) {
  type.Base<ToysRoom_Buttons>()
      .Field("prefab_StarCollect", &ToysRoom_Buttons_Star::prefab_StarCollect)
      .Field("textMesh", &ToysRoom_Buttons_Star::textMesh)
      .Field("collectStartPoint", &ToysRoom_Buttons_Star::collectStartPoint)
      .Method("OnScaleAddComplete", &ToysRoom_Buttons_Star::OnScaleAddComplete)
      .Method("OnScaleAddOutComplete", &ToysRoom_Buttons_Star::OnScaleAddOutComplete);
}

void ToysRoom_Buttons_Star::Init() {
  ToysRoom_Buttons::Init();
  starsCount = *GamesConfig::ToysRoomStarsCount;
  OnCountUpdate();
}

void ToysRoom_Buttons_Star::StartScene() {
  const int count = *GamesConfig::ToysRoomStarsCollectCount;
  // With nothing to fly in, go straight to the step that makes the button tappable.
  if (count == 0) return OnScaleAddOutComplete();
  for (int i = 0; i < count; ++i) {
    auto& star = Instantiate(*prefab_StarCollect);
    ToysRoom_General::Dress(star.node());
    star.OnStarCollectShowComplete = {this, &ToysRoom_Buttons_Star::OnStarCollectShowComplete};
    star.Show(collectStartPoint->Position(), kFlyInGap * static_cast<float>(i));
    list_StarCollect.emplace_back(&star);
  }
  *GamesConfig::ToysRoomStarsCount += count;
  *GamesConfig::ToysRoomStarsCollectCount = 0;
}

void ToysRoom_Buttons_Star::OnStarCollectShowComplete(ToysRoom_StarCollect& star) {
  // Stars already gone are struck out too; one left in the list would keep the button from ever
  // being enabled.
  std::erase_if(list_StarCollect, [&](const Ref<ToysRoom_StarCollect>& each) {
    return !each || each.get() == &star;
  });
  AddStar();
}

void ToysRoom_Buttons_Star::AddStar() {
  ++starsCount;
  OnCountUpdate();
  Tween::Stop(node());
  // Measured from the present size, so a star landing during a bump adds to it: 1.05 grows to
  // 1.1025.
  const float to = kBumpScale * node().LocalScale().x;
  Tween::ScaleTo(node(), {.x = to, .y = to})
      .Speed(kBumpSpeed)
      .Ease(Ease::InSine)
      .OnComplete(this, &ToysRoom_Buttons_Star::OnScaleAddComplete);
}

void ToysRoom_Buttons_Star::OnScaleAddComplete() {
  // Goes back to exactly 1, not by a factor, so growth from overlapping bumps does not remain.
  Tween::ScaleTo(node(), {.x = 1, .y = 1})
      .Speed(kBumpSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &ToysRoom_Buttons_Star::OnScaleAddOutComplete);
}

void ToysRoom_Buttons_Star::OnScaleAddOutComplete() {
  // This step follows the bumps, but while other stars are in the air it does nothing. The button
  // takes taps only after the last landing, when starsCount has caught up with the saved total.
  if (!list_StarCollect.empty()) return;
  GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType);
  IsAnimation = true;
  PlayStartAnim();
}

// Writes the label's count over the saved one, so it must not run while stars are still flying in,
// or those not yet landed would be lost from the total. The count must be above zero.
void ToysRoom_Buttons_Star::StarDecrease() {
  --starsCount;
  *GamesConfig::ToysRoomStarsCount = starsCount;
  if (*GamesConfig::ToysRoomStarsCount == 0) IsAnimation = false;
  OnCountUpdate();
}

void ToysRoom_Buttons_Star::OnCountUpdate() {
  if (textMesh) textMesh->text = std::to_string(starsCount);
}

}  // namespace orlo
