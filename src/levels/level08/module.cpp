#include "levels/level08/module.h"

#include "levels/level08/decoration.h"
#include "levels/level08/door.h"
#include "levels/level08/frog.h"
#include "levels/level08/general.h"
#include "levels/level08/room.h"

namespace orlo {

void RegisterLevel08() {
  Types::Add<Level_08_ColbaController, Level_08_DecorationBear, Level_08_DecorationBucketFrog,
             Level_08_DecorationMain, Level_08_DecorationSnake, Level_08_DecorationTV,
             Level_08_Door, Level_08_DoorLED, Level_08_Frog, Level_08_FrogController,
             Level_08_FrogEye, Level_08_General, Level_08_Room_Frog, Level_08_RoomMain,
             Level_08_Triangle, Level_08_TriangleController>();
}

}  // namespace orlo
