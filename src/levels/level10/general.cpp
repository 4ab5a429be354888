/*
 * Runs the garden's tasks one after another and keeps the row of logos that shows their goals. The
 * task number held by GamesTaskMeneger picks both the controller that StartLevel shows and the
 * pictures that a logo gets. During a task the Complete and UnComplete overloads switch logos
 * between icon and done mark; at its end OnTaskComplete hides the row, raises the task number and
 * plays the praise. Logos fade by tweens that call their methods by name, and a logo hidden from
 * the row stays alive until its plate has faded. A scene that CheckScene refuses is logged and
 * never started.
 */
#include "levels/level10/general.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "levels/common/task_manager.h"
#include "levels/level10/harvest.h"
#include "levels/level10/lamp.h"
#include "levels/level10/seeds.h"
#include "levels/level10/water.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/popups/popup_buttons.h"

namespace orlo {
namespace {

using Self = Level_10_General;
using Logo = Level_10_TaskGeneral;
using INSECT_TYPE = Level_10_InsectMain::INSECT_TYPE;

/// A full fade takes a third of a second.
constexpr float kFadeRate = 3;
constexpr float kRowY = 300;
constexpr Vec2 kWideGap{70, 50};
constexpr float kNarrowGapX = 20;
// The index at which the first wide row closes, not its length: 3 gives a row of four logos.
constexpr int kWideFirstRow = 3;
constexpr int kNarrowRowMost = 6;
constexpr float kCopyRise = 100;
constexpr float kCopyRiseSeconds = 2;
// Smaller z lies nearer the viewer. The harvest darkens the garden with a plane at -49.5, so
// buttons at -50 stay bright in front of it.
constexpr float kButtonsZ = -50;
/// Fewer fly points or pots than the insects task may ask for.
constexpr int kLeastFlyPoints = 5;
constexpr int kLeastPots = 2;

AudioController& Sound() { return AudioController::Instance(); }

// Writes `v` to all four channels, not to alpha alone, so that AlphaOf can later read the level of
// the fade back from alpha.
void SetBrightness(SpriteRenderControllier* sprite, float v) {
  if (sprite && sprite->selfSprite) sprite->selfSprite->color = {v, v, v, v};
}

// A sprite that is not there counts as fully faded, which lets FadeOutAll run on a logo with a
// picture missing.
float AlphaOf(SpriteRenderControllier* sprite) {
  return sprite && sprite->selfSprite ? sprite->selfSprite->color.a : 0;
}

}  // namespace

// The task base.

void Level_10_TaskManager::Describe(TypeBuilder<Level_10_TaskManager>& type) {
  type.Base<GamesTouchableObject>().Method("OnHideComplete", &Level_10_TaskManager::OnHideComplete);
}

// Calls a copy of the callback, so the member may be reassigned while the call runs. An unset
// callback is skipped.
void Level_10_TaskManager::OnHideComplete() {
  if (auto call = OnTaskComplete) call();
}

// One logo.

void Logo::Describe(TypeBuilder<Logo>& type) {
  // ColorSet and FadeOutAll pass these method names as strings. Rename one here and the strings in
  // this file must change with it.
  type.Base<GamesTouchableObject>()
      .Field("script_selfSprite", &Logo::script_selfSprite)
      .Field("script_spriteIco", &Logo::script_spriteIco)
      .Field("script_spriteComplete", &Logo::script_spriteComplete)
      .Method("OnLogoColorUpdate", &Logo::OnLogoColorUpdate)
      .Method("OnIcoColorUpdate", &Logo::OnIcoColorUpdate)
      .Method("OnCompleteColorUpdate", &Logo::OnCompleteColorUpdate)
      .Method("OnHdeComplete", &Logo::OnHdeComplete)
      .Method("OnMoveTaskComplete", &Logo::OnMoveTaskComplete)
      .Method("OnMoveTaskComplete2", &Logo::OnMoveTaskComplete2);
}

void Logo::OnCreate() { SpriteTexturesController::ChangeAllSpriteRenderTexture(node()); }

// Picks the textures by the current task. Only task 3 uses `str`, which names the insect's icon
// and, with "_Complete" added, its done mark; tasks 1, 2, 4 and 5 replace the icon, and all but 3
// and 5 keep the common done mark.
void Logo::InitTask(const std::string& str) {
  std::string icon = str;
  std::string done = "Level_10_TaskLogo_Complete";
  switch (GamesTaskMeneger::GetTask()) {
    case 1:
      icon = "Level_10_TaskLogo_Seed";
      break;
    case 2:
      icon = "Level_10_TaskLogo_Water";
      break;
    case 3:
      done = str + "_Complete";
      break;
    case 4:
      icon = "Level_10_TaskLogo_Sun";
      break;
    case 5:
      icon = "Level_10_TaskLogo_Product";
      done = "Level_10_TaskLogo_Product_Complete";
      break;
    default:
      break;
  }
  // With an empty name and a task number outside the switch, the icon keeps the texture it already
  // has.
  if (!icon.empty()) script_spriteIco->SetTextureByName(icon);
  script_spriteComplete->SetTextureByName(done);
  OnLogoColorUpdate(0);
  OnIcoColorUpdate(0);
  OnCompleteColorUpdate(0);
  isComplete = false;
}

// Takes only the done state from `task`; the textures come from the current task once more. The
// copy fades in while it rises 100 units in two seconds, then fades out and is switched off, not
// destroyed, so that it can be shown again.
void Logo::InitTask(Logo& task) {
  InitTask("");
  node().SetActive(true);
  // The copy is reused, so tweens left from an earlier showing must end before new ones write the
  // same colours.
  Tween::Stop(node());
  ColorSet(0, 1, "OnLogoColorUpdate", "");
  if (task.IsComplete()) {
    OnIcoColorUpdate(0);
    ColorSet(0, 1, "OnCompleteColorUpdate", "");
  } else {
    ColorSet(0, 1, "OnIcoColorUpdate", "");
    OnCompleteColorUpdate(0);
  }
  Tween::MoveBy(node(), {.y = kCopyRise})
      .Time(kCopyRiseSeconds)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Logo::OnMoveTaskComplete);
}

// Expects InitTask to have run, which sets the textures and darkens the pictures. The logo takes
// touches from here until Hide.
void Logo::Show() {
  GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType, false);
  Tween::Stop(node());
  ColorSet(0, 1, "OnLogoColorUpdate", "");
  ColorSet(0, 1, "OnIcoColorUpdate", "");
  OnCompleteColorUpdate(0);
}

void Logo::CompleteTask() {
  Tween::Stop(node());
  isComplete = true;
  // Icon and done mark cross-fade: while one goes from 1 to 0 the other goes from 0 to 1, both
  // within a third of a second.
  ColorSet(1, 0, "OnIcoColorUpdate", "");
  ColorSet(0, 1, "OnCompleteColorUpdate", "");
}

void Logo::UnCompleteTask() {
  Tween::Stop(node());
  // Forgetting the object lets the logo be given to another one by the next Complete(Node&).
  completeGO = nullptr;
  isComplete = false;
  ColorSet(0, 1, "OnIcoColorUpdate", "");
  ColorSet(1, 0, "OnCompleteColorUpdate", "");
}

// Ends in OnHdeComplete, which destroys the node. Touches stop at once, before the fade begins.
void Logo::Hide() {
  // The touch controller may already be gone, and SceneTouches needs it.
  if (GamesMainTouchableController::instance) {
    GamesMainTouchableController::SceneTouches().RemoveWatchObject(node());
  }
  Tween::Stop(node());
  FadeOutAll("OnHdeComplete");
}

// Each picture starts from the level it has now, so a fade cut short by Tween::Stop goes on
// without a jump. `onPlateEnd` hangs on the plate's fade alone: at 3 a second a plate at 1 takes a
// third of a second, while an icon at 0.5 is dark after a sixth.
void Logo::FadeOutAll(const std::string& onPlateEnd) {
  ColorSet(AlphaOf(script_spriteIco.get()), 0, "OnIcoColorUpdate", "");
  ColorSet(AlphaOf(script_spriteComplete.get()), 0, "OnCompleteColorUpdate", "");
  ColorSet(AlphaOf(script_selfSprite.get()), 0, "OnLogoColorUpdate", onPlateEnd);
}

// The duration follows from the distance between `from` and `to`, as the rate is fixed. Several of
// these run on one node at a time, one for each picture, and Tween::Stop on the node ends them
// together.
void Logo::ColorSet(float from, float to, const std::string& onupdate,
                    const std::string& onhidecomplete) {
  // Both callbacks test this reference before they use it, since the logo can be destroyed while a
  // tween still holds them.
  const Ref<Logo> self = this;
  Tween::Value(node(), from, to)
      .Speed(kFadeRate)
      .Ease(Ease::Linear)
      .OnUpdate(this,
                [self, onupdate](float v) {
                  if (self && !onupdate.empty()) self->CallByName(onupdate, {{Value(v)}});
                })
      .OnComplete(this, [self, onhidecomplete] {
        if (self && !onhidecomplete.empty()) self->CallByName(onhidecomplete, {});
      });
}

void Logo::OnLogoColorUpdate(float v) { SetBrightness(script_selfSprite.get(), v); }
void Logo::OnIcoColorUpdate(float v) { SetBrightness(script_spriteIco.get(), v); }
void Logo::OnCompleteColorUpdate(float v) { SetBrightness(script_spriteComplete.get(), v); }
void Logo::OnHdeComplete() { Destroy(&node()); }

void Logo::OnMoveTaskComplete() { FadeOutAll("OnMoveTaskComplete2"); }

void Logo::OnMoveTaskComplete2() {
  // Switched off only after the fade, which leaves the copy free for its next use.
  Tween::Stop(node());
  node().SetActive(false);
}

void Logo::OnTouchDown(WatchTouchableObjects&) {
  // Only logos tied to a pot answer a touch. Tasks 3 and 5 build their rows with `setPlant` false,
  // so those logos do nothing here.
  if (!selfPlant) return;
  Sound().PlaySoundEffect(isComplete ? SOUND_TYPE::Level_10_Icon_Tap_Complete
                                     : SOUND_TYPE::Level_10_Icon_Tap_Uncomplete);
  selfPlant->ShowTaskIco(*this);
}

// The logo row.

void Level_10_TaskController::Describe(TypeBuilder<Level_10_TaskController>& type) {
  type.Field("prefab_TaskGeneral", &Level_10_TaskController::prefab_TaskGeneral);
}

// Builds a new row and drops the references to the old one without hiding it, so Hide has to come
// first when logos still show. The steps depend on their order: logos are created, tied to pots,
// placed by the measured rows, given their pictures and then faded in.
void Level_10_TaskController::Init(int count, bool setPlant) {
  list_Tasks.clear();
  Vec2 gap = kWideGap;
  int limit = kWideFirstRow;
  Level_10_General* level = Level_10_General::Instance();
  const auto& pots = level->script_GardenController->list_PotController;
  // One logo per pot uses the wide gap and closes the first row at index 1, so four pots give two
  // rows of two. Otherwise up to six logos share one row with the narrow gap, and seven split into
  // four and three.
  if (count == -1) {
    count = static_cast<int>(pots.size());
    limit = 1;
  } else if (count <= kNarrowRowMost) {
    gap.x = kNarrowGapX;
    limit = count;
  }
  const std::vector<Level_10_TaskPosStruct> rows = GenerateTaskObj(count, gap, limit);
  if (setPlant) {
    for (std::size_t i = 0; i < list_Tasks.size() && i < pots.size(); ++i) {
      list_Tasks[i]->selfPlant = pots[i];
    }
  }
  SetTaskPos(rows, gap);
  SetTask();
  Show();
}

// Creates the logos and measures each row, because SetTaskPos needs a row's full length before it
// can centre it. At most two rows result.
std::vector<Level_10_TaskPosStruct> Level_10_TaskController::GenerateTaskObj(int taskCount,
                                                                             Vec2 shift,
                                                                             int firstRowCount) {
  std::vector<Level_10_TaskPosStruct> rows;
  float width = 0;
  int rowStart = 0;
  for (int i = 0; i < taskCount; ++i) {
    Logo& logo = Instantiate(*prefab_TaskGeneral, &node());
    list_Tasks.emplace_back(&logo);
    width += logo.script_selfSprite->Size().x;
    // The first row closes at index `firstRowCount` and the last logo closes whatever row is open.
    // With a limit equal to `taskCount` the first test never holds, so a single row comes out.
    if (i == firstRowCount || i == taskCount - 1) {
      const int count = i + 1 - rowStart;
      rows.emplace_back(count, width + shift.x * static_cast<float>(count - 1));
      width = 0;
      rowStart = i + 1;
    }
  }
  return rows;
}

// Takes the gap that the rows were measured with; another one would push them off centre. Two
// logos 100 wide with a gap of 70 make a length of 270: x starts at -135 and the centres fall at
// -85 and 85. Each further row lies `shift.y` lower.
void Level_10_TaskController::SetTaskPos(const std::vector<Level_10_TaskPosStruct>& rows,
                                         Vec2 shift) {
  std::size_t index = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    float x = -rows[r].len / 2;
    const float y = kRowY - shift.y * static_cast<float>(r);
    for (int i = 0; i < rows[r].count && index < list_Tasks.size(); ++i, ++index) {
      Logo& logo = *list_Tasks[index];
      const float width = logo.script_selfSprite->Size().x;
      x += width / 2;
      logo.node().SetPosition({x, y, -1});
      x += width / 2 + shift.x;
    }
  }
}

void Level_10_TaskController::SetTask() {
  if (GamesTaskMeneger::GetTask() == 3) return SetTaskInsects();
  for (const Ref<Logo>& logo : list_Tasks) logo->InitTask("");
}

// Draws insects at random without putting them back, so the row shows as many flies and bugs as
// there are in the garden, in mixed order.
void Level_10_TaskController::SetTaskInsects() {
  // A copy, since the loop below erases from it and the controller's own list must stay whole.
  std::vector<Ref<Level_10_InsectMain>> insects =
      Level_10_General::Instance()->script_InsectsController->List_Insects();
  for (const Ref<Logo>& logo : list_Tasks) {
    if (insects.empty()) break;
    const int index = Random::Index(insects.size());
    const Level_10_InsectMain& insect = *insects[index];
    const bool isFly = insect.selfInsecrType == INSECT_TYPE::Fly;
    logo->InitTask(isFly ? "Level_10_TaskLogo_Insect_Fly" : "Level_10_TaskLogo_Insect_Bug");
    logo->insectType = insect.selfInsecrType;
    insects.erase(insects.begin() + index);
  }
}

void Level_10_TaskController::Show() {
  for (std::size_t i = 0; i < list_Tasks.size(); ++i) {
    if (list_Tasks[i]) list_Tasks[i]->Show();
  }
}

void Level_10_TaskController::Hide() {
  for (std::size_t i = 0; i < list_Tasks.size(); ++i) {
    if (list_Tasks[i]) list_Tasks[i]->Hide();
  }
  // The logos live on until their fades end, but with the list empty no later Complete or
  // UnComplete can reach them.
  list_Tasks.clear();
}

void Level_10_TaskController::Complete(const Level_10_PlantPotController& plant) {
  for (const Ref<Logo>& logo : list_Tasks) {
    if (logo && logo->selfPlant.get() == &plant) return logo->CompleteTask();
  }
}

// Matches by kind, not by insect: catching any fly completes the first open fly logo.
void Level_10_TaskController::Complete(const Level_10_InsectMain& insect) {
  for (const Ref<Logo>& logo : list_Tasks) {
    if (logo && !logo->isComplete && logo->insectType == insect.selfInsecrType) {
      logo->CompleteTask();
      logo->completeGO = nullptr;
      return;
    }
  }
}

// Any open logo will do, since all fruit count alike. The logo remembers `obj`, by which
// UnComplete finds it again if the fruit leaves the bucket.
void Level_10_TaskController::Complete(Node& obj) {
  for (const Ref<Logo>& logo : list_Tasks) {
    if (logo && !logo->isComplete) {
      logo->CompleteTask();
      logo->completeGO = &obj;
      return;
    }
  }
}

void Level_10_TaskController::UnComplete(const Node& obj) {
  for (const Ref<Logo>& logo : list_Tasks) {
    if (logo && logo->completeGO.get() == &obj) return logo->UnCompleteTask();
  }
}

// Takes away the last open logo in the row and leaves finished ones alone; does nothing when all
// are finished.
void Level_10_TaskController::RemoveUncompleteTasck() {
  for (auto it = list_Tasks.rbegin(); it != list_Tasks.rend(); ++it) {
    // A copy of the reference, because the erase below destroys the list's own entry before Hide
    // is called.
    const Ref<Logo> logo = *it;
    if (!logo || logo->isComplete) continue;
    const Vec3 at = logo->node().Position();
    logo->node().SetPosition({at.x, at.y, at.z + 0.001f});
    // A reverse iterator's base() lies one element further on, so the next iterator's base is the
    // element at `it`. The erase invalidates `it`, hence the return straight after.
    list_Tasks.erase(std::next(it).base());
    logo->Hide();
    return;
  }
}

// The level.

void Self::Describe(TypeBuilder<Self>& type) {
  type.Base<GamesMainClass>()
      .Field("list_PrefabsPlant", &Self::list_PrefabsPlant)
      .Field("script_TaskController", &Self::script_TaskController)
      .Field("script_GardenController", &Self::script_GardenController)
      .Field("script_SeedsController", &Self::script_SeedsController)
      .Field("script_WaterController", &Self::script_WaterController)
      .Field("script_InsectsController", &Self::script_InsectsController)
      .Field("script_LightController", &Self::script_LightController)
      .Field("script_CollectController", &Self::script_CollectController);
}

// The cast gives null when the running level is of another class.
Level_10_General* Self::Instance() { return dynamic_cast<Self*>(instance.get()); }

void Self::OnCreate() {
  GamesMainClass::OnCreate();
  try {
    CheckScene();
  } catch (const ContentError& error) {
    // The error stops here and becomes a flag, so the scene still loads but OnStart leaves out the
    // base class's start.
    Log::Error("{}", error.what());
    isRefused_ = true;
  }
}

void Self::OnStart() {
  if (!isRefused_) return GamesMainClass::OnStart();
  SpriteTexturesController::ChangeAllSpriteRenderTexture(node());
}

// Throws at the first fault found, with the scene file, the field and the reason in the message.
// The controllers are tested first because the later checks read through them.
void Self::CheckScene() const {
  const std::string file = Scenes::ActiveName() + ".scene.json";
  const auto refuse = [&](std::string_view field, std::string_view why) {
    throw ContentError(fmt::format("{}: {}: {}", file, field, why));
  };
  if (!script_GardenController) refuse("script_GardenController", "missing");
  if (!script_SeedsController) refuse("script_SeedsController", "missing");
  if (!script_InsectsController) refuse("script_InsectsController", "missing");
  const auto pots =
      script_GardenController->node().GetAllBelow<Level_10_PlantPotController>(Inactive::Include);
  // Without a seeds container the list is empty, and the count check below refuses the scene,
  // since there are at least two pots by then.
  const auto seeds =
      script_SeedsController->seedsGO
          ? script_SeedsController->seedsGO->GetAllBelow<Level_10_Seed>(Inactive::Include)
          : std::vector<Level_10_Seed*>{};
  if (pots.size() < kLeastPots) refuse("list_PotController", "the garden needs two pots or more");
  if (seeds.size() != pots.size()) refuse("list_Seeds", "give one seed to each pot");
  for (const Level_10_Seed* seed : seeds) {
    const bool hasKind = std::ranges::any_of(list_PrefabsPlant, [&](const Level_10_PlantInfo& i) {
      return i.typePlant == seed->selfPlantType && i.prefab_Plant;
    });
    if (!hasKind) refuse("list_PrefabsPlant", "a seed's kind has no plant template");
  }
  for (const Level_10_PlantInfo& info : list_PrefabsPlant) {
    if (!info.prefab_Plant) continue;
    const auto& fruit = info.prefab_Plant->list_ProductsStruct;
    for (std::size_t i = 0; i < fruit.size(); ++i) {
      // Compares each fruit with those before it, so every pair is tested once.
      for (std::size_t j = 0; j < i; ++j) {
        if (fruit[i].animationRipenName == fruit[j].animationRipenName) {
          refuse("list_ProductsStruct", "two fruit share a ripen clip");
        }
      }
      if (!fruit[i].prefabProduct) refuse("list_ProductsStruct", "a fruit has no template");
    }
  }
  const Node* points = script_InsectsController->flyPointsContainerGO.get();
  // The subtree includes the container itself, hence the 1 taken off: six nodes mean five fly
  // points.
  const std::size_t flyPoints =
      points ? const_cast<Node*>(points)->Subtree(Inactive::Include).size() - 1 : 0;
  if (flyPoints < kLeastFlyPoints) refuse("flyPointsContainerGO", "five fly points or more");
}

void Self::Init() {
  for (Level_10_TaskManager* task :
       {static_cast<Level_10_TaskManager*>(script_SeedsController.get()),
        static_cast<Level_10_TaskManager*>(script_WaterController.get()),
        static_cast<Level_10_TaskManager*>(script_InsectsController.get()),
        static_cast<Level_10_TaskManager*>(script_LightController.get()),
        static_cast<Level_10_TaskManager*>(script_CollectController.get())}) {
    if (task) task->OnTaskComplete = {this, &Self::OnTaskComplete};
  }
  script_GardenController->OnGardenControllerGrowComplete = {this,
                                                             &Self::OnGardenControllerGrowComplete};
  script_GardenController->OnGardenControllerRipenComplete = {
      this, &Self::OnGardenControllerRipenComplete};
  for (PopUp_Buttons* button : {btnBack.get(), btnTutor.get()}) {
    if (!button) continue;
    const Vec3 at = button->node().Position();
    button->node().SetPosition({at.x, at.y, kButtonsZ});
  }
}

void Self::PlayStartVoice() {
  // Only the first task has an opening voice; the later ones start at once.
  if (GamesTaskMeneger::GetTask() != 1) return StartLevel();
  Sound().PlayVoice(
      VOICE_TYPE::LEVEL_10_TASK_START,
      {.callback = {this, static_cast<void (GamesMainClass::*)(const PlaySoundClass&, AUDIO_EVENT)>(
                              &Self::OnStartVoicPlayComplete)}});
}

// In task 3 the insects are shown before their list is counted for the logos. Task 5 builds no row
// here, because the harvest makes a new one for each bucket.
void Self::StartLevel() {
  switch (GamesTaskMeneger::GetTask()) {
    case 1:
      script_SeedsController->Show();
      script_TaskController->Init(-1, true);
      break;
    case 2:
      script_GardenController->Init();
      script_WaterController->Show(true);
      script_TaskController->Init(-1, true);
      break;
    case 3:
      script_InsectsController->Show();
      script_TaskController->Init(static_cast<int>(script_InsectsController->List_Insects().size()),
                                  false);
      break;
    case 4:
      script_LightController->Show();
      script_TaskController->Init(-1, true);
      break;
    case 5:
      script_CollectController->Show(0);
      break;
    default:
      break;
  }
}

void Self::OnTaskComplete() {
  script_TaskController->Hide();
  GamesTaskMeneger::SetTask(GamesTaskMeneger::GetTask() + 1, 1);
  const PlaySoundClass::actionSoundClass onPraise = {this, &GamesMainClass::OnRoundAudioComplete};
  // The number has already been raised, so 6 means that the harvest, task 5, has just ended. The
  // bucket list is empty when no fruit was caught, and then only the plain praise plays.
  if (GamesTaskMeneger::GetTask() == 6 && !script_CollectController->List_Bucket().empty()) {
    Sound().PlayVoice(VOICE_TYPE::WELL_DONE, {.isAddToStack = true});
    // Both lines are queued, and the callback hangs on the last one alone, so the round goes on
    // once and after all the praise.
    Sound().PlayVoice(VOICE_TYPE::LEVEL_10_GOOD_HURVEST,
                      {.isAddToStack = true, .callback = onPraise});
    return;
  }
  Sound().PlayVoice(VOICE_TYPE::WELL_DONE, {.isAddToStack = true, .callback = onPraise});
}

void Self::OnGardenControllerGrowComplete() { script_WaterController->Hide(true); }

void Self::OnGardenControllerRipenComplete() { script_LightController->Hide(); }

}  // namespace orlo
