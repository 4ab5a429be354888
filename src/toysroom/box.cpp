/*
 * Fills the box's slots with stars and opens the gift when the last slot is full. A star goes from
 * the box to the row, which picks a slot and a path, and the slot then passes from `none` through
 * `progress` to `fill`. Completion travels back by callbacks from slot to row to box. The stored
 * counts change when a star sets off, not when it lands, so the pictures lag behind them. A touch
 * on the gift builds a new row from those counts.
 */
#include "toysroom/box.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/games_config.h"
#include "media/audio_controller.h"
#include "toysroom/gift_popup.h"
#include "toysroom/star_button.h"

namespace orlo {
namespace {

using FILL_STATUS = ToysRoom_BoxStar::FILL_STATUS;

constexpr float kFillSeconds = 0.75f;
constexpr float kPopUpDelay = 0.5f;
constexpr float kFillOutSeconds = 5;
/// Path numbers run from 0 to this, not included.
constexpr int kPathCount = 3;
/// Above the slot, so the star lands in front of it.
constexpr float kLandingLift = 0.1f;

}  // namespace

// A slot.

void ToysRoom_BoxStar::Describe(TypeBuilder<ToysRoom_BoxStar>& type) {
  type.Field("script_objectSizeGetter", &ToysRoom_BoxStar::script_objectSizeGetter)
      .Field("maskTransform", &ToysRoom_BoxStar::maskTransform)
      .Field("prefab_StarCollect", &ToysRoom_BoxStar::prefab_StarCollect)
      .Field("list_StarPath", &ToysRoom_BoxStar::list_StarPath)
      .Field("maskShowSize", &ToysRoom_BoxStar::maskShowSize)
      .Method("OnFillScaleUpdate", &ToysRoom_BoxStar::OnFillScaleUpdate)
      .Method("OnFillComplete", &ToysRoom_BoxStar::OnFillComplete);
}

void ToysRoom_BoxStar::Init(FILL_STATUS status) {
  fillStatus = status;
  // A slot that is not full starts with its mask at 0, so a restored row shows no half-filled
  // slots.
  OnFillScaleUpdate(status == FILL_STATUS::fill ? maskShowSize : 0);
}

void ToysRoom_BoxStar::AddStar(Vec3 _from, int pathID) {
  // Set before the star flies, so that a second star sent meanwhile goes to another slot.
  fillStatus = FILL_STATUS::progress;
  auto& star = Instantiate(*prefab_StarCollect);
  ToysRoom_General::Dress(star.node());
  star.SetIsPlayFinalSound(false);
  star.OnStarCollectShowComplete = {this, &ToysRoom_BoxStar::OnStarCollectShowComplete};
  star.Show(GeneratePath(_from, pathID));
}

BezierCurve& ToysRoom_BoxStar::GeneratePath(Vec3 _from, int pathID) {
  // `at` throws if the path number has no curve.
  BezierCurve& curve = *list_StarPath.at(static_cast<std::size_t>(pathID));
  // Only the two ends are moved; the anchors between them stay where they were. The curve is the
  // slot's own and is changed in place, so it serves one flight at a time.
  curve.anchors.front()->node().SetPosition(_from);
  const Vec3 at = node().Position();
  curve.anchors.back()->node().SetPosition({at.x, at.y, at.z + kLandingLift});
  return curve;
}

void ToysRoom_BoxStar::OnStarCollectShowComplete(ToysRoom_StarCollect&) { Fill(); }

void ToysRoom_BoxStar::Fill() {
  Tween::Value(node(), 0, maskShowSize)
      .Time(kFillSeconds)
      .OnUpdate(this, &ToysRoom_BoxStar::OnFillScaleUpdate)
      .OnComplete(this, &ToysRoom_BoxStar::OnFillComplete);
}

void ToysRoom_BoxStar::OnFillScaleUpdate(float val) {
  // A scale of exactly 0 folds the mask; it still reads as empty.
  maskTransform->SetLocalScale({maskTransform->LocalScale().x, val, 0});
}

void ToysRoom_BoxStar::OnFillComplete() {
  // Set before the callback, as the row then checks the status of all its slots.
  fillStatus = FILL_STATUS::fill;
  // A copy is called, so the handler may replace the callback while it runs.
  if (auto call = OnBoxStarFillComplete) call();
}

void ToysRoom_BoxStar::FillOut(float time) {
  // The slot counts as empty at once, though its mask still takes `time` to drain.
  fillStatus = FILL_STATUS::none;
  Tween::Value(node(), maskShowSize, 0)
      .Time(time)
      .OnUpdate(this, &ToysRoom_BoxStar::OnFillScaleUpdate);
}

// The row.

void ToysRoom_BoxStarController::Describe(TypeBuilder<ToysRoom_BoxStarController>& type) {
  type.Field("prefab_BoxStar", &ToysRoom_BoxStarController::prefab_BoxStar);
}

void ToysRoom_BoxStarController::GenerateStars() {
  for (const Ref<ToysRoom_BoxStar>& slot : list_BoxStar) {
    // A slot whose node is already gone is skipped.
    if (slot) Destroy(slot->node());
  }
  list_BoxStar.clear();
  const int n = GamesConfig::GetToysRoomBoxStarCount();
  // A full count starts over at 0, for instance 2 stored stars in a row that now has 2 slots. A
  // row built full would have no slot left to complete, and so would not open the gift.
  if (*GamesConfig::ToysRoomStarsInBox >= n) *GamesConfig::ToysRoomStarsInBox = 0;

  const float w = prefab_BoxStar->script_objectSizeGetter->ObjectRect().width;
  const float gap = n == 2 ? 10.0f : 2.0f;
  // The left edge of a centred row. With three slots 20 wide and a gap of 2 it is -(4 + 60) / 2 =
  // -32, which puts the centres at -22, 0 and 22.
  float x = -(gap * static_cast<float>(n - 1) + w * static_cast<float>(n)) / 2;
  for (int i = 0; i < n; ++i) {
    auto& slot = Instantiate(*prefab_BoxStar, &node());
    ToysRoom_General::Dress(slot.node());
    slot.OnBoxStarFillComplete = {this, &ToysRoom_BoxStarController::OnBoxStarFillComplete};
    // The slots on the left are the full ones: with 1 star stored, slot 0 is full and the others
    // are empty.
    slot.Init(i < *GamesConfig::ToysRoomStarsInBox ? FILL_STATUS::fill : FILL_STATUS::none);
    const float wi = slot.script_objectSizeGetter->ObjectRect().width;
    slot.node().SetLocalPosition({x + wi / 2, 0, 0});
    x += wi + gap;
    list_BoxStar.emplace_back(&slot);
  }
  // Paths are drawn for the whole row at once, and `AddStar` uses them up from the front.
  list_PathId = UsefulFeatures::GenerateRandomList(0, kPathCount, n);
}

bool ToysRoom_BoxStarController::AddStar(Vec3 _from) {
  ToysRoom_BoxStar* empty = nullptr;
  for (const Ref<ToysRoom_BoxStar>& slot : list_BoxStar) {
    // A slot in `progress` is passed over, since a star is already on its way to it.
    if (slot->FillStatus() == FILL_STATUS::none) {
      empty = slot.get();
      break;
    }
  }
  if (!empty || list_PathId.empty()) return false;
  empty->AddStar(_from, list_PathId.front());
  list_PathId.erase(list_PathId.begin());

  // True for the star that takes the last place. With 3 slots and 2 stars stored, 3 equals 2 + 1,
  // so the count restarts, the pool count rises and the prize is recorded; with 1 stored, the
  // count just becomes 2.
  if (static_cast<int>(list_BoxStar.size()) == *GamesConfig::ToysRoomStarsInBox + 1) {
    *GamesConfig::ToysRoomStarsInBox = 0;
    ++*GamesConfig::ToysRoomPoolCount;
    const ToysRoom_CabinetItem_Struct* prize = ToysRoom_General::Instance()->CurrentOpenToy();
    // Toys are recorded as open here, before the gift is shown. A candy leaves no such record.
    if (prize && prize->toyCategory == TOY_CATEGORY::toy) {
      GamesConfig::SetToysRoomToyOpen(prize->toyType);
    }
  } else {
    ++*GamesConfig::ToysRoomStarsInBox;
  }
  return true;
}

int ToysRoom_BoxStarController::GetEmptyStars() const {
  int count = 0;
  for (const Ref<ToysRoom_BoxStar>& slot : list_BoxStar) {
    // Slots that await a star in flight are not counted.
    if (slot->FillStatus() == FILL_STATUS::none) ++count;
  }
  return count;
}

void ToysRoom_BoxStarController::OnBoxStarFillComplete() {
  for (const Ref<ToysRoom_BoxStar>& slot : list_BoxStar) {
    // Stars may land in any order, so each landing checks the whole row, and the last one gets
    // through.
    if (slot->FillStatus() != FILL_STATUS::fill) return;
  }
  if (auto call = OnBoxStarControllerFillComplete) call();
}

void ToysRoom_BoxStarController::FillOut() {
  for (const Ref<ToysRoom_BoxStar>& slot : list_BoxStar) slot->FillOut(kFillOutSeconds);
}

// The box.

void ToysRoom_BoxController::Describe(TypeBuilder<ToysRoom_BoxController>& type) {
  type.Field("script_PopUp_MainContainer", &ToysRoom_BoxController::script_PopUp_MainContainer)
      .Field("script_BoxStarController", &ToysRoom_BoxController::script_BoxStarController)
      .Method("OnToysRoomPopUpWithDelay", &ToysRoom_BoxController::OnToysRoomPopUpWithDelay);
}

void ToysRoom_BoxController::Init() {
  // The cast relies on the container holding a `PopUp_ToysRoom` in this place.
  auto& gift = static_cast<PopUp_ToysRoom&>(*script_PopUp_MainContainer->script_PopUpToysRoom);
  gift.OnPopUpToysRoomApply = {this, &ToysRoom_BoxController::OnPopUpToysRoomApply};
  gift.OnPopUpToysRoomTouch = {this, &ToysRoom_BoxController::OnPopUpToysRoomTouch};
  script_BoxStarController->OnBoxStarControllerFillComplete = {
      this, &ToysRoom_BoxController::OnBoxStarControllerFillComplete};
  script_BoxStarController->GenerateStars();
}

void ToysRoom_BoxController::OnBoxStarControllerFillComplete() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::ToysRoom_ToyBoxWin);
  StartRoutine("OnToysRoomPopUpWithDelay", OnToysRoomPopUpWithDelay(kPopUpDelay));
}

Routine ToysRoom_BoxController::OnToysRoomPopUpWithDelay(float delay) {
  // The gift opens this long after the winning sound has started.
  co_await Wait::Seconds(delay);
  script_PopUp_MainContainer->ToysRoom();
}

void ToysRoom_BoxController::OnPopUpToysRoomTouch(PopUp_Controller&) {
  // The stored count went back to 0 when the last star set off, so the new row starts empty.
  script_BoxStarController->GenerateStars();
}

void ToysRoom_BoxController::OnPopUpToysRoomApply(PopUp_Controller&) {
  if (auto call = OnBoxControllerToysRecive) call();
}

}  // namespace orlo
