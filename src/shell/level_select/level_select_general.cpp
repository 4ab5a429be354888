/*
 * Runs the level list: it builds a button for each level, keeps the list and its scroll bar at the
 * same place, and leaves for a level or the main menu. The content's x holds the scroll position;
 * the bar shows it as a share from 0 to 1, and a move of the bar is turned back into an x. Both
 * ways out pass through `Leave`, which cuts off input before the fade, and the next scene is
 * loaded only when the fade has ended.
 */
#include "shell/level_select/level_select_general.h"

#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade_controller.h"
#include "framework/core/useful_features.h"
#include "levels/common/games_config.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/loading/loading_general.h"
#include "shell/menu_music.h"
#include "shell/popups/popup_main_container.h"
#include "shell/popups/popup_rate_app.h"

namespace orlo {
namespace {

/// Between the view's edges and the ends of the list.
constexpr float kListMargin = 50;
/// A gesture that has scrolled further is no tap.
constexpr float kLongestTap = 10;

}  // namespace

using Self = LevelSelect_General;

void LevelSelect_General::Describe(TypeBuilder<LevelSelect_General>& type) {
  type.Base<GamesMainTouchableController>()
      .Field("script_ScrollController", &Self::script_ScrollController)
      .Field("script_UIScrollBarController", &Self::script_UIScrollBarController)
      .Field("prefab_GameButton", &Self::prefab_GameButton)
      .Field("script_PopUpMainContainer", &Self::script_PopUpMainContainer)
      .Field("buttonBack", &Self::buttonBack);
}

void LevelSelect_General::OnStart() {
  GamesMainTouchableController::OnStart();
  // This reaches what the scene holds now; the level buttons are created below and swap their own
  // pictures.
  SpriteTexturesController::ChangeAllSpriteRenderTexturesInScene();
  WatchScrollBar();
  script_TouchableObjectController->AddWatchObject(*buttonBack);
  buttonBack->OnButtonsMainAction = {this, [this](ButtonsMain&) { OnEscapeClick(); }};
  CameraFadeController::CameraFadeOut({this, &Self::OnFadeOutComplete});

  CreateScrollItem();
  SetBarFromList();
  CallAfter("PlayBgMusic", kMenuMusicDelay, &Self::PlayBgMusic);
  // Comes after `CreateScrollItem`, since it searches the items made there; if none is the last
  // level, the list stays where it is.
  SetScrollToLevelPosition();
}

void LevelSelect_General::WatchScrollBar() {
  UIScrollBarController& bar = *script_UIScrollBarController;
  TouchableObjectController& touch = *script_TouchableObjectController;
  touch.AddWatchObject(bar.node(), &bar, touchType::touchTestBy_SpriteRender);
  touch.AddWatchObject(bar.script_Slider->node(), bar.script_Slider.get(),
                       touchType::touchTestBy_SpriteRender, true);
  bar.OnScrollUpdatePos = {this, &Self::SetListFromBar};
  bar.OnSliderGrabbed = {this, &Self::OnSliderGrabbed};
}

void LevelSelect_General::CreateScrollItem() {
  const Vec2 size = prefab_GameButton->script_SpriteRenderControllier->Size();
  const float width = UsefulFeatures::CameraSize().x;
  UIScrollController& list = *script_ScrollController;
  list.SetRectScrollConteiner(Rect::Around({}, {width - 2 * kListMargin, size.y}));
  list.SetRectScrollTouch(Rect::Around({}, {width, size.y}));
  list.AddItems(static_cast<int>(GAME_LIST::COUNT), size);
  list.OnUIScrollEvent = {this, [this](UIScrollController::UISCROLL_EVENT event) {
                            if (event == decltype(event)::scrollUpdate) SetBarFromList();
                          }};

  int level = 0;
  for (const Ref<UIScrollItem>& item : list.GetItemsList()) {
    LevelSelect_GameButton& button = Instantiate(*prefab_GameButton);
    item->SetChildObj(button.node());
    item->ChildComponent = button;
    // The levels are numbered from 0 to just below `COUNT`, so an item's place in the list is its
    // level.
    button.SetSelfGameType(static_cast<GAME_LIST>(level++));
    button.OnGameButtonClick = {this, &Self::OnGameButtonClick};
    script_TouchableObjectController->AddWatchObject(button);
  }
}

void LevelSelect_General::SetScrollToLevelPosition() {
  const GAME_LIST last = GamesConfig::GetPlayLastLevel();
  for (const Ref<UIScrollItem>& item : script_ScrollController->GetItemsList()) {
    const auto* button = item->ChildComponent.As<LevelSelect_GameButton>();
    if (button->SelfGameType() != last) continue;
    const float start = script_ScrollController->RectScrollConteiner().x;
    // The content's x that would bring the button to the middle, at 0: with the content at -450
    // and the button at 250 it is -700. The clamp keeps the list's ends from being pulled into the
    // view: a button at -200 would ask for -250, and is held at a start of -450.
    const float centred = Content().Position().x - button->node().Position().x;
    Content().SetX(std::clamp(centred, start - ScrollRange(), start));
    return SetBarFromList();
  }
}

void LevelSelect_General::PlayBgMusic() {
  CrossFadeMusic(MUSIC_TYPE::MAIN_MENU, MUSIC_TYPE::LEVEL_SELECT);
}

void LevelSelect_General::OnFadeOutComplete() {
  const GAME_LIST previous = Loading_General::prevLoadingScene;
  if (previous == GAME_LIST::NONE || previous == GAME_LIST::MainMenu) return;
  if (PopUp_RateApp::IsRateNow()) script_PopUpMainContainer->Rate();
}

float LevelSelect_General::ScrollRange() const {
  const UIScrollController& list = *script_ScrollController;
  return list.UIScrollView->ScrollViewSize.width - list.RectScrollConteiner().width;
}

void LevelSelect_General::SetBarFromList() {
  // A content at -850 with a start of -450 has scrolled 400, which in a range of 1600 puts the bar
  // at 0.25. The range is a divisor, so the list must be wider than its view.
  const float scrolled = script_ScrollController->RectScrollConteiner().x - Content().Position().x;
  script_UIScrollBarController->SetPosition(Clamp01(scrolled / ScrollRange()));
}

void LevelSelect_General::SetListFromBar(float percent) {
  // The inverse of `SetBarFromList`: 0.25 of 1600, taken from a start of -450, is -850 again.
  Content().SetX(script_ScrollController->RectScrollConteiner().x - ScrollRange() * percent);
}

void LevelSelect_General::OnSliderGrabbed() {
  // A list that still glides would go on moving the bar under the finger, through its scroll
  // events.
  script_ScrollController->IsScrolling = false;
  script_TouchableObjectController->AddMovingObjectToList(
      script_UIScrollBarController->script_Slider->node());
}

Vec3 LevelSelect_General::OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) {
  UIScrollBarController& bar = *script_UIScrollBarController;
  const bool isSlider = obj.SelfObj.get() == &bar.script_Slider->node();
  return isSlider ? bar.OnSliderMoveObjectToPosition(newPos) : newPos;
}

void LevelSelect_General::OnGameButtonClick(LevelSelect_GameButton& button) {
  // A scroll may end on a button, so the gesture must not have moved the list by more than 10.
  if (script_ScrollController->ScrollDistance() > kLongestTap || IsSceneFadingIn()) return;
  // Set before leaving, because the loading screen reads its target from here when it starts.
  Loading_General::loadingScene = button.SelfGameType();
  Leave({this, &Self::OnSelectGameComplete});
  AudioController::Instance().FadeOutAll();
}

void LevelSelect_General::OnEscapeClick() {
  if (!IsSceneFadingIn()) Leave({this, &Self::OnButtonBackClickComplete});
}

void LevelSelect_General::Leave(Callback<> onBlack) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Button_Back);
  // With nothing watched any more, no second press on a button can start another leave during the
  // fade.
  script_TouchableObjectController->RemoveAllWatchObject();
  script_ScrollController->IsScrollEnable = false;
  CameraFadeController::CameraFadeIn(std::move(onBlack));
}

void LevelSelect_General::OnSelectGameComplete() { Scenes::Load("Loading"); }

void LevelSelect_General::OnButtonBackClickComplete() {
  Scenes::Load(GamesConfig::GetStringByGameList(GAME_LIST::MainMenu));
}

}  // namespace orlo
