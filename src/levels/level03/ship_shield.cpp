/*
 * Finds where a piece lies on the force field by casting from the camera's depth through the
 * piece's centre, and starts the sound and the ripple at that point.
 */
#include "levels/level03/ship_shield.h"

#include "engine/physics/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "levels/level03/garbage_item.h"
#include "media/audio_controller.h"

namespace orlo {

void Level_03_ShipShield::Describe(TypeBuilder<Level_03_ShipShield>& type) {
  type.Field("script_Forcefield", &Level_03_ShipShield::script_Forcefield)
      .Field("shieldMeshCollider", &Level_03_ShipShield::shieldMeshCollider);
}

void Level_03_ShipShield::Show(const Level_03_GarbageItem& piece) {
  const Node& field = script_Forcefield->node();
  const Vec3 eye(piece.Center(), Camera::Main()->node().Position().z);
  const Vec3 backward = node().ToWorld({0, 0, -1}) - node().Position();

  shieldMeshCollider->SetEnabled(true);
  // The cast ends at the depth of the field's node: from z = -10 to a field at 0 it is 10 long.
  const std::optional<VolumeHit> hit =
      Picking::Cast(eye, backward, {.length = std::abs(eye.z - field.Position().z)});
  shieldMeshCollider->SetEnabled(false);

  // The cast can meet another volume first, which must not set off the shield.
  if (!hit || &hit->volume->node() != &field) return;
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_03_Shield);
  script_Forcefield->OnHit(hit->point, 1);
}

}  // namespace orlo
