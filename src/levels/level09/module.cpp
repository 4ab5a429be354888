#include "levels/level09/module.h"

#include "levels/level09/building.h"
#include "levels/level09/collect.h"
#include "levels/level09/collect_item.h"
#include "levels/level09/general.h"
#include "levels/level09/platform.h"

namespace orlo {

void RegisterLevel09() {
  Types::Add<Level_09_Building, Level_09_BuildingAnimation, Level_09_CollectBurrel,
             Level_09_CollectBurrelSlot, Level_09_CollectBurrelSlotController,
             Level_09_CollectController, Level_09_CollectItem, Level_09_CollectItemContainer,
             Level_09_CollectItemPathController, Level_09_CollectItemPuls, Level_09_CollectProgress,
             Level_09_DecorationAlien, Level_09_DecorationCabine, Level_09_DecorationSmoke,
             Level_09_General, Level_09_ItemShadow, Level_09_Platform, Level_09_PlatformShake,
             Level_09_SkeletonParts, Level_09_StationControler, Level_09_StationPart>();
}

}  // namespace orlo
