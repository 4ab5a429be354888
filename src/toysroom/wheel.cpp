/*
 * Runs the prize wheel, whose result is settled before it turns: the prize comes from the room and
 * the wheel is steered to it. The sectors are filled with the prize, other toys and candies, then
 * one routine spins the wheel up and keeps it turning. Once a stop is requested, the frame update
 * waits until the prize's icon is near the stop angle and swaps in the slowing routine. The
 * display then grows the prize's picture and reports back through callbacks. The timed steps use
 * unscaled time, so they do not depend on the game's time scale.
 */
#include "toysroom/wheel.h"

#include <cmath>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/data.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "toysroom/cabinet.h"
#include "toysroom/cabinet_item.h"
#include "toysroom/toys.h"
#include "toysroom/toys_room.h"

namespace orlo {
namespace {

constexpr float kRaysStep = 0.5f;
constexpr float kShowWait = 0.25f;
constexpr float kGlowAlpha = 0.77f;
constexpr float kGlowSeconds = 0.25f;
constexpr float kGrowSeconds = 0.75f;
constexpr float kOfferWait = 2;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kSpinUpSeconds = 2;
// Together with startRotationCurve and MaxWhelllSpeed this settles how far the wheel turns while
// slowing, and so where the prize comes to rest. With a curve rising evenly from 0 to 1 and a
// speed of 135 degrees a second, it covers 135 * 16/3 / 2 = 360 degrees and ends where the slowing
// began.
constexpr float kSlowDownSeconds = 16.0f / 3.0f;
constexpr float kStopWindow = 5;
constexpr float kSector = 45;
constexpr int kSectors = 8;
// With the prize this makes at most four toys, one for each toy turn in GenerateItems. A larger
// value could leave the prize off the wheel.
constexpr int kMostOtherToys = 3;

// The room must be loaded and its prize chosen before this is called.
const ToysRoom_CabinetItem_Struct& Prize() {
  return *ToysRoom_General::Instance()->CurrentOpenToy();
}

bool Matches(const ToysRoom_CabinetItem_Struct& prize, TOY_CATEGORY category, TOY_TYPE toy,
             CACE_TYPE cace) {
  return prize.Matches(category, toy, cace);
}

// Removes what it returns, so repeated draws from one list do not give the same entry twice. The
// index must lie within the list.
template <class T>
T TakeAt(std::vector<T>& list, int index) {
  T taken = list[static_cast<std::size_t>(index)];
  list.erase(list.begin() + index);
  return taken;
}

}  // namespace

// The rays.

void ToysRoom_FortuneWhell_Rays::Describe(TypeBuilder<ToysRoom_FortuneWhell_Rays>& type) {
  type.Method("OnRotationLoop", &ToysRoom_FortuneWhell_Rays::OnRotationLoop);
}

void ToysRoom_FortuneWhell_Rays::StartRotation() { StartRoutine("OnRotationLoop"); }

// Turns by a fixed half degree a tick, not by elapsed time, and goes on until the routine is
// stopped.
Routine ToysRoom_FortuneWhell_Rays::OnRotationLoop() {
  for (;;) {
    node().SetLocalAngle(node().LocalAngles().z - kRaysStep);
    co_await Wait::NextTick();
  }
}

// The prize display.

void ToysRoom_FortuneWhell_WinIcoStruct::Describe(
    TypeBuilder<ToysRoom_FortuneWhell_WinIcoStruct>& type) {
  using Self = ToysRoom_FortuneWhell_WinIcoStruct;
  type.Field("name", &Self::name)
      .Field("toyCategory", &Self::toyCategory)
      .Field("toyType", &Self::toyType)
      .Field("caceType", &Self::caceType)
      .Field("gameObject", &Self::gameObject);
}

void ToysRoom_FortuneWhell_WinIco::Describe(TypeBuilder<ToysRoom_FortuneWhell_WinIco>& type) {
  using Self = ToysRoom_FortuneWhell_WinIco;
  type.Field("list_FadeSprite", &Self::list_FadeSprite)
      .Field("script_Rays", &Self::script_Rays)
      .Field("imgContainerGO", &Self::imgContainerGO)
      .Field("particleSystem", &Self::particleSystem)
      .Field("list_WinIcoStruct", &Self::list_WinIcoStruct)
      .Method("OnShowComplete", &Self::OnShowComplete)
      .Method("OnHideComplete", &Self::OnHideComplete)
      .Method("OnColorUpdate", &Self::OnColorUpdate)
      .Method("OnShowWithDelay", &Self::OnShowWithDelay)
      .Method("OnShowCompleteWithDelay", &Self::OnShowCompleteWithDelay);
}

// FadeOut reads its starting alpha from the first sprite, so that one has to exist.
void ToysRoom_FortuneWhell_WinIco::OnCreate() {
  if (list_FadeSprite.empty() || !list_FadeSprite.front()) {
    RefuseSceneData("ToysRoom_FortuneWhell_WinIco", "list_FadeSprite", "the glow needs a sprite");
  }
}

// Hides the display by scale and alpha, then leaves active just the pictures that match the prize.
// It needs the prize to be chosen already.
void ToysRoom_FortuneWhell_WinIco::Init() {
  imgContainerGO->SetLocalScale({0, 0, 0});
  OnColorUpdate(0);
  const ToysRoom_CabinetItem_Struct& prize = Prize();
  for (const ToysRoom_FortuneWhell_WinIcoStruct& record : list_WinIcoStruct) {
    if (!record.gameObject) continue;
    const bool isPrize = Matches(prize, record.toyCategory, record.toyType, record.caceType);
    record.gameObject->SetActive(isPrize);
    // A toy's figure takes its atlas only when it is first shown.
    if (isPrize) ToysRoom_General::Dress(*record.gameObject);
  }
}

void ToysRoom_FortuneWhell_WinIco::Show() { StartRoutine("OnShowWithDelay"); }

// From Show to the final callback takes 3 seconds: 0.25 of waiting, 0.75 of growing and 2 with the
// prize on view. The glow reaches its full alpha while the picture is still growing.
Routine ToysRoom_FortuneWhell_WinIco::OnShowWithDelay() {
  co_await Wait::UnscaledSeconds(kShowWait);
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::ToysRoom_ToyIcoShow);
  script_Rays->StartRotation();
  Tween::Value(node(), 0, kGlowAlpha)
      .Time(kGlowSeconds)
      .Unscaled()
      .OnUpdate(this, &ToysRoom_FortuneWhell_WinIco::OnColorUpdate);
  Tween::ScaleTo(*imgContainerGO, {.x = 1, .y = 1, .z = 1})
      .Time(kGrowSeconds)
      .Ease(Ease::OutBack)
      .Unscaled()
      .OnComplete(this, &ToysRoom_FortuneWhell_WinIco::OnShowComplete);
}

void ToysRoom_FortuneWhell_WinIco::OnShowComplete() {
  if (particleSystem) particleSystem->Play();
  StartRoutine("OnShowCompleteWithDelay");
}

Routine ToysRoom_FortuneWhell_WinIco::OnShowCompleteWithDelay() {
  co_await Wait::UnscaledSeconds(kOfferWait);
  if (auto call = OnFortuneWhellWinIcoShowComplete) call();
}

// The glow and the rays stay until the picture has shrunk; OnHideComplete then ends them.
void ToysRoom_FortuneWhell_WinIco::Hide() {
  Tween::ScaleTo(*imgContainerGO, {.x = 0, .y = 0, .z = 0})
      .Time(kGrowSeconds)
      .Ease(Ease::InBack)
      .Unscaled()
      .OnComplete(this, &ToysRoom_FortuneWhell_WinIco::OnHideComplete);
}

// The callback goes out while the glow still has half a second of fading left.
void ToysRoom_FortuneWhell_WinIco::OnHideComplete() {
  FadeOut();
  script_Rays->StopRotation();
  if (auto call = OnFortuneWhellWinIcoHideComplete) call();
}

// Starts from the present alpha, so the glow does not jump if it is not at its full value.
void ToysRoom_FortuneWhell_WinIco::FadeOut() {
  Tween::Value(node(), list_FadeSprite.front()->color.a, 0)
      .Time(kFadeOutSeconds)
      .Unscaled()
      .OnUpdate(this, &ToysRoom_FortuneWhell_WinIco::OnColorUpdate);
}

void ToysRoom_FortuneWhell_WinIco::OnColorUpdate(float val) {
  for (const Ref<SpriteRenderer>& sprite : list_FadeSprite) {
    if (sprite) sprite->color.a = val;
  }
}

// A sector.

void ToysRoom_FortuneWhell_Ico::Describe(TypeBuilder<ToysRoom_FortuneWhell_Ico>& type) {
  type.Field("centerPointGO", &ToysRoom_FortuneWhell_Ico::centerPointGO)
      .Field("script_SpriteRenderControllier",
             &ToysRoom_FortuneWhell_Ico::script_SpriteRenderControllier);
}

// The angles are put back after the texture is set, so the icon keeps its tilt on the wheel. The
// record is held by address and must stay in place while the icon uses it.
void ToysRoom_FortuneWhell_Ico::Init(const ToysRoom_CabinetItem_Struct& _toyStruct) {
  const Vec3 angles = node().LocalAngles();
  toyStruct = &_toyStruct;
  script_SpriteRenderControllier->SetTextureByName(_toyStruct.whellSpriteName);
  node().SetLocalAngles(angles);
}

// Zero is the stop angle. A raw angle of 272 gives 2 and 268 gives -2, both inside the stop
// window, while 30 gives -240.
float ToysRoom_FortuneWhell_Ico::GetAngle() const {
  return UsefulFeatures::GetAngle(centerPointGO->Position(), node().Position()) - 270;
}

// The wheel.

void ToysRoom_FortuneWhellController::Describe(TypeBuilder<ToysRoom_FortuneWhellController>& type) {
  using Self = ToysRoom_FortuneWhellController;
  type.Field("whellRotationGO", &Self::whellRotationGO)
      .Field("startRotationCurve", &Self::startRotationCurve)
      .Field("script_WinIco", &Self::script_WinIco)
      .Field("list_Ico", &Self::list_Ico)
      .Method("OnRotationLoop", &Self::OnRotationLoop)
      .Method("OnRotationStop", &Self::OnRotationStop);
}

void ToysRoom_FortuneWhellController::OnCreate() {
  if (list_Ico.size() != kSectors) {
    RefuseSceneData("ToysRoom_FortuneWhellController", "list_Ico", "the wheel needs eight icons");
  }
  // OnRotationStop plays the curve backwards and leaves its loop when the step falls to 0. A curve
  // that began above 0 would keep the wheel turning for ever.
  if (startRotationCurve.IsEmpty() || startRotationCurve.Evaluate(0) != 0) {
    RefuseSceneData("ToysRoom_FortuneWhellController", "startRotationCurve",
                    "the curve must start at 0");
  }
}

void ToysRoom_FortuneWhellController::Init() {
  isTouchStop = false;
  script_WinIco->OnFortuneWhellWinIcoShowComplete = {
      this, &ToysRoom_FortuneWhellController::OnFortuneWhellWinIcoShowComplete};
  script_WinIco->OnFortuneWhellWinIcoHideComplete = {
      this, &ToysRoom_FortuneWhellController::OnFortuneWhellWinIcoHideComplete};
  script_WinIco->Init();
  GenerateItems();
}

// Fills the sectors with toys and candies in turn. At most four toys meet four toy turns, so the
// prize is sure to get a place, and candies take the toy turns left over. With two toys and a toy
// turn first, the order is toy, candy, toy, then five candies.
void ToysRoom_FortuneWhellController::GenerateItems() {
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  ToysRoom_CabinetItem_Struct* prize = ToysRoom_General::Instance()->CurrentOpenToy();
  std::vector<ToysRoom_CabinetItem_Struct*> toys = scroll.GetCloseToys(TOY_CATEGORY::toy);
  // The prize is taken out before the random thinning and added afterwards, so it is neither
  // dropped nor entered twice.
  std::erase(toys, prize);
  while (toys.size() > kMostOtherToys) TakeAt(toys, Random::Index(toys.size()));
  toys.push_back(prize);
  const std::size_t k = toys.size();

  std::vector<ToysRoom_CabinetItem_Struct*> candies, drawn;
  // The pool is refilled only when it runs out, so a candy comes up again only after the others:
  // six places and five candies give one repeat.
  while (candies.size() < kSectors - k) {
    if (drawn.empty()) drawn = scroll.GetCloseToys(TOY_CATEGORY::candy);
    candies.push_back(TakeAt(drawn, Random::Index(drawn.size())));
  }

  bool toyTurn = Random::Int(0, 99) > 50;
  for (const Ref<ToysRoom_FortuneWhell_Ico>& icon : list_Ico) {
    std::vector<ToysRoom_CabinetItem_Struct*>& from = toyTurn && !toys.empty() ? toys : candies;
    if (!from.empty()) icon->Init(*TakeAt(from, Random::Index(from.size())));
    toyTurn = !toyTurn;
  }
}

void ToysRoom_FortuneWhellController::StartRotation() { StartRoutine("OnRotationLoop"); }

// Follows the curve for two seconds, reports once that the wheel is up to speed, then holds full
// speed until OnUpdate stops it.
Routine ToysRoom_FortuneWhellController::OnRotationLoop() {
  // The largest float keeps the first comparison in OnUpdate from sounding a click before a sector
  // has passed.
  prevDa = std::numeric_limits<float>::max();
  isRotation = true;
  bool isSpunUp = false;
  float elapsed = 0;
  for (;;) {
    float f = 1;
    if (!isSpunUp) {
      const float u = elapsed / kSpinUpSeconds;
      if (u >= 1) {
        isSpunUp = true;
        if (auto call = OnFortuneWhellControllerStartRotationComplete) call();
      } else {
        f = startRotationCurve.Evaluate(u);
      }
    }
    const float dt = Clock::UnscaledDelta();
    elapsed += dt;
    whellRotationGO->SetLocalAngle(whellRotationGO->LocalAngles().z - f * dt * MaxWhelllSpeed);
    co_await Wait::UnscaledSeconds(0);
  }
}

// Runs the spin-up curve backwards over a longer time: halfway through, the speed is the curve's
// value at 0.5. The display opens once a step no longer moves the wheel.
Routine ToysRoom_FortuneWhellController::OnRotationStop() {
  float elapsed = 0;
  for (;;) {
    const float u = std::clamp(elapsed / kSlowDownSeconds, 0.0f, 1.0f);
    const float f = startRotationCurve.Evaluate(1 - u);
    const float dt = Clock::UnscaledDelta();
    elapsed += dt;
    const float step = f * dt * MaxWhelllSpeed;
    whellRotationGO->SetLocalAngle(whellRotationGO->LocalAngles().z - step);
    co_await Wait::UnscaledSeconds(0);
    if (step <= 0) break;
  }
  isRotation = false;
  script_WinIco->Show();
}

void ToysRoom_FortuneWhellController::OnUpdate() {
  if (isRotation) {
    // The angle falls as the wheel turns, so its remainder by 45 shrinks and jumps up at a
    // sector's edge. From 91 to 89 degrees it goes from 1 to 44, and that rise sounds the click.
    const float r = std::fmod(whellRotationGO->LocalAngles().z, kSector);
    if (r > prevDa) AudioController::Instance().PlaySoundEffect(SOUND_TYPE::ToysRoom_WhellRotation);
    prevDa = r;
  }
  // A requested stop waits until the prize is within 5 degrees of the stop angle. The flag is
  // cleared so the slowing starts once, and the spinning routine is stopped first so that two
  // routines do not turn the wheel together. Because isRotation stays set, the clicks go on while
  // the wheel slows.
  if (isTouchStop) {
    ToysRoom_FortuneWhell_Ico* win = GetWinIco();
    if (win && std::abs(win->GetAngle()) <= kStopWindow) {
      isTouchStop = false;
      StopRoutines("OnRotationLoop");
      StartRoutine("OnRotationStop");
    }
  }
}

// Null when no icon carries the prize; OnUpdate then lets the wheel go on turning. Icons without a
// record are passed over.
ToysRoom_FortuneWhell_Ico* ToysRoom_FortuneWhellController::GetWinIco() {
  const ToysRoom_CabinetItem_Struct& prize = Prize();
  for (const Ref<ToysRoom_FortuneWhell_Ico>& icon : list_Ico) {
    if (icon->ToyStruct() && icon->ToyStruct()->Matches(prize)) return icon.get();
  }
  return nullptr;
}

void ToysRoom_FortuneWhellController::HideWinIco() { script_WinIco->Hide(); }

// Reports the stop after the prize has been on view, not at the moment the wheel comes to rest.
void ToysRoom_FortuneWhellController::OnFortuneWhellWinIcoShowComplete() {
  if (auto call = OnFortuneWhellControllerStopRotationComplete) call();
}

void ToysRoom_FortuneWhellController::OnFortuneWhellWinIcoHideComplete() {
  if (auto call = OnFortuneWhellControllerWinIcoHideComplete) call();
}

}  // namespace orlo
