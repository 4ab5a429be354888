/*
 * Turns a group of wheels by adding the same angle to each one's z rotation.
 */
#include "levels/level02/wheels.h"

#include "engine/scene/describe.h"

namespace orlo {

void Level_02_Whell::Describe(TypeBuilder<Level_02_Whell>& type) {
  type.Field("whellGO", &Level_02_Whell::whellGO);
}

void Level_02_Whell::Rotate(float val) {
  whellGO->SetLocalAngles(whellGO->LocalAngles() + Vec3(0, 0, val));
}

void Level_02_WhellController::RotateWhells(float val) {
  // Empty means not searched yet; once some are found, wheels added later are not picked up.
  if (list_Whell.empty()) {
    for (Level_02_Whell* wheel : node().GetAllBelow<Level_02_Whell>())
      list_Whell.emplace_back(wheel);
  }
  for (const Ref<Level_02_Whell>& wheel : list_Whell) wheel->Rotate(val);
}

}  // namespace orlo
