#include "levels/common/module.h"

#include "levels/common/boy_controller.h"
#include "levels/common/decoration.h"
#include "levels/common/level_controller.h"
#include "levels/common/mega_win.h"
#include "levels/common/object_pool.h"

namespace orlo {

void RegisterLevelsCommon() {
  Types::Add<BoyController, GamesMainClass, GamesMainDecoration, GamesMainTouchableController,
             MegaWin_General, ObjectPoolControllerList, ObjectPoolItemList>();
}

}  // namespace orlo
