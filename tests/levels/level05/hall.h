#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level05/battery.h"
#include "levels/level05/breakings.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/doors.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"
#include "players/assembly.h"

namespace orlo {

using BUTTON_TYPE = Level_05_PanelButtons::BUTTON_TYPE;
using STATE = Level_05_BreakingsItem::STATE;

/// The real level 5, and the steps that bring it to a moment of its drive.
class Hall : public Driver {
 public:
  explicit Hall(const Options& options = {}) : Driver("Level_05", options) {}
  ~Hall() override { EXPECT_EQ(Faults(), std::vector<std::string>()); }

  static Level_05_General& Level() { return *Level_05_General::Instance(); }
  static Level_05_ControllPanel& Panel() { return *Level().script_ControllPanel; }
  static Level_05_Joystick& Joystick() { return *Panel().script_Joystick; }
  static Level_05_Battarey& Battery() { return *Panel().script_Battarey; }
  static Level_05_BreakingsController& Breakings() { return *Level().script_BreakingsController; }
  static Level_05_DoorsController& Doors() { return *Level().script_DoorsController; }
  static Level_05_Robot* Robot() { return Joystick().Script_Robot(); }
  static Level_05_PanelButtons& Button(BUTTON_TYPE type) {
    for (const Ref<Level_05_PanelButtons>& button : Panel().buttonsControlArr) {
      if (button->selfButtonType == type) return *button;
    }
    throw std::logic_error("no such button");
  }
  static float CameraX() { return Camera::Main()->node().Position().x; }
  static int Round() { return GamesDifficultyAnalysis::GetRoundPlayCount(); }
  static Level_05_BreakingsItem* Item() {
    const auto& items = Breakings().List_Breakings();
    return items.empty() ? nullptr : items.front().get();
  }

  /// Drags a part clear of the strip, and drops its middle there.
  void Carry(Node& part, Vec2 to) { CarryPart(*this, part, to); }
  /// Puts every part of the round's robot in its place.
  void Assemble() {
    ASSERT_TRUE(WaitUntil([] { return !PartsOnStrip().empty(); }, 40));
    for (int turn = 0; turn < 20 && Level().objectToCollect; ++turn) {
      const std::vector<Node*> parts = PartsOnStrip();
      if (parts.empty()) break;
      Puzzle_Object& robot = *Level().objectToCollect;
      const std::optional<Vec2> place = PlaceOf(*parts.front(), robot);
      ASSERT_TRUE(place);
      Carry(*parts.front(), *place + parts.front()->Get<objectSizeGetter>()->Offset());
    }
  }
  /// Until both buttons can be pressed.
  void WaitForDrive() {
    ASSERT_TRUE(
        WaitUntil([] { return Player::Touchables<Level_05_PanelButtons>().size() == 2; }, 40));
  }
  void BuildAndDrive() {
    Assemble();
    WaitForDrive();
  }
  /// Until a broken thing rests on the floor.
  void WaitForItem() {
    ASSERT_TRUE(WaitUntil([] { return Item() && Item()->SelfStatus() == STATE::broken; }, 40));
  }
  void Press(BUTTON_TYPE type) { Down(ToView(Button(type).node().Position())); }
  void Hold(BUTTON_TYPE type, float seconds) {
    Press(type);
    Wait(seconds);
    Up();
  }
  /// The button that drives toward x.
  static BUTTON_TYPE Toward(float x) {
    return x < Robot()->node().Position().x ? BUTTON_TYPE::right : BUTTON_TYPE::left;
  }
  /// Holds a button until `isThere`, and lets go on it.
  bool DriveUntil(BUTTON_TYPE type, const std::function<bool()>& isThere, float mostSeconds = 10) {
    WaitForDrive();
    Press(type);
    const bool arrived = WaitUntil(isThere, mostSeconds);
    Up();
    return arrived;
  }
  /// Drives up to the resting thing until its sign shows.
  void DriveToItem() {
    WaitForItem();
    Level_05_RepairLogo& sign = *Item()->script_RepairLogo;
    // Well inside its area, not at the edge that a turn of the robot crosses.
    const float x = Item()->node().Position().x;
    const auto isThere = [&] {
      return sign.IsShow() && std::abs(Robot()->node().Position().x - x) < 300;
    };
    ASSERT_TRUE(DriveUntil(Toward(x), isThere))
        << "robot " << Robot()->node().Position().x << " thing " << Item()->node().Position().x
        << " view " << CameraX() << " charges " << Battery().GetSegmentCount();
    Wait(0.4f);
  }
  /// Drives to the thing and asks for its repair.
  void RequestRepair() {
    DriveToItem();
    Tap(ToView(Item()->script_RepairLogo->node().Position()));
  }
  /// Puts the robot at that world x as a drive would: the view moves it while it may, and the robot
  /// moves within the view at the border. Then lets its contacts catch up.
  void Teleport(float x) {
    const Rect& border = Joystick().robotBorderRect;
    const float halfView = UsefulFeatures::CameraSize().x / 2;
    const float start = Joystick().startRobotPos.x;
    Camera::Main()->node().SetX(
        std::clamp(x - start, border.x + halfView, border.x + border.width - halfView));
    Robot()->node().SetX(x);
    Wait(0.05f);
  }
  /// What the robot's skeleton plays now.
  static std::string Playing() {
    const Playback* current = Robot()->script_RobotAnimation->selfSkeletonAnim->Current(0);
    return current ? current->Name() : "";
  }
  /// Until the crane has taken the repaired thing.
  void Repair() {
    RequestRepair();
    ASSERT_TRUE(WaitUntil([] { return !Item() || Item()->SelfStatus() == STATE::hide; }, 20))
        << "robot " << Robot()->node().Position().x << " thing " << Item()->node().Position().x
        << " view " << CameraX() << " state " << static_cast<int>(Item()->SelfStatus()) << " "
        << Playing();
    Wait(0.05f);
  }
};

}  // namespace orlo
