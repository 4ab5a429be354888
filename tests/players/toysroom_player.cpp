/*
 * Works the toys room in two ways. The public functions carry out one task each through the Stage,
 * for tests that want a certain step, and most answer whether it worked. MakeMove and IsDone
 * instead serve Player::Solve, which calls them turn after turn through `kPlayer` and reads the
 * room afresh each time. Both ways share the lookups for the shelf, the waiting train and the
 * gift.
 */
#include "players/toysroom_player.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "levels/common/games_config.h"
#include "players/player.h"
#include "shell/popups/popup_controller.h"
#include "toysroom/box.h"
#include "toysroom/cabinet.h"
#include "toysroom/gift_popup.h"
#include "toysroom/toys.h"
#include "toysroom/toys_room.h"
#include "toysroom/train.h"
#include "toysroom/wheel.h"

namespace orlo::ToysRoomPlayer {
namespace {

/// A child's breath between gestures.
constexpr float kBreath = 0.4f;
/// Above its feet, where a child grips a toy.
constexpr float kGrip = 70;

ToysRoom_General* Room() { return ToysRoom_General::Instance(); }

// Includes inactive objects, so the gift is found while it is closed too. Callers dereference the
// result, so they need a room that has one.
PopUp_ToysRoom* Gift() {
  const std::vector<PopUp_ToysRoom*> gifts = World::FindAll<PopUp_ToysRoom>(Inactive::Include);
  return gifts.empty() ? nullptr : gifts.front();
}

// Goes through the Stage, not a Player, so no PlayIsOver can be thrown here. False means that
// nothing was touched and no time passed.
bool TapOn(Stage& stage, const Node& object) {
  const std::optional<Vec2> at = Player::PointOn(object);
  if (!at) return false;
  stage.Tap(Stage::ToView({*at, 0}));
  stage.Wait(kBreath);
  return true;
}

/// Drags a toy by its grip so that its feet end at `to`.
void Carry(Stage& stage, ToysRoom_Toy& toy, Vec3 to) {
  // The grip follows the toy's scale: at 0.5 it is 35 above the feet. Both ends of the drag are
  // raised by it, so feet going from y 100 to 300 need a finger going from 135 to 335.
  const Vec3 grip(0, kGrip * toy.node().LocalScale().y, 0);
  stage.Drag(Stage::ToView(toy.node().Position() + grip), Stage::ToView(to + grip), 0.7f);
  stage.Wait(kBreath);
}

}  // namespace

// Matches by toy type; null if no shelf takes that type.
ToysRoom_CabinetScrollItem* ShelfOf(const ToysRoom_Toy& toy) {
  for (const auto& shelf : ToysRoom_CabinetScrollController::instance->List_CabinetScrollItem()) {
    if (shelf->CabinetItemStruct()->toyType == toy.toyType) return shelf.get();
  }
  return nullptr;
}

// Null both when there is no train and when the train takes no toy now, so callers need one check.
ToysRoom_Transport_Main* WaitingTrain() {
  ToysRoom_Transport_Main* train = ToysRoom_Transport_Main::instance.get();
  return train && train->IsCanAddToy() ? train : nullptr;
}

// Fills the star slots, then takes the gift through its two button stages. Any wait that runs out
// gives false and leaves the room as it stands at that point.
bool OpenABox(Stage& stage) {
  ToysRoom_Buttons* star =
      Room()->script_ButtonsController->GetButtonByType(ToysRoom_Buttons::BUTTON_TYPE::star);
  ToysRoom_BoxStarController& slots = *Room()->script_BoxController->script_BoxStarController;
  if (!stage.WaitUntil([&] { return Player::PointOn(star->node()).has_value(); }, 10)) return false;
  // Ends when no slot is empty or the star cannot be touched, so the room must hold enough stars
  // for the empty slots.
  while (slots.GetEmptyStars() > 0) {
    if (!TapOn(stage, star->node())) return false;
  }
  // The open gift stops the game's clock, so a scale of 0 is the sign to look for its button.
  if (!stage.WaitUntil([] { return Clock::Scale() == 0; }, 5)) return false;
  ToysRoom_FortuneWhell_Button& button = *Gift()->script_Button;
  const auto ready = [&](ToysRoom_FortuneWhell_Button::BUTTON_STATE state) {
    // The state alone is not enough: the button must also report IsAnimation before it is tapped.
    return stage.WaitUntil([&] { return button.IsAnimation && button.ButtonState() == state; }, 30);
  };
  if (!ready(ToysRoom_FortuneWhell_Button::BUTTON_STATE::button_stop)) return false;
  TapOn(stage, button.node());
  if (!ready(ToysRoom_FortuneWhell_Button::BUTTON_STATE::button_get)) return false;
  TapOn(stage, button.node());
  // Closed means both that the clock runs again and that the gift is inactive.
  return stage.WaitUntil([] { return Clock::Scale() == 1 && !Gift()->node().IsActiveSelf(); }, 5);
}

bool PutOnItsShelf(Stage& stage, ToysRoom_Toy& toy) {
  ToysRoom_CabinetScrollItem* shelf = ShelfOf(toy);
  if (!shelf) return false;
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  const Vec3 window = scroll.node().Position();
  for (int pull = 0; pull < 12; ++pull) {
    // Measured anew before each pull. If the column follows the finger, a shelf 500 above the
    // window needs two pulls of 200 down, and at 100 it is near enough.
    const float dy = shelf->node().Position().y - window.y;
    if (shelf->ScrollItemState() != ToysRoom_CabinetScrollItem::SCROLL_ITEM_STATE::not_use &&
        std::abs(dy) < 120) {
      break;
    }
    // A slow pull moves the column without a fling.
    const float step = std::clamp(-dy, -200.0f, 200.0f);
    stage.Drag(Stage::ToView(window), Stage::ToView(window + Vec3(0, step, 0)), 1.2f);
    stage.Wait(kBreath);
  }
  // Read after the scrolling, since the shelf's place moves with the column. After twelve pulls
  // the toy is carried even if the shelf is not near, and the check below decides.
  Carry(stage, toy, shelf->script_CabinetScrollItemToyController->_transform->Position());
  stage.Wait(0.5f);
  return shelf->script_CabinetScrollItemToyController->CollectToy() == &toy;
}

// Lets go 140 above the receiving point and gives the toy a second. Success is judged by the toy
// having no parent, not by where it lies.
bool PutOnTheFloor(Stage& stage, ToysRoom_Toy& toy) {
  const Vec3 floor = Room()->receiveToyPositionTransform->Position();
  Carry(stage, toy, floor + Vec3(0, 140, 0));
  stage.Wait(1);
  return !toy.node().Parent();
}

bool BoardTheTrain(Stage& stage, ToysRoom_Toy& toy) {
  if (!stage.WaitUntil([] { return WaitingTrain() != nullptr; }, 20)) return false;
  // No time passes between the wait and this call, so the train is still there.
  ToysRoom_Transport_Main& train = *WaitingTrain();
  // The train must have a place for this type, as the result is dereferenced unchecked.
  Carry(stage, toy, train.GetToyPos(toy.toyType)->Position());
  return train.Script_Toy() == &toy;
}

bool EatTheCandies(Stage& stage) {
  for (ToysRoom_Candy* candy : World::FindAll<ToysRoom_Candy>()) {
    // Up to five bites for a candy, which must be inactive by then. The list was made before the
    // first bite, so this relies on eaten candies being switched off, not destroyed.
    for (int bite = 0; bite < 5 && candy->node().IsActiveSelf(); ++bite) {
      if (!TapOn(stage, candy->node())) return false;
    }
    if (candy->node().IsActiveSelf()) return false;
  }
  return true;
}

// The same 300 units twice: up in a second, then back in a tenth of one, ten times as fast. The
// long wait gives the column time to come to rest.
void ScrollAndFling(Stage& stage) {
  const Vec3 window = ToysRoom_CabinetScrollController::instance->node().Position();
  stage.Drag(Stage::ToView(window + Vec3(0, -150, 0)), Stage::ToView(window + Vec3(0, 150, 0)),
             1.0f);
  stage.Wait(kBreath);
  stage.Drag(Stage::ToView(window + Vec3(0, 150, 0)), Stage::ToView(window + Vec3(0, -150, 0)),
             0.1f);
  stage.Wait(3);
}

// True means that the button was tapped, not that the scene has changed.
bool Leave(Stage& stage, bool byPlay) {
  ToysRoom_Buttons* button = Room()->script_ButtonsController->GetButtonByType(
      byPlay ? ToysRoom_Buttons::BUTTON_TYPE::play : ToysRoom_Buttons::BUTTON_TYPE::back);
  if (!stage.WaitUntil([&] { return Player::PointOn(button->node()).has_value(); }, 5)) {
    return false;
  }
  return TapOn(stage, button->node());
}

namespace {

using SCROLL_ITEM_STATE = ToysRoom_CabinetScrollItem::SCROLL_ITEM_STATE;

bool IsHome(const ToysRoom_Toy& toy) {
  const ToysRoom_CabinetScrollItem* shelf = ShelfOf(toy);
  return shelf && shelf->script_CabinetScrollItemToyController->CollectToy() == &toy;
}

/// Pulls the column slowly, without a fling, towards the toy's shelf.
void PullTowards(Player& child, const ToysRoom_CabinetScrollItem& shelf) {
  const Vec2 window = ToysRoom_CabinetScrollController::instance->node().Position();
  const float dy = shelf.node().Position().y - window.y;
  // Out of the column, the shelf's place is stale: any pull brings it round.
  const float step = shelf.ScrollItemState() == SCROLL_ITEM_STATE::not_use
                         ? -200.0f
                         : std::clamp(-dy, -200.0f, 200.0f);
  // Lift holds the finger still for a moment before raising it, so the column is let go at rest.
  child.Press(window);
  child.Glide(window + Vec2(0, step));
  child.Lift();
}

/// One move of a child who plays the room well: it takes the gift's prize, eats the candies, puts
/// each toy away, on the waiting train or on its shelf, and spends the stars on the box.
void MakeMove(Player& child, ToysRoom_General& room) {
  if (*PopUp_Controller::isPopUpOpen) {
    ToysRoom_FortuneWhell_Button& button = *Gift()->script_Button;
    // One rule serves both stages of the button. While it is not ready no move is made, and the
    // pause after the turn lets time go by.
    if (button.IsAnimation) child.Tap(button.node());
    return;
  }
  for (ToysRoom_Candy* candy : Player::Touchables<ToysRoom_Candy>()) {
    // Returns after a tap, as the pointers may be stale by then. A tap that finds no point takes
    // no time, so the next candy can still be tried.
    if (child.Tap(candy->node())) return;
  }
  for (ToysRoom_Toy* toy : Player::Touchables<ToysRoom_Toy>()) {
    if (IsHome(*toy)) continue;
    ToysRoom_Transport_Main* train = WaitingTrain();
    // The train is preferred to the shelf, but only if it has a place for this type.
    if (train && train->GetToyPos(toy->toyType)) {
      // Player::Drag aims the toy's own position and corrects it, so no grip height is needed
      // here.
      child.Drag(toy->node(), train->GetToyPos(toy->toyType)->Position());
      return;
    }
    ToysRoom_CabinetScrollItem* shelf = ShelfOf(*toy);
    if (!shelf) continue;
    const float dy = shelf->node().Position().y -
                     ToysRoom_CabinetScrollController::instance->node().Position().y;
    // Once the shelf is in use and within 120 of the window, the toy goes straight to it.
    if (shelf->ScrollItemState() == SCROLL_ITEM_STATE::not_use || std::abs(dy) > 120) {
      PullTowards(child, *shelf);
    } else {
      child.Drag(toy->node(), shelf->script_CabinetScrollItemToyController->_transform->Position());
    }
    // One gesture a call, whether or not it succeeded; the next turn looks at the room again.
    return;
  }
  ToysRoom_Buttons* star =
      room.script_ButtonsController->GetButtonByType(ToysRoom_Buttons::BUTTON_TYPE::star);
  // Stars are spent only when they can fill the box: 3 for 5 empty slots stay unspent, 5 for 5 are
  // used.
  if (*GamesConfig::ToysRoomStarsCount >=
      room.script_BoxController->script_BoxStarController->GetEmptyStars()) {
    child.Tap(star->node());
  }
}

/// Nothing is left to do: no star can fill the box, and every prize has been put away or eaten.
bool IsDone(ToysRoom_General& room) {
  const ToysRoom_BoxStarController& slots = *room.script_BoxController->script_BoxStarController;
  const int empty = slots.GetEmptyStars();
  // A star in flight may still change the slots, so the count of empty ones is not yet final.
  const bool isStarFlying = std::ranges::any_of(slots.List_BoxStar(), [](const auto& slot) {
    return slot->FillStatus() == ToysRoom_BoxStar::FILL_STATUS::progress;
  });
  // Each filled box gives one prize, which shows up a moment after the gift has closed.
  const bool isEveryPrizeMade = World::FindAll<ToysRoom_ToyGeneral>(Inactive::Include).size() ==
                                static_cast<std::size_t>(*GamesConfig::ToysRoomPoolCount);
  // With no slot empty the box is full and its prize still to come, hence `empty > 0`. Having 2
  // stars for 3 slots meets the star test, the reverse of the one by which MakeMove spends them.
  return isEveryPrizeMade && !*PopUp_Controller::isPopUpOpen &&
         !room.script_TouchableObjectController->IsWait() && empty > 0 && !isStarFlying &&
         *GamesConfig::ToysRoomStarsCount < empty &&
         !ToysRoom_Transport_Controller::instance->IsHasFreeToy() &&
         World::FindAll<ToysRoom_Candy>().empty();
}

// Nothing calls this by name: its constructor registers both functions. The second one is needed
// because the room is no level and has no win of its own to ask for.
const PlayerOf<ToysRoom_General> kPlayer(&MakeMove, &IsDone);

}  // namespace
}  // namespace orlo::ToysRoomPlayer
