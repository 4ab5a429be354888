/*
 * Swaps in a button's texture and then, unless its type is none, places it in a top corner of the
 * view.
 */
#include "shell/popups/popup_buttons.h"

#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr float kMargin = 25;
/// From the camera: before the scene, behind the pop-ups.
constexpr float kDistance = 5;

}  // namespace

void PopUp_Buttons::Describe(TypeBuilder<PopUp_Buttons>& type) {
  type.Base<ButtonsMain>()
      .Field("selfSprite", &PopUp_Buttons::selfSprite)
      .Field("buttonType", &PopUp_Buttons::buttonType);
}

void PopUp_Buttons::OnCreate() {
  SpriteTexturesController::ChangeSpriteRenderTexture(*selfSprite);
  if (buttonType == POPUP_BUTTONS_TYPE::none) return;

  // Measured after the texture swap. With a view of 1000 by 600 and a sprite of 100 by 80, the
  // corner is (425, 235), and x becomes -425 for back.
  Vec2 corner = (UsefulFeatures::CameraSize() - selfSprite->WorldBounds().Size()) / 2.0f - kMargin;
  if (buttonType == POPUP_BUTTONS_TYPE::back) corner.x = -corner.x;
  node().SetPosition({corner, Camera::Main()->node().Position().z + kDistance});
}

}  // namespace orlo
