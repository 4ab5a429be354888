#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "driver/driver.h"
#include "engine/base/clock.h"
#include "engine/platform/folders.h"
#include "engine/scene/world.h"
#include "gtest/gtest.h"
#include "levels/common/games_config.h"
#include "players/player.h"
#include "players/toysroom_player.h"
#include "toysroom/box.h"
#include "toysroom/cabinet.h"
#include "toysroom/gift_popup.h"
#include "toysroom/star_button.h"
#include "toysroom/toys.h"
#include "toysroom/train.h"
#include "toysroom/wheel.h"

namespace orlo::toysroom_test {

inline ToysRoom_General& Room() { return *ToysRoom_General::Instance(); }

inline PopUp_ToysRoom& Gift() { return *World::FindAll<PopUp_ToysRoom>(Inactive::Include).front(); }

inline ToysRoom_Buttons_Star& StarButton() {
  return *dynamic_cast<ToysRoom_Buttons_Star*>(
      Room().script_ButtonsController->GetButtonByType(ToysRoom_Buttons::BUTTON_TYPE::star));
}

inline ToysRoom_BoxStarController& Slots() {
  return *Room().script_BoxController->script_BoxStarController;
}

using ToysRoomPlayer::ShelfOf;

/// Taps the middle of an object, as a child would.
inline void TapOn(Driver& room, const Node& object) {
  const std::optional<Vec2> at = Player::PointOn(object);
  ASSERT_TRUE(at) << object.name;
  room.Tap(Stage::ToView({*at, 0}));
}

/// The room as it stands once its opening fade has ended.
inline void Enter(Driver& room) { room.Wait(1.2f); }

/// Taps the star button until the box is full and the gift is open.
inline void FillTheBox(Driver& room) {
  while (Slots().GetEmptyStars() > 0) {
    ASSERT_NO_FATAL_FAILURE(TapOn(room, StarButton().node()));
    room.Wait(0.3f);
  }
  ASSERT_TRUE(room.WaitUntil([] { return Clock::Scale() == 0; }, 5));
}

/// From the gift's opening: waits for the Stop button, stops the wheel, takes the prize and waits
/// for the gift to leave. Gives where the prize's sector came to rest, from the pointer.
inline void TakeThePrize(Driver& room, float* restAngle = nullptr) {
  ToysRoom_FortuneWhell_Button& button = *Gift().script_Button;
  ASSERT_TRUE(room.WaitUntil([&] { return button.IsAnimation; }, 6));
  TapOn(room, button.node());
  ASSERT_TRUE(room.WaitUntil(
      [&] {
        return button.IsAnimation &&
               button.ButtonState() == ToysRoom_FortuneWhell_Button::BUTTON_STATE::button_get;
      },
      30));
  if (ToysRoom_FortuneWhell_Ico* win = Gift().script_WhellController->GetWinIco();
      restAngle && win) {
    *restAngle = win->GetAngle();
  }
  TapOn(room, button.node());
  ASSERT_TRUE(room.WaitUntil([] { return !Gift().node().IsActiveSelf(); }, 5));
}

/// Adds a changed copy of one of the game's content files, which then stands in its place.
inline void ChangeResource(Driver& room, const std::string& file, const std::string& pattern,
                           const std::string& to, bool isFirstOnly = false) {
  std::ifstream in(ProgramFolder() / "content" / file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string original = text.str();
  const std::string changed = std::regex_replace(
      original, std::regex(pattern), to,
      isFirstOnly ? std::regex_constants::format_first_only : std::regex_constants::format_default);
  ASSERT_NE(changed, original) << pattern;
  room.AddResource(file, changed);
}

/// The real room's scene with what matches a pattern replaced.
inline void OpenChangedRoom(Driver& room, const std::string& pattern, const std::string& to,
                            bool isFirstOnly = false) {
  ASSERT_NO_FATAL_FAILURE(ChangeResource(room, "Scenes/ToysRoom.json", pattern, to, isFirstOnly));
  room.Open("ToysRoom");
}

/// The room once its first prize, a toy, has been won: the toy stands on the floor, where it
/// appeared, and its shelf's door has opened.
class AWonToy : public testing::Test {
 protected:
  void SetUp() override {
    Enter(room);
    ASSERT_NO_FATAL_FAILURE(FillTheBox(room));
    ASSERT_NO_FATAL_FAILURE(TakeThePrize(room));
    room.Wait(1);
    ASSERT_EQ(World::FindAll<ToysRoom_Toy>().size(), 1u);
    toy = World::FindAll<ToysRoom_Toy>().front();
    slot = ShelfOf(*toy)->script_CabinetScrollItemToyController.get();
  }

  /// Above its feet, where a finger grips the toy.
  Vec3 Grip() const { return {0, 60 * toy->node().LocalScale().y, 0}; }
  /// Where the toy sits on its shelf.
  Vec3 Home() const { return slot->_transform->Position(); }
  /// Drags the toy by its grip so that its feet end at `to`, and lets it go.
  void Carry(Vec3 to, float seconds = 0.5f) {
    room.Drag(Stage::ToView(toy->node().Position() + Grip()), Stage::ToView(to + Grip()), seconds);
  }

  Driver room{"ToysRoom"};
  ToysRoom_Toy* toy = nullptr;
  ToysRoom_CabinetScrollItem_ToyController* slot = nullptr;
};

}  // namespace orlo::toysroom_test
