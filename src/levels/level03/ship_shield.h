#pragma once

#include "engine/physics/volume.h"
#include "levels/common/forcefield.h"

namespace orlo {

class Level_03_GarbageItem;

/// Makes the ship's force field ripple under a piece that is dropped on it. Its node must be turned
/// to face the camera.
class Level_03_ShipShield : public Component {
 public:
  static void Describe(TypeBuilder<Level_03_ShipShield>& type);

  Ref<Forcefield_Mobile> script_Forcefield;
  /// Enabled only for the length of a test.
  Ref<MeshVolume> shieldMeshCollider;

  /// Nothing happens if the piece's centre is beside the field.
  void Show(const Level_03_GarbageItem& piece);
};

}  // namespace orlo
