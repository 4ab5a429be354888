#include <cmath>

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
namespace {

using STATE = Level_05_BreakingsItem::STATE;
using BUTTON_TYPE = Level_05_PanelButtons::BUTTON_TYPE;

/// The longest hold of a drive button in one move.
constexpr float kMostHoldSeconds = 8;
constexpr float kLookSeconds = 0.1f;

/// Holds the button that drives the robot toward `x` until `isThere`, or for a while.
template <class Arrived>
bool DriveToward(Player& child, Level_05_General& level, float x, Arrived isThere) {
  const Level_05_Robot* robot = level.script_ControllPanel->script_Joystick->Script_Robot();
  if (!robot) return false;
  // The `right` button drives toward negative x.
  const BUTTON_TYPE wanted =
      x < robot->node().Position().x ? BUTTON_TYPE::right : BUTTON_TYPE::left;
  for (Level_05_PanelButtons* button : Player::Touchables<Level_05_PanelButtons>()) {
    if (button->selfButtonType != wanted) continue;
    const std::optional<Vec2> point = Player::PointOn(button->node());
    if (!point) return false;
    child.Press(*point);
    for (float held = 0; held < kMostHoldSeconds && !isThere(); held += kLookSeconds) {
      child.Pause(kLookSeconds);
    }
    child.Lift();
    return true;
  }
  return false;
}

/// Repairs the broken thing on the floor: drives up until its sign shows, then taps it.
bool Repair(Player& child, Level_05_General& level) {
  for (const Ref<Level_05_BreakingsItem>& each :
       level.script_BreakingsController->List_Breakings()) {
    Level_05_BreakingsItem* item = each.get();
    if (!item || item->SelfStatus() != STATE::broken) continue;
    Level_05_RepairLogo& sign = *item->script_RepairLogo;
    if (sign.IsShow()) return child.Tap(sign.node());
    const Ref<Level_05_RepairLogo> watched = sign;
    return DriveToward(child, level, item->node().Position().x,
                       [watched] { return !watched || watched->IsShow(); });
  }
  return false;
}

/// Drives into the nearest door's sensor, then taps its light.
bool LeaveByDoor(Player& child, Level_05_General& level) {
  const Level_05_Robot* robot = level.script_ControllPanel->script_Joystick->Script_Robot();
  Level_05_Door* nearest = nullptr;
  for (const Ref<Level_05_Door>& door : level.script_DoorsController->list_Doors) {
    const auto distance = [&](const Level_05_Door& each) {
      return std::abs(each.node().Position().x - robot->node().Position().x);
    };
    if (!nearest || distance(*door) < distance(*nearest)) nearest = door.get();
  }
  if (!nearest) return false;
  Level_05_DoorLED& light = *nearest->script_DoorLED;
  if (light.IsRobotTrigered()) return light.IsCanTap() && child.Tap(light.node());
  const Ref<Level_05_DoorLED> watched = light;
  return DriveToward(child, level, nearest->node().Position().x,
                     [watched] { return !watched || watched->IsRobotTrigered(); });
}

/// Builds each robot; drives the first until its battery is empty, and the second out by a door
/// after one repair.
void MakeMove(Player& child, Level_05_General& level) {
  if (PlaceAPart(child, level)) return;
  Level_05_ControllPanel& panel = *level.script_ControllPanel;
  if (!panel.script_Joystick->Script_Robot() || panel.IsDriveEnding()) return;

  Level_05_Battarey& battery = *panel.script_Battarey;
  const auto charges = battery.node().GetAllBelow<Level_05_BattareySegment>().size();
  const bool hasRepaired = battery.GetSegmentCount() < static_cast<int>(charges);
  const bool isLastRound =
      GamesDifficultyAnalysis::GetRoundPlayCount() == level.ROUND_PLAY_COUNT - 1;
  if (isLastRound && hasRepaired && LeaveByDoor(child, level)) return;
  Repair(child, level);
}

const PlayerOf<Level_05_General> kPlayer(&MakeMove);

}  // namespace
}  // namespace orlo
