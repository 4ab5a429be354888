#include "levels/level10/module.h"

#include "levels/level10/general.h"
#include "levels/level10/harvest.h"
#include "levels/level10/lamp.h"
#include "levels/level10/product.h"
#include "levels/level10/seeds.h"
#include "levels/level10/water.h"

namespace orlo {

void RegisterLevel10() {
  Types::Add<Level_10_Bucket, Level_10_BucketCollectController, Level_10_BucketCup, Level_10_Bug,
             Level_10_CollectController, Level_10_Fly, Level_10_GardenController, Level_10_General,
             Level_10_InsectMain, Level_10_InsectsController, Level_10_Lamp,
             Level_10_LightController, Level_10_Plant, Level_10_PlantPotController,
             Level_10_PotLogo, Level_10_Product, Level_10_Seed, Level_10_SeedsController,
             Level_10_TaskController, Level_10_TaskGeneral, Level_10_TaskManager,
             Level_10_WaterController, Level_10_WaterDrop, Level_10_WateringPot,
             Level_10_WateringPotWatering>();
}

}  // namespace orlo
