/*
 * Runs an endless column of shelves behind a window, and puts toys on them. Each toy record has
 * one shelf, and the shelves are linked in a ring; the part in use is a run of `body` shelves with
 * a `tail` at either end, and the rest are `not_use`. Finger, fling and drift all move the shelves
 * by a vertical shift, after which shelves are dropped at one end and added at the other. A new
 * toy opens its shelf's door and appears in the room, and is put on the shelf later by `AddToy` or
 * `AddToyInstantly`.
 */
#include "toysroom/cabinet.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "levels/common/effect_lifetime.h"
#include "levels/common/games_config.h"
#include "media/pictures/sprite_render_controllier.h"
#include "toysroom/toys.h"
#include "toysroom/toys_room.h"
#include "toysroom/train.h"

namespace orlo {
namespace {

using SCROLL_ITEM_STATE = ToysRoom_CabinetScrollItem::SCROLL_ITEM_STATE;
using ACTION = ToysRoom_CabinetScrollItem::SCROLL_ITEM_ITERATION_ACTION;

constexpr float kDoorSeconds = 0.5f;
constexpr float kShadowSeconds = 0.5f;
constexpr float kShelfReach = 150;
constexpr float kGlideSpeed = 1000;
/// In front of the shelf while it glides home.
constexpr float kGlideZ = -0.5f;
constexpr float kCreateDelay = 0.25f;
constexpr float kDriftSpeed = 40;
constexpr float kDriftDelay = 2;
// The two speeds are compared with the last shift of the finger between two updates, not with a
// speed per second.
constexpr float kFlingSlow = 15, kFlingFast = 600, kFlingMostSeconds = 2;
constexpr int kMostPasses = 1000;
/// Where shelves wait before they join the column.
constexpr Vec3 kParking{1000, 1000, 1000};

// Needs `from` and `to` to differ, as it divides by their distance.
float InverseLerp(float from, float to, float value) {
  return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

// Gives 1, 0 or -1; a shift of 0 thus has no direction.
int Sign(float value) { return (value > 0) - (value < 0); }

/// The shelf beside this one: above it for a sign of +1, below it for -1.
ToysRoom_CabinetScrollItem* Neighbour(const ToysRoom_CabinetScrollItem& item, int sign) {
  return sign > 0 ? item.NextScrollItem() : item.PrevScrollItem();
}

}  // namespace

// The record and the toy base.

void ToysRoom_CabinetItem_Struct::Describe(TypeBuilder<ToysRoom_CabinetItem_Struct>& type) {
  using Self = ToysRoom_CabinetItem_Struct;
  type.Field("name", &Self::name)
      .Field("toyType", &Self::toyType)
      .Field("caceType", &Self::caceType)
      .Field("toyCategory", &Self::toyCategory)
      .Field("doorColor", &Self::doorColor)
      .Field("doorSpriteName", &Self::doorSpriteName)
      .Field("shadowSpriteName", &Self::shadowSpriteName)
      .Field("whellSpriteName", &Self::whellSpriteName)
      .Field("prefab_Toy", &Self::prefab_Toy);
}

// Does not return: it throws an error that names the active scene, the component and the field.
void RefuseSceneData(std::string_view component, std::string_view field, std::string_view problem) {
  throw ContentError(
      fmt::format("Scenes/{}.json: {}.{}: {}", Scenes::ActiveName(), component, field, problem));
}

// Loads the stored state into the record. This has to happen before shelves are made, since doors
// and toys go by `IsOpen`.
void ToysRoom_CabinetItem_Struct::Init() { isOpen = GamesConfig::GetToysRoomToyOpen(toyType); }

bool ToysRoom_CabinetItem_Struct::Matches(TOY_CATEGORY category, TOY_TYPE toy,
                                          CACE_TYPE cace) const {
  // Within a category, toys are told apart by `toyType` and candies by `caceType`; a record of
  // another category matches nothing.
  if (toyCategory != category) return false;
  if (category == TOY_CATEGORY::toy) return toyType == toy;
  if (category == TOY_CATEGORY::candy) return caceType == cace;
  return false;
}

void ToysRoom_ToyGeneral::Describe(TypeBuilder<ToysRoom_ToyGeneral>& type) {
  type.Base<GamesTouchableObject>()
      .Field("toyCategory", &ToysRoom_ToyGeneral::toyCategory)
      .Field("toyType", &ToysRoom_ToyGeneral::toyType)
      .Field("caceType", &ToysRoom_ToyGeneral::caceType)
      .Field("_transform", &ToysRoom_ToyGeneral::_transform)
      .Field("script_objectSizeGetter", &ToysRoom_ToyGeneral::script_objectSizeGetter);
}

void ToysRoom_ToyGeneral::Init() {
  GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType, isMove);
}

void ToysRoom_CabinetItem::Describe(TypeBuilder<ToysRoom_CabinetItem>& type) {
  type.Field("script_CabinetItemDoor", &ToysRoom_CabinetItem::script_CabinetItemDoor);
}

void ToysRoom_CabinetItem::Init(ToysRoom_CabinetItem_Struct* _itemStruct) {
  itemStruct = _itemStruct;
  if (itemStruct) script_CabinetItemDoor->Init(*itemStruct);
}

// The silhouette.

void ToysRoom_ToyShadow::Describe(TypeBuilder<ToysRoom_ToyShadow>& type) {
  type.Field("selfSprite", &ToysRoom_ToyShadow::selfSprite)
      .Method("OnColorUpdate", &ToysRoom_ToyShadow::OnColorUpdate);
}

void ToysRoom_ToyShadow::ColorTo(float val, float time) {
  // Ends an earlier fade, so that two do not write the same alpha. The new one starts from the
  // present alpha and so goes on without a jump.
  Tween::Stop(node());
  Tween::Value(node(), selfSprite->color.a, val)
      .Time(time)
      .OnUpdate(this, &ToysRoom_ToyShadow::OnColorUpdate);
}

void ToysRoom_ToyShadow::OnColorUpdate(float v) { selfSprite->color.a = v; }

void ToysRoom_CabinetScrollItem_ToyController_PosStruct::Describe(
    TypeBuilder<ToysRoom_CabinetScrollItem_ToyController_PosStruct>& type) {
  using Self = ToysRoom_CabinetScrollItem_ToyController_PosStruct;
  type.Field("name", &Self::name)
      .Field("toyType", &Self::toyType)
      .Field("transformContrainer", &Self::transformContrainer)
      .Field("script_ToyShadow", &Self::script_ToyShadow);
}

// The door.

void ToysRoom_CabinetScrollItemDoor::Describe(TypeBuilder<ToysRoom_CabinetScrollItemDoor>& type) {
  using Self = ToysRoom_CabinetScrollItemDoor;
  type.Field("spriteDoorBG", &Self::spriteDoorBG)
      .Field("spriteDoorShine", &Self::spriteDoorShine)
      .Field("spriteToyShadow", &Self::spriteToyShadow)
      .Field("spriteImageIco", &Self::spriteImageIco)
      .Method("OnColorUpdate", &Self::OnColorUpdate)
      .Method("OnOpenComplete", &Self::OnOpenComplete);
}

void ToysRoom_CabinetScrollItemDoor::Init(const ToysRoom_CabinetItem_Struct& itemStruct) {
  spriteDoorBG->color = itemStruct.doorColor;
  spriteImageIco->SetTextureByName(itemStruct.doorSpriteName);
  // An open toy has no door from the start, so there is no fade and no callback.
  if (itemStruct.IsOpen()) node().SetActive(false);
}

void ToysRoom_CabinetScrollItemDoor::Open() {
  // The fade ends the opening: the door goes, and the shelf tells the scroll.
  Tween::Value(node(), 1, 0)
      .Time(kDoorSeconds)
      .OnUpdate(this, &ToysRoom_CabinetScrollItemDoor::OnColorUpdate)
      .OnComplete(this, &ToysRoom_CabinetScrollItemDoor::OnOpenComplete);
}

void ToysRoom_CabinetScrollItemDoor::OnColorUpdate(float v) {
  // The icon and the shine fade in all four channels, while the background keeps its colour and
  // loses alpha only. The silhouette goes the other way: at v = 0.25 its alpha is 0.75.
  spriteImageIco->selfSprite->color = {v, v, v, v};
  if (spriteDoorShine) spriteDoorShine->color = {v, v, v, v};
  spriteDoorBG->color.a = v;
  if (spriteToyShadow) spriteToyShadow->color.a = 1 - v;
}

void ToysRoom_CabinetScrollItemDoor::OnOpenComplete() {
  // Called while the door's node is still active.
  if (auto call = OnCabinetScrollItemDoorOpenComplete) call();
  node().SetActive(false);
}

// The toy slot.

void ToysRoom_CabinetScrollItem_ToyController::Describe(
    TypeBuilder<ToysRoom_CabinetScrollItem_ToyController>& type) {
  using Self = ToysRoom_CabinetScrollItem_ToyController;
  type.Field("_transform", &Self::_transform)
      .Field("list_PosStruct", &Self::list_PosStruct)
      .Method("OnAddToyComplete", &Self::OnAddToyComplete)
      .Method("ChangeShaderDelay", &Self::ChangeShaderDelay);
}

void ToysRoom_CabinetScrollItem_ToyController::Init(
    ToysRoom_CabinetItem_Struct& _cabinetItemStruct,
    ToysRoom_CabinetScrollItem& _script_CabinetScrollItem) {
  // Comes first, as the rest of the method depends on the place it finds.
  InitStartPos(_cabinetItemStruct);
  collectToy = nullptr;
  script_CabinetScrollItem = &_script_CabinetScrollItem;
  // A closed toy leaves the slot empty, with its silhouette showing.
  if (!_cabinetItemStruct.IsOpen() || !toyPosStruct) return;
  auto* toy = dynamic_cast<ToysRoom_Toy*>(&Instantiate(*_cabinetItemStruct.prefab_Toy));
  if (toy) ToysRoom_General::Dress(toy->node());
  if (!toy) return;
  collectToy = toy;
  toy->Init();
  toy->SetScript_CabinetScrollItem(&_script_CabinetScrollItem);
  toy->_transform->SetParent(toyPosStruct->transformContrainer.get());
  // Hidden at once and not faded, as the toy is there from the beginning.
  toyPosStruct->script_ToyShadow->OnColorUpdate(0);
  SetCollectPos();
  StartRoutine("ChangeShaderDelay");
}

void ToysRoom_CabinetScrollItem_ToyController::InitStartPos(
    const ToysRoom_CabinetItem_Struct& _cabinetItemStruct) {
  toyPosStruct = nullptr;
  for (const PosStruct& place : list_PosStruct) {
    const bool isOwn = place.toyType == _cabinetItemStruct.toyType;
    place.transformContrainer->SetActive(isOwn);
    if (isOwn && !toyPosStruct) {
      // Points into `list_PosStruct`, so that list must not grow or shrink afterwards. If two
      // places have the same type, the first is used.
      toyPosStruct = &place;
      place.script_ToyShadow->OnColorUpdate(1);
    }
  }
  // Both ways of adding a toy rely on a place having been found, so each toy type with a shelf
  // needs one in the list.
  if (!toyPosStruct) Log::Error("{}", EnumName(_cabinetItemStruct.toyType));
}

void ToysRoom_CabinetScrollItem_ToyController::AddToyInstantly(ToysRoom_Toy& toy) {
  toyPosStruct->script_ToyShadow->ColorTo(0, kShadowSeconds);
  collectToy = &toy;
  // The toy is told of its shelf and the slot of its toy; both sides of the link are set together.
  toy.SetScript_CabinetScrollItem(script_CabinetScrollItem.get());
  toy._transform->SetParent(toyPosStruct->transformContrainer.get());
  // Follows the change of parent, because it sets scale and position relative to the new one.
  SetCollectPos();
  toy.SetClipped(true);
  toy.ShowFromAlpha();
}

void ToysRoom_CabinetScrollItem_ToyController::AddToy(ToysRoom_Toy& toy) {
  // Holds the drift back for the full delay again, so it does not carry the shelf off during the
  // glide.
  ToysRoom_CabinetScrollController::instance->RestartAutoScroll();
  collectToy = &toy;
  toy.SetScript_CabinetScrollItem(script_CabinetScrollItem.get());
  Node& moved = *toy._transform;
  moved.SetParent(toyPosStruct->transformContrainer.get());
  // Relative to the slot now, so it is also the distance left to glide.
  const Vec3 local = moved.LocalPosition();
  moved.SetLocalPosition({local.x, local.y, kGlideZ});
  // The speed is constant and the time follows from the distance: 100 units take 0.1 seconds.
  const float glide = glm::length(Vec2(local)) / kGlideSpeed;
  toy.SetClipped(true);
  toyPosStruct->script_ToyShadow->ColorTo(0, glide);
  // Ends whatever tweens the toy still has before the glide starts its own.
  Tween::Stop(moved);
  // Kept apart from `collectToy`, so that `OnUpdate` can notice when the toy is taken away during
  // the glide.
  glidingToy = &toy;
  Tween::ScaleTo(moved, {.x = 1, .y = 1}).Time(glide).Ease(Ease::OutSine);
  // Moves x and y only. The toy stays at `kGlideZ` until `OnAddToyComplete` sets it to the slot's
  // origin.
  Tween::MoveTo(moved, {.x = 0, .y = 0}, Space::Local)
      .Time(glide)
      .Ease(Ease::OutSine)
      .OnComplete(this, &ToysRoom_CabinetScrollItem_ToyController::OnAddToyComplete);
}

void ToysRoom_CabinetScrollItem_ToyController::OnUpdate() {
  // A toy taken away in the middle of its glide is the finger's again.
  if (glidingToy && glidingToy.get() != collectToy.get()) {
    // Stops the kinds of tween that `AddToy` started, and leaves any others on the node running.
    Tween::Stop(*glidingToy->_transform, TweenKind::Move);
    Tween::Stop(*glidingToy->_transform, TweenKind::Scale);
    glidingToy = nullptr;
  }
}

void ToysRoom_CabinetScrollItem_ToyController::OnAddToyComplete() {
  glidingToy = nullptr;
  // The toy may have been taken during the glide.
  if (!collectToy) return;
  SetCollectPos();
  collectToy->PlayAnim();
}

void ToysRoom_CabinetScrollItem_ToyController::SetCollectPos() {
  if (!collectToy) return;
  collectToy->_transform->SetLocalScale({1, 1, 1});
  collectToy->_transform->SetLocalPosition({0, 0, 0});
}

Routine ToysRoom_CabinetScrollItem_ToyController::ChangeShaderDelay() {
  co_await Wait::NextTick();
  // Checked after the wait, as the slot may have lost its toy in the meantime.
  if (collectToy) collectToy->SetClipped(true);
}

// A shelf.

void ToysRoom_CabinetScrollItem::Describe(TypeBuilder<ToysRoom_CabinetScrollItem>& type) {
  using Self = ToysRoom_CabinetScrollItem;
  type.Field("script_objectSizeGetter", &Self::script_objectSizeGetter)
      .Field("script_Door", &Self::script_Door)
      .Field("script_CabinetScrollItemToyController", &Self::script_CabinetScrollItemToyController);
}

void ToysRoom_CabinetScrollItem::Init(Node& _borderTop, Node& _borderBottom,
                                      ToysRoom_CabinetItem_Struct& _cabinetItemStruct) {
  // A new shelf is outside the column until `ScrollItemAdd` takes it in.
  scrollItemState = SCROLL_ITEM_STATE::not_use;
  script_Door->OnCabinetScrollItemDoorOpenComplete = {
      this, &ToysRoom_CabinetScrollItem::OnCabinetScrollItemDoorOpenComplete};
  borderTop = &_borderTop;
  borderBottom = &_borderBottom;
  cabinetItemStruct = &_cabinetItemStruct;
  script_Door->Init(_cabinetItemStruct);
  script_CabinetScrollItemToyController->Init(_cabinetItemStruct, *this);
}

void ToysRoom_CabinetScrollItem::OpenToy() {
  script_Door->Open();
  // The record is open as soon as the door begins to fade, not when it has gone.
  cabinetItemStruct->SetIsOpen(true);
}

bool ToysRoom_CabinetScrollItem::AddToy(ToysRoom_Toy& toy) {
  // A shelf takes no toy but its own, however near another is dropped.
  if (toy.toyType != cabinetItemStruct->toyType) return false;
  // Distance is measured in x and y alone, so a toy held in front of the shelf is not too far away
  // for its depth.
  const Vec2 slot = script_CabinetScrollItemToyController->_transform->Position();
  if (glm::distance(Vec2(toy.node().Position()), slot) > kShelfReach) return false;
  script_CabinetScrollItemToyController->AddToy(toy);
  return true;
}

void ToysRoom_CabinetScrollItem::AddToyInstantly(ToysRoom_Toy& toy) {
  script_CabinetScrollItemToyController->AddToyInstantly(toy);
}

void ToysRoom_CabinetScrollItem::OnCabinetScrollItemDoorOpenComplete() {
  if (auto call = OnCabinetScrollItemToyPut) call(*this);
}

float ToysRoom_CabinetScrollItem::Height() const {
  return script_objectSizeGetter->ObjectRect().height;
}

// Tells whether the column must change at this shelf. Take a window from -300 to 300 and shelves
// 200 high: a tail at y = 350 has its bottom at 250, inside the window, so `add_next` holds if the
// next shelf is unused. At y = 410 the bottom is 310, the shelf is out of sight, and `remove_next`
// drops the tail beyond it. So a hidden shelf can itself stay on as the tail.
bool ToysRoom_CabinetScrollItem::CheckIterationAction(ACTION action) const {
  const float y = node().Position().y;
  const float h = Height();
  const float top = y + h / 2, bottom = y - h / 2;
  const float borderTopY = borderTop->Position().y, borderBottomY = borderBottom->Position().y;
  // Only shelves of the column are checked, and a shelf is added only at the tail of its own end:
  // a shelf out of the column may lie anywhere, and the other tail lies far on the other side.
  const bool isInColumn = scrollItemState != SCROLL_ITEM_STATE::not_use;
  const bool isTail = scrollItemState == SCROLL_ITEM_STATE::tail;
  const auto is = [](const Ref<ToysRoom_CabinetScrollItem>& item, SCROLL_ITEM_STATE state) {
    // A missing neighbour matches no state, so nothing is added or removed on that side.
    return item && item->scrollItemState == state;
  };
  switch (action) {
    case ACTION::remove_prev:
      return top < borderBottomY && isInColumn && is(prevScrollItem, SCROLL_ITEM_STATE::tail);
    case ACTION::remove_next:
      return bottom > borderTopY && isInColumn && is(nextScrollItem, SCROLL_ITEM_STATE::tail);
    case ACTION::add_prev:
      return top > borderBottomY && isTail && is(prevScrollItem, SCROLL_ITEM_STATE::not_use);
    case ACTION::add_next:
      return bottom < borderTopY && isTail && is(nextScrollItem, SCROLL_ITEM_STATE::not_use);
    case ACTION::none:
      return false;
  }
  return false;
}

void ToysRoom_CabinetScrollItem::OnPositionUpdate(float shiftY) {
  const Vec3 at = node().Position();
  node().SetPosition({at.x, at.y + shiftY, at.z});
}

// The scroll.

void ToysRoom_CabinetScrollController::Describe(
    TypeBuilder<ToysRoom_CabinetScrollController>& type) {
  using Self = ToysRoom_CabinetScrollController;
  type.Base<GamesTouchableObject>()
      .Field("prefab_CabinetScrollItem", &Self::prefab_CabinetScrollItem)
      .Field("borderTop", &Self::borderTop)
      .Field("borderBottom", &Self::borderBottom)
      .Field("list_CabinetItemStruct", &Self::list_CabinetItemStruct)
      .Field("windowMask", &Self::windowMask)
      .Method("OnAutoMoveUpdate", &Self::OnAutoMoveUpdate)
      .Method("OnAutoMoveComplete", &Self::OnAutoMoveComplete)
      .Method("OnAutoScrollDelay", &Self::OnAutoScrollDelay);
}

void ToysRoom_CabinetScrollController::OnCreate() {
  const auto has = [&](TOY_CATEGORY category) {
    return std::ranges::any_of(list_CabinetItemStruct, [&](const ToysRoom_CabinetItem_Struct& r) {
      return r.toyCategory == category;
    });
  };
  // Without a toy record, the searches in `GenerationScrollItems` and `GetItemStruct` would not
  // end.
  if (!has(TOY_CATEGORY::toy)) {
    RefuseSceneData("ToysRoom_CabinetScrollController", "list_CabinetItemStruct", "no toy record");
  }
  if (!has(TOY_CATEGORY::candy)) {
    RefuseSceneData("ToysRoom_CabinetScrollController", "list_CabinetItemStruct",
                    "no candy record");
  }
  // With a height of 0, added shelves would pile up in one spot and the column would not grow to
  // the window's edge.
  if (!prefab_CabinetScrollItem ||
      prefab_CabinetScrollItem->script_objectSizeGetter->ObjectRect().height <= 0) {
    RefuseSceneData("ToysRoom_CabinetScrollController", "prefab_CabinetScrollItem",
                    "a shelf needs a height above 0");
  }
  // Set only after the checks, so a refused scene does not leave this object as the instance.
  instance = this;
  for (ToysRoom_CabinetItem_Struct& record : list_CabinetItemStruct) record.Init();
}

void ToysRoom_CabinetScrollController::Init() {
  // The order matters: the ring of shelves must exist before a column is laid out from it, and
  // touches are watched last.
  GenerationItems();
  GenerationScrollItems();
  InitScroll();
}

void ToysRoom_CabinetScrollController::InitScroll() {
  GamesMainTouchableController::SceneTouches().AddWatchObject(node(), this, selfTouchType, false);
}

void ToysRoom_CabinetScrollController::OnCabinetScrollItemToyPut(ToysRoom_CabinetScrollItem&) {
  InitScroll();
}

void ToysRoom_CabinetScrollController::OpenToy(TOY_TYPE toyType) {
  // Marks the record even if no shelf shows it. The shelf below marks the same record again and
  // opens its door.
  if (ToysRoom_CabinetItem_Struct* record = GetStructByType(toyType)) record->SetIsOpen(true);
  for (const Ref<ToysRoom_CabinetScrollItem>& item : list_CabinetScrollItem) {
    if (item->CabinetItemStruct()->toyType == toyType) return item->OpenToy();
  }
}

bool ToysRoom_CabinetScrollController::AddToy(ToysRoom_Toy& toy) {
  for (std::size_t i = 0; i < list_CabinetScrollItem.size(); ++i) {
    // Each shelf judges type and distance for itself, and the first to accept ends the search.
    if (list_CabinetScrollItem[i]->AddToy(toy)) return true;
  }
  return false;
}

void ToysRoom_CabinetScrollController::AddToyInstantly(ToysRoom_Toy& toy) {
  for (const Ref<ToysRoom_CabinetScrollItem>& item : list_CabinetScrollItem) {
    // Goes by type alone; the distance that `AddToy` asks for does not matter here.
    if (item->CabinetItemStruct()->toyType == toy.toyType) return item->AddToyInstantly(toy);
  }
}

void ToysRoom_CabinetScrollController::RestartAutoScroll() {
  // Without this, an earlier wait would still run and switch the drift on too soon.
  StopRoutines("OnAutoScrollDelay");
  isAutoScroll = false;
  StartRoutine("OnAutoScrollDelay");
}

std::vector<ToysRoom_CabinetItem_Struct*> ToysRoom_CabinetScrollController::GetCloseToys(
    TOY_CATEGORY category) {
  std::vector<ToysRoom_CabinetItem_Struct*> found;
  for (ToysRoom_CabinetItem_Struct& record : list_CabinetItemStruct) {
    if (record.toyCategory != category) continue;
    // Toys that are already open are left out, while candies are all returned, open or not. The
    // pointers lead into `list_CabinetItemStruct` and hold as long as that list keeps its size.
    if (category == TOY_CATEGORY::toy && record.IsOpen()) continue;
    found.push_back(&record);
  }
  return found;
}

ToysRoom_CabinetItem_Struct* ToysRoom_CabinetScrollController::GetStructByType(TOY_TYPE toyType) {
  for (ToysRoom_CabinetItem_Struct& record : list_CabinetItemStruct) {
    if (record.toyType == toyType) return &record;
  }
  return nullptr;
}

void ToysRoom_CabinetScrollController::GenerationItems() {
  ToysRoom_CabinetScrollItem* previous = nullptr;
  for (ToysRoom_CabinetItem_Struct& record : list_CabinetItemStruct) {
    if (record.toyCategory != TOY_CATEGORY::toy) continue;
    ToysRoom_CabinetScrollItem& item = GetItem(record);
    // Out of the way until the column takes the shelf in and gives it a place.
    item.node().SetPosition(kParking);
    item.SetPrevScrollItem(previous);
    if (previous) previous->SetNextScrollItem(&item);
    previous = &item;
  }
  // Closes the ring. With shelves A, B and C, the one before A is C and the one after C is A, so
  // scrolling has no end either way.
  list_CabinetScrollItem.front()->SetPrevScrollItem(list_CabinetScrollItem.back().get());
  list_CabinetScrollItem.back()->SetNextScrollItem(list_CabinetScrollItem.front().get());
}

void ToysRoom_CabinetScrollController::GenerationScrollItems() {
  ToysRoom_CabinetItem_Struct* start = ToysRoom_General::Instance()->CurrentOpenToy();
  // Starts from the current toy if there is one; for none, or for a candy, it draws at random
  // until it hits a toy record.
  while (!start || start->toyCategory != TOY_CATEGORY::toy) {
    start = &list_CabinetItemStruct[Random::Index(list_CabinetItemStruct.size())];
  }
  ToysRoom_CabinetScrollItem& item = GetItem(*start);
  item.node().SetPosition(node().Position());
  // The column grows from the starting shelf in both directions, until it reaches past the window
  // or runs out of unused shelves.
  ScrollItemAddNext(item);
  ScrollItemAddPrev(item);
}

ToysRoom_CabinetScrollItem& ToysRoom_CabinetScrollController::GetItem(
    ToysRoom_CabinetItem_Struct& cabinetItemStruct) {
  for (const Ref<ToysRoom_CabinetScrollItem>& item : list_CabinetScrollItem) {
    // Shelves are found by toy type, so two records of one type would share a shelf.
    if (item->CabinetItemStruct()->toyType == cabinetItemStruct.toyType) return *item;
  }
  auto& item = Instantiate(*prefab_CabinetScrollItem);
  ToysRoom_General::Dress(item.node());
  item.node().SetParent(&node());
  // The shelf is seen through the window only.
  for (Renderer* renderer : item.node().GetAllBelow<Renderer>(Inactive::Include)) {
    // Inactive renderers are included, so a part that is switched on later is masked as well.
    renderer->mask = windowMask;
  }
  // May create the toy, which the loop above has then not reached; the toy is clipped through
  // `SetClipped` a tick later.
  item.Init(*borderTop, *borderBottom, cabinetItemStruct);
  item.OnCabinetScrollItemToyPut = {this,
                                    &ToysRoom_CabinetScrollController::OnCabinetScrollItemToyPut};
  list_CabinetScrollItem.emplace_back(&item);
  return item;
}

ToysRoom_CabinetItem_Struct& ToysRoom_CabinetScrollController::GetItemStruct(
    const ToysRoom_CabinetItem_Struct& curStruct, int sign) {
  const int count = static_cast<int>(list_CabinetItemStruct.size());
  // Worked out from the address, so `curStruct` must be an element of the list itself and not a
  // copy.
  int index = static_cast<int>(&curStruct - list_CabinetItemStruct.data());
  // Steps to the next toy record: a `not_use` record has no shelf, as a candy has none.
  do {
    // Adding `count` keeps the index from going negative: of 5 records, a step of -1 from 0 gives
    // 4.
    index = (index + sign + count) % count;
  } while (list_CabinetItemStruct[static_cast<std::size_t>(index)].toyCategory !=
           TOY_CATEGORY::toy);
  return list_CabinetItemStruct[static_cast<std::size_t>(index)];
}

// Extends the column from `item`, upwards for a sign of +1 and downwards for -1. It adds at least
// one shelf and returns true, which `CheckAdd` passes on as a change.
bool ToysRoom_CabinetScrollController::ScrollItemAdd(ToysRoom_CabinetScrollItem& item, int sign) {
  const ACTION goOn = sign > 0 ? ACTION::add_next : ACTION::add_prev;
  ToysRoom_CabinetScrollItem* at = &item;
  for (;;) {
    ToysRoom_CabinetScrollItem& added = GetItem(GetItemStruct(*at->CabinetItemStruct(), sign));
    added.SetScrollItemState(SCROLL_ITEM_STATE::tail);
    // The old end becomes part of the body, so this side again has a single tail.
    at->SetScrollItemState(SCROLL_ITEM_STATE::body);
    const Vec3 p = at->node().Position();
    // Sets the position outright, so it does not matter where the shelf lay while unused. Below a
    // shelf 200 high at y = 0, the new one goes to -200.
    added.node().SetPosition({p.x, p.y + static_cast<float>(sign) * at->Height(), p.z});
    // Stops when the new tail is wholly past the border, or when the shelf beyond it is already in
    // use. The second case keeps a short ring from overtaking itself.
    if (!added.CheckIterationAction(goOn)) return true;
    at = &added;
  }
}

// Shortens the column on the side of `sign`: the neighbour there goes out of use and `item`
// becomes the tail. It then steps inwards as long as the next shelf is out of sight too, so one
// large shift can drop several.
void ToysRoom_CabinetScrollController::ScrollItemRemove(ToysRoom_CabinetScrollItem& item,
                                                        int sign) {
  const ACTION goOn = sign > 0 ? ACTION::remove_next : ACTION::remove_prev;
  ToysRoom_CabinetScrollItem* at = &item;
  for (;;) {
    Neighbour(*at, sign)->SetScrollItemState(SCROLL_ITEM_STATE::not_use);
    at->SetScrollItemState(SCROLL_ITEM_STATE::tail);
    ToysRoom_CabinetScrollItem* back = Neighbour(*at, -sign);
    // Requiring `body` stops the walk before the tail of the other end, so the column is not
    // emptied.
    if (back->ScrollItemState() != SCROLL_ITEM_STATE::body || !back->CheckIterationAction(goOn)) {
      return;
    }
    at = back;
  }
}

void ToysRoom_CabinetScrollController::OnItemPosUpdate(float shiftY) {
  for (const Ref<ToysRoom_CabinetScrollItem>& item : list_CabinetScrollItem) {
    // Shelves out of use are moved too, which has no effect on the column, since joining it sets
    // their position.
    item->OnPositionUpdate(shiftY);
  }
  // Removal comes first, so a shelf freed at one end can be used at the other in the same step.
  // With few toys there may be no other shelf to add.
  CheckRemove(shiftY);
  CheckAdd(shiftY);
}

void ToysRoom_CabinetScrollController::CheckRemove(float shiftY) {
  // Scrolled up, shelves leave at the top, where the next ones are.
  const int sign = Sign(shiftY);
  RepeatPasses("CheckRemove", [&](ToysRoom_CabinetScrollItem& item) {
    // With no shift there is no leading end, and nothing is removed.
    if (sign == 0 ||
        !item.CheckIterationAction(sign > 0 ? ACTION::remove_next : ACTION::remove_prev)) {
      return false;
    }
    ScrollItemRemove(item, sign);
    return true;
  });
}

void ToysRoom_CabinetScrollController::CheckAdd(float shiftY) {
  // Scrolled up, shelves come in at the bottom, where the previous ones are.
  const int sign = -Sign(shiftY);
  RepeatPasses("CheckAdd", [&](ToysRoom_CabinetScrollItem& item) {
    // The side is opposite to that of `CheckRemove`: for a shift of -5 shelves leave at the bottom
    // and `sign` is +1, so new ones join at the top.
    return sign != 0 && item.CheckIterationAction(sign > 0 ? ACTION::add_next : ACTION::add_prev) &&
           ScrollItemAdd(item, sign);
  });
}

// Starts over from the first shelf after each change, as a change alters the states that earlier
// shelves were judged by. It ends with a pass that changes nothing.
void ToysRoom_CabinetScrollController::RepeatPasses(
    std::string_view name, const std::function<bool(ToysRoom_CabinetScrollItem&)>& change) {
  for (int pass = 0;; ++pass) {
    bool changed = false;
    // By index: a shelf made on the way joins the list.
    for (std::size_t i = 0; i < list_CabinetScrollItem.size() && !changed; ++i) {
      changed = change(*list_CabinetScrollItem[i]);
    }
    // A bound on the work of one step: if the column does not settle, the name is logged and the
    // loop is left.
    if (pass > kMostPasses) {
      Log::Error("{}", name);
      return;
    }
    if (!changed) return;
  }
}

void ToysRoom_CabinetScrollController::OnTouchDown(WatchTouchableObjects& watchObj) {
  // A touch ends whatever moved the column: the fling, the wait for the drift, and the drift
  // itself.
  Tween::Stop(node());
  StopRoutines("OnAutoScrollDelay");
  isAutoScroll = false;
  isManualScroll = true;
  // The next update subtracts this from a point in world units, so it must be in the same units.
  prevTouchPos = watchObj.PointTouchDown;
}

void ToysRoom_CabinetScrollController::OnTouchSimpleDownUpdate(Vec3 pos) {
  // Moves count only between `OnTouchDown` and `AutoScroll`.
  if (!isManualScroll) return;
  const Vec3 point = Camera::Main()->ScreenToWorld(pos);
  const float shift = point.y - prevTouchPos.y;
  prevTouchPos = point;
  // Kept for `AutoScroll`, which starts the fling from the last shift.
  prevShiftY = shift;
  OnItemPosUpdate(shift);
}

void ToysRoom_CabinetScrollController::AutoScroll() {
  // A second call for the same touch does nothing, so one release starts one fling.
  if (!isManualScroll) return;
  isManualScroll = false;
  // The harder the fling, the longer it lasts. A last shift of 307.5 lies halfway between 15 and
  // 600 and glides for 1 second; 15 or less gives 0, and 600 or more the full 2 seconds.
  const float glide = kFlingMostSeconds * InverseLerp(kFlingSlow, kFlingFast, std::abs(prevShiftY));
  // What is tweened is a shift that dies away to 0, not a position.
  Tween::Value(node(), prevShiftY, 0)
      .Time(glide)
      .Ease(Ease::OutSine)
      .OnUpdate(this, &ToysRoom_CabinetScrollController::OnAutoMoveUpdate)
      .OnComplete(this, &ToysRoom_CabinetScrollController::OnAutoMoveComplete);
}

void ToysRoom_CabinetScrollController::OnAutoMoveComplete() { StartRoutine("OnAutoScrollDelay"); }

Routine ToysRoom_CabinetScrollController::OnAutoScrollDelay() {
  // Named when started, so that a touch or a dropped toy can cancel the wait before the drift
  // begins.
  co_await Wait::Seconds(kDriftDelay);
  isAutoScroll = true;
}

void ToysRoom_CabinetScrollController::OnUpdate() {
  // The drift goes down and does not depend on the frame rate: a tick of 0.02 seconds moves the
  // column by -0.8.
  if (isAutoScroll) OnItemPosUpdate(-kDriftSpeed * Clock::Delta());
  // Runs after the drift, so it judges the shelves where they now stand.
  KeepHiddenToysUntouched();
}

// Keeps toys beyond the window from answering touches. The shelf's centre decides, so a toy whose
// shelf still shows by less than half is already left out.
void ToysRoom_CabinetScrollController::KeepHiddenToysUntouched() {
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  const float top = borderTop->Position().y, bottom = borderBottom->Position().y;
  for (const Ref<ToysRoom_CabinetScrollItem>& shelf : list_CabinetScrollItem) {
    ToysRoom_Toy* toy = shelf->script_CabinetScrollItemToyController->CollectToy();
    if (!toy) continue;
    const float y = shelf->node().Position().y;
    // Looked up first, so that a toy is added to the list or taken off it only when its state
    // changes.
    const bool isHidden =
        std::ranges::count(touches.List_UnprocessedObjects(), Ref(toy->node())) > 0;
    if (y > bottom && y < top) {
      if (isHidden) touches.RemoveUnprocessedObject(toy->node());
    } else if (!isHidden) {
      touches.AddUnprocessedObject(toy->node());
    }
  }
}

// The cabinet.

void ToysRoom_CabinetController::Describe(TypeBuilder<ToysRoom_CabinetController>& type) {
  using Self = ToysRoom_CabinetController;
  type.Base<GamesTouchableObject>()
      .Field("script_CabinetScrollController", &Self::script_CabinetScrollController)
      .Field("toyAppearenceTransform", &Self::toyAppearenceTransform)
      .Field("prefab_AppearenceParticle", &Self::prefab_AppearenceParticle);
}

void ToysRoom_CabinetController::Init() {
  script_CabinetScrollController->Init();
  for (const Ref<ToysRoom_CabinetScrollItem>& item :
       script_CabinetScrollController->List_CabinetScrollItem()) {
    // Picks up the toys that the shelves made for records already open; toys received later are
    // added by `CreateToy`.
    if (ToysRoom_Toy* toy = item->script_CabinetScrollItemToyController->CollectToy()) {
      list_Toys.emplace_back(toy);
    }
  }
}

void ToysRoom_CabinetController::ReceiveToy(ToysRoom_CabinetItem_Struct& toyStruct) {
  // The routine keeps the pointer through its delay, so the record must live at least that long.
  StartRoutine("CreateToy", CreateToy(&toyStruct));
  // A candy has no shelf, so no door is opened for it.
  if (toyStruct.toyCategory == TOY_CATEGORY::toy) {
    script_CabinetScrollController->OpenToy(toyStruct.toyType);
  }
}

Routine ToysRoom_CabinetController::CreateToy(ToysRoom_CabinetItem_Struct* toyStruct) {
  co_await Wait::Seconds(kCreateDelay);
  ToysRoom_ToyGeneral& made = Instantiate(*toyStruct->prefab_Toy);
  ToysRoom_General::Dress(made.node());
  // The toy appears at the receiving place in the room and not on its shelf.
  made.node().SetPosition(ToysRoom_General::Instance()->receiveToyPositionTransform->Position());
  made.Init();
  if (toyStruct->toyCategory == TOY_CATEGORY::toy) {
    // Candies are made in the same way but do not join `list_Toys`.
    if (auto* toy = dynamic_cast<ToysRoom_Toy*>(&made)) list_Toys.emplace_back(toy);
    // Only now is the toy among those the train looks for.
    if (ToysRoom_Transport_Controller::instance) {
      ToysRoom_Transport_Controller::instance->CreateTransport();
    }
  }
  // The effect is optional, and it has a place of its own, apart from the toy's.
  if (prefab_AppearenceParticle) {
    ParticleSystemController& effect = Instantiate(*prefab_AppearenceParticle);
    ToysRoom_General::Dress(effect.node());
    effect.Init(toyAppearenceTransform->Position());
  }
}

}  // namespace orlo
