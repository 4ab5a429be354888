/*
 * Runs the display's three moving parts side by side, each on its own animation track, so one
 * doesn't replace another. Stop uses the same track numbers as Play, which is how each ending
 * takes over from its own loop.
 */
#include "levels/level04/display_center.h"

#include "engine/scene/describe.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {

void Level_04_DisplayCenter::Describe(TypeBuilder<Level_04_DisplayCenter>& type) {
  type.Field("skeletonAnimation", &Level_04_DisplayCenter::skeletonAnimation);
}

void Level_04_DisplayCenter::OnStart() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
}

void Level_04_DisplayCenter::Play() {
  skeletonAnimation->Play(0, "Dinamic_Play", {.loop = true});
  skeletonAnimation->Play(1, "Line_Left_Play", {.loop = true});
  skeletonAnimation->Play(2, "Line_Right_Play", {.loop = true});
}

void Level_04_DisplayCenter::Stop() {
  skeletonAnimation->Play(0, "Dinamic_Stop");
  skeletonAnimation->Play(1, "Line_Left_Stop");
  skeletonAnimation->Play(2, "Line_Right_Stop");
}

}  // namespace orlo
