#include "levels/level05/general.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/ui_scroll_controller.h"
#include "framework/input/ui_scroll_item.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/games_config.h"
#include "levels/common/task_manager.h"
#include "levels/level05/breakings.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/doors.h"
#include "levels/level05/robot.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Self = Level_05_General;
using Hero = BoyController::ANIMATION_TYPE;

constexpr float kStripAwayY = -90;
constexpr float kStripAwaySeconds = 1;
constexpr float kStripDelay = 1;
/// The parts' bench rises from below the view the first time that it is shown, ahead of the strip.
constexpr float kShelfRiseDepth = 160;
constexpr float kShelfRiseSeconds = 0.6f;
constexpr float kJumpSeconds = 1;
/// The hero stands on the floor at the view's left edge, his middle this far in from it. His touch
/// area reaches about 75 behind him, and about 100 before him as he waves or cheers.
constexpr float kHeroFromViewEdge = 78;
/// From his middle to the strip's left end, clear of his touch area in every pose.
constexpr float kStripFromHero = 110;
/// Between the strip's right end and the view's right edge.
constexpr float kStripRightMargin = 12;
/// A robot whose parts are too wide for the strip rests them there smaller, in steps of this,
/// each touch box still at least `kLeastTouch` a side. A part takes its size as it is carried.
constexpr float kStripScaleStep = 0.01f;
/// Never smaller than this: a strip that still does not fit scrolls its last parts in.
constexpr float kLeastStripScale = 0.6f;
constexpr float kLeastTouch = 96;
constexpr float kGrowSeconds = 0.25f;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

void Level_05_General::Describe(TypeBuilder<Level_05_General>& type) {
  type.Base<Puzzle_RoboStationGeneral>()
      .Field("puzzleObjectJumpPos", &Self::puzzleObjectJumpPos)
      .Field("list_robotHidePos", &Self::list_robotHidePos)
      .Field("script_ControllPanel", &Self::script_ControllPanel)
      .Field("script_BreakingsController", &Self::script_BreakingsController)
      .Field("script_DoorsController", &Self::script_DoorsController)
      .Field("spriteItemsStandPanel", &Self::spriteItemsStandPanel)
      .Method("OnRobotJumpComplete", &Self::OnRobotJumpComplete);
}

Level_05_General* Level_05_General::Instance() {
  return dynamic_cast<Level_05_General*>(instance.get());
}

Level_05_Robot* Level_05_General::Robot() const {
  return dynamic_cast<Level_05_Robot*>(objectToCollect.get());
}

void Level_05_General::Init() {
  // What rides with the view is not under the level.
  SpriteTexturesController::ChangeAllSpriteRenderTexture(Camera::Main()->node());
  if (script_BoyController) {
    Node& hero = script_BoyController->node();
    const Vec3 at = hero.LocalPosition();
    hero.SetLocalPosition({-UsefulFeatures::CameraSize().x / 2 + kHeroFromViewEdge, at.y, at.z});
  }
  script_ControllPanel->OnControllPanelRoundComplete = {this, &Self::OnControllPanelRoundComplete};
  script_BreakingsController->OnBreakingsControllerHideComplete = {
      this, &Self::OnBreakingsControllerHideComplete};
}

// Assembling.

float Level_05_General::StripLeft() {
  return -UsefulFeatures::CameraSize().x / 2 + kHeroFromViewEdge + kStripFromHero;
}

float Level_05_General::StripRight() {
  return UsefulFeatures::CameraSize().x / 2 - kStripRightMargin;
}

void Level_05_General::CreateScrollItem() {
  Puzzle_RoboStationGeneral::CreateScrollItem();
  UIScrollController& strip = *script_ScrollController;
  const Rect spanned = strip.RectScrollConteiner();
  const float left = StripLeft();
  strip.SetRectScrollConteiner({left, spanned.y, StripRight() - left, spanned.height});
  strip.SetRectScrollTouch(strip.RectScrollTouch());
}

float Level_05_General::PartsScaleOnStrip() {
  std::vector<ObjectPartContainer>& parts = objectToCollect->List_ObjectsParts();
  const float room = StripRight() - StripLeft() -
                     script_ScrollController->distanceBetweenItems.x *
                         static_cast<float>(std::max<std::size_t>(parts.size(), 1) - 1);
  float scale = 1;
  for (; scale > kLeastStripScale; scale -= kStripScaleStep) {
    float width = 0;
    for (const ObjectPartContainer& part : parts) {
      width += std::max(kLeastTouch, part.TouchSize.x * scale);
    }
    if (width <= room) break;
  }
  return scale;
}

void Level_05_General::ShrinkPartsForStrip(float scale) {
  if (scale >= 1) return;
  for (ObjectPartContainer& part : objectToCollect->List_ObjectsParts()) {
    BoxCollider& box = *Ref(part.SelfObj->Get<BoxCollider>());
    box.size = glm::max(Vec2(kLeastTouch), box.size * scale);
    box.offset *= scale;
    part.TouchSize = box.size;
    part.Script_SizeGetter->ReInit();
  }
}

void Level_05_General::GenerateLevelParts() {
  partsScale = PartsScaleOnStrip();
  carriedPart = nullptr;
  ShrinkPartsForStrip(partsScale);
  Puzzle_RoboStationGeneral::GenerateLevelParts();
  for (const ObjectPartContainer& part : objectToCollect->List_ObjectsParts()) {
    part.SelfObj->SetLocalScale({partsScale, partsScale, 1});
  }
  // Parts too many for the strip rest from its left end, beside the hero, and the last ones are
  // scrolled in; they come into view as the strip gets shorter.
  UIScrollController& strip = *script_ScrollController;
  Node& content = strip.UIScrollView->node();
  content.SetX(std::max(content.Position().x, strip.RectScrollConteiner().x));
  Node& shelf = spriteItemsStandPanel->node();
  if (shelf.IsActiveSelf()) return;
  shelf.SetActive(true);
  const float restY = shelf.LocalPosition().y;
  shelf.SetLocalPosition(
      {shelf.LocalPosition().x, restY - kShelfRiseDepth, shelf.LocalPosition().z});
  Tween::MoveTo(shelf, {.y = restY}, Space::Local).Time(kShelfRiseSeconds).Ease(Ease::OutSine);
}

void Level_05_General::MoveScrollToPosition(float fromY, float) {
  Puzzle_RoboStationGeneral::MoveScrollToPosition(fromY, kStripDelay);
}

void Level_05_General::GenerateItemPartPlayVoice() {
  if (GamesDifficultyAnalysis::GetRoundPlayCount() == 0) return TaskHelpTimerStart();
  Puzzle_RoboStationGeneral::GenerateItemPartPlayVoice();
}

void Level_05_General::ScalePart(Node& part, float scale) {
  Tween::Stop(part, TweenKind::Scale);
  Tween::ScaleTo(part, {.x = scale, .y = scale}).Time(kGrowSeconds).Ease(Ease::OutBack);
}

Vec3 Level_05_General::OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) {
  const Vec3 at = Puzzle_RoboStationGeneral::OnMoveObjectToPosition(newPos, obj);
  Node& part = *obj.SelfObj;
  const bool isFree = !script_ScrollController->IsScrollEnable && part.Get<objectSizeGetter>();
  if (partsScale < 1 && isFree && carriedPart.get() != &part) {
    carriedPart = part;
    ScalePart(part, 1);
  }
  return at;
}

void Level_05_General::OnTouchUp() {
  Puzzle_RoboStationGeneral::OnTouchUp();
  Node* part = carriedPart.get();
  carriedPart = nullptr;
  // Still on the strip's slot, rather than in its place.
  if (part && part->Parent() && part->Parent()->Get<UIScrollItem>()) ScalePart(*part, partsScale);
}

void Level_05_General::OnItemSetAudioTrue(Node& part) {
  const bool isWheel = part.name.find("Whell") != std::string::npos;
  Sound().PlaySoundEffect(isWheel ? SOUND_TYPE::PuzzleLevel_WheelSet
                                  : SOUND_TYPE::PuzzleLevel_MechanismSet);
}

void Level_05_General::OnItemCollectComplete() {
  Tween::MoveTo(script_ScrollController->node(), {.y = kStripAwayY})
      .Time(kStripAwaySeconds)
      .Ease(Ease::InSine);
}

void Level_05_General::ObjectToCollectHideShadow(float time) {
  Puzzle_RoboStationGeneral::ObjectToCollectHideShadow(time);
  Level_05_Robot& robot = *Robot();
  robot.partsContainerGO->SetActive(false);
  robot.script_RobotAnimation->node().SetActive(true);
}

void Level_05_General::OnRoundComplete() {
  Level_05_Robot* robot = Robot();
  if (!robot) return GamesMainClass::OnRoundComplete();
  // The praise of the assembly is over; the drive's own praise must wait for its own ends.
  CancelCalls("OnRoundComplete");
  isRoundAudioComplete = isRoundAnimComplete = false;
  GamesConfig::SetCollectRobot(robot->selfRobotType, GamesDifficultyAnalysis::GetRoundPlayCount());
  SetObjectToPlayPosition();
}

// Driving.

void Level_05_General::SetObjectToPlayPosition() {
  script_DoorsController->SetDoorActive(true);
  GamesTaskMeneger::SetTask(2, 1);
  OnTaskHelpRepeate();
  Level_05_Robot& robot = *Robot();
  const Vec3 landing = puzzleObjectJumpPos->Position();
  Tween::MoveTo(robot.node(), {.x = landing.x, .y = landing.y + robot.heightAboveGround})
      .Time(kJumpSeconds)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Self::OnRobotJumpComplete);
}

void Level_05_General::OnRobotJumpComplete() {
  Level_05_Robot* robot = Robot();
  if (!robot) return;
  script_ControllPanel->ShowPanel(*robot);
  SetBreakingItems();
  if (script_BoyController) script_BoyController->PlayAnim(Hero::TABLET_IN);
  Level_05_RobotAnimation& animation = *robot->script_RobotAnimation;
  script_TouchableObjectController->AddWatchObject(robot->node(), &animation,
                                                   touchType::touchTestBy_collider);
  animation.PlayRevival();
}

void Level_05_General::SetBreakingItems() { script_BreakingsController->AddBreakingToScene(); }

void Level_05_General::OnControllPanelRoundComplete() {
  objectToCollect = nullptr;
  if (script_BoyController) script_BoyController->PlayAnim(Hero::TABLET_OUT);
  if (GamesDifficultyAnalysis::GetRoundPlayCount() < ROUND_PLAY_COUNT - 1) {
    return OnRoundComplete();
  }
  if (script_BoyController) {
    script_BoyController->OnBoyTabletOutComplete = {this, &Self::OnBoyTabletOutComplete};
  } else {
    OnBoyTabletOutComplete();
  }
}

void Level_05_General::OnBoyTabletOutComplete() {
  Sound().PlayVoice(
      VOICE_TYPE::WELL_DONE,
      {.isAddToStack = true, .callback = {this, &GamesMainClass::OnRoundAudioComplete}});
  BoyHappyAnimation();
  if (script_BoyController) script_BoyController->OnBoyTabletOutComplete = nullptr;
}

void Level_05_General::OnBreakingsControllerHideComplete() { script_ControllPanel->HidePanel(); }

}  // namespace orlo
