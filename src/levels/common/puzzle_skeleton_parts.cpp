/*
 * On creation, changes the skeleton's texture and then removes the part in each slot that matches
 * no entry of list_ExistSlots.
 */
#include "levels/common/puzzle_skeleton_parts.h"

#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {

void Puzzle_SkeletonParts::Describe(TypeBuilder<Puzzle_SkeletonParts>& type) {
  type.Field("selfSkeletonRenderer", &Puzzle_SkeletonParts::selfSkeletonRenderer)
      .Field("isFullSimilarity", &Puzzle_SkeletonParts::isFullSimilarity)
      .Field("list_ExistSlots", &Puzzle_SkeletonParts::list_ExistSlots);
}

// The entry "arm" keeps just the slot "arm" when isFullSimilarity is set, and also "arm_left" and
// "forearm" when it is not. Case matters, and an empty list keeps no slot.
bool Puzzle_SkeletonParts::IsSlotExist(std::string_view slotName) const {
  return std::ranges::any_of(list_ExistSlots, [&](const std::string& entry) {
    return isFullSimilarity ? slotName == entry : slotName.find(entry) != std::string_view::npos;
  });
}

void Puzzle_SkeletonParts::OnCreate() {
  Skeleton& skeleton = *selfSkeletonRenderer;
  SpriteTexturesController::ChangeSkeletonTexture(skeleton);
  for (const Rig::Slot& slot : skeleton.rig->slots) {
    if (!IsSlotExist(slot.name)) skeleton.RemovePart(slot.name);
  }
}

}  // namespace orlo
