#include "levels/level05/module.h"

#include "levels/level05/battery.h"
#include "levels/level05/breakings.h"
#include "levels/level05/breakings_item.h"
#include "levels/level05/controll_panel.h"
#include "levels/level05/decoration.h"
#include "levels/level05/doors.h"
#include "levels/level05/general.h"
#include "levels/level05/robot.h"

namespace orlo {

void RegisterLevel05() {
  Types::Add<Level_05_Asteroid, Level_05_AsteroidMove, Level_05_Battarey, Level_05_BattareySegment,
             Level_05_BreakingsController, Level_05_BreakingsHand, Level_05_BreakingsHandFingers,
             Level_05_BreakingsItem, Level_05_BreakingsItemShadow, Level_05_BreakingsStand,
             Level_05_ControllPanel, Level_05_DecorationDisplay, Level_05_DecorationHand,
             Level_05_Door, Level_05_DoorLED, Level_05_DoorRobotLisener, Level_05_DoorsController,
             Level_05_General, Level_05_Joystick, Level_05_PanelButtons, Level_05_RepairLogo,
             Level_05_Robot, Level_05_RobotAnimation, Level_05_RobotControler,
             Level_05_RobotSkeletonPart, Level_05_StarsMove>();
}

}  // namespace orlo
