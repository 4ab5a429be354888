/*
 * Handles a fruit that is picked, dragged and dropped. Touching it turns it into a free body
 * without gravity, and letting go gives it gravity, spin and a limited throw. From then on
 * OnUpdate watches a fruit that is not in a bucket, and once it has dropped below the view takes
 * it from the collect controller, reports it and switches it off.
 */
#include "levels/level10/product.h"

#include <algorithm>

#include "engine/animation/bone_link.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "levels/level10/general.h"
#include "levels/level10/harvest.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Fruit = Level_10_Product;

constexpr float kFallGravityScale = 100;
constexpr float kFallDrag = 1;
constexpr float kFastestThrow = 600;
/// A fruit whose top is this far below the view is lost.
constexpr float kLostBelowView = 40;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

void Fruit::Describe(TypeBuilder<Fruit>& type) {
  type.Base<GamesTouchableObject>()
      .Field("selfSprite", &Fruit::selfSprite)
      .Field("script_objectSizeGetter", &Fruit::script_objectSizeGetter)
      .Field("list_selfCircle", &Fruit::list_selfCircle)
      .Field("seflRigidbody2D", &Fruit::seflRigidbody2D);
}

// The collider may sit on the fruit's node or on one beneath it, so both are tried. The result is
// null for anything else, and callers have to test it.
Fruit* Fruit::Of(Collider& collider) {
  Node& node = collider.node();
  if (Fruit* fruit = node.Get<Fruit>()) return fruit;
  return node.GetAbove<Fruit>();
}

void Fruit::OnStart() { SpriteTexturesController::ChangeSpriteRenderTexture(selfSprite); }

void Fruit::OnTouchDown(WatchTouchableObjects& watchObj) {
  Sound().FadeSoundOut(SOUND_TYPE::Level_10_Product_Fall, 0);
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Item_Tap);
  Level_10_General::Instance()->TaskHelpTimerStop();
  SetTouchDown(&watchObj);
}

// watchObj may be null; the fruit is then freed in the same way, but its body is not handed to a
// touch.
void Fruit::SetTouchDown(WatchTouchableObjects* watchObj) {
  isTouchUp = false;
  for (const Ref<CircleCollider>& circle : list_selfCircle) {
    if (circle) circle->isTrigger = false;
  }
  // The body is added the first time and reused later, so speed and drag from an earlier fall have
  // to be cleared below.
  if (!seflRigidbody2D) seflRigidbody2D = &node().AddComponent<RigidBody>();
  if (watchObj) watchObj->SelfRigidbody2D = seflRigidbody2D;
  RigidBody& body = *seflRigidbody2D;
  body.velocity = {0, 0};
  body.drag = 0;
  body.gravityScale = 0;
  body.isRotationFrozen = true;
  if (selfSprite) selfSprite->SetEnabled(true);
  node().SetParent(nullptr, Keep::WorldPose);
  // Comes after the unparenting, which keeps the world pose and would otherwise leave the plant's
  // scale on the fruit.
  node().SetLocalScale({1, 1, 1});
  if (productUtilityBone) {
    // The link now runs from node to bone, so the zero scale reaches the bone while the fruit's
    // own sprite is shown instead.
    productUtilityBone->drivesBone = true;
    productUtilityBone->node().SetLocalScale({0, 0, 0});
  }
}

void Fruit::OnTouchUp(WatchTouchableObjects& watchObj) {
  Level_10_General::Instance()->TaskHelpTimerStart();
  SetTouchUp();
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Product_Fall);
  const Vec3 throwSpeed = watchObj.VelocityMovement;
  if (seflRigidbody2D) {
    // Each axis is limited by itself, so a throw of (900, -200) becomes (600, -200) and changes
    // direction a little.
    seflRigidbody2D->velocity = {std::clamp(throwSpeed.x, -kFastestThrow, kFastestThrow),
                                 std::clamp(throwSpeed.y, -kFastestThrow, kFastestThrow)};
  }
}

void Fruit::SetTouchUp() {
  isTouchUp = true;
  // Without a body the fruit only counts as released.
  if (!seflRigidbody2D) return;
  RigidBody& body = *seflRigidbody2D;
  body.isRotationFrozen = false;
  body.gravityScale = kFallGravityScale;
  body.angularVelocity = static_cast<float>(Random::Int(50, 149) * UsefulFeatures::GetSign());
  body.drag = kFallDrag;
}

void Fruit::OnUpdate() {
  if (!isTouchUp || isInBucket || !script_objectSizeGetter) return;
  const Rect rect = script_objectSizeGetter->ObjectRect();
  // The height may be negative in a flipped rect, hence the absolute value. In a view 640 high the
  // fruit is lost once its top is under -360.
  const float top = rect.Center().y + std::abs(rect.height) / 2;
  if (top >= -kLostBelowView - UsefulFeatures::CameraSize().y / 2) return;
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_ProductSquash);
  if (Level_10_General* level = Level_10_General::Instance()) {
    level->script_CollectController->RemoveProduct(*this);
  }
  if (auto call = OnProductFallDownComplete) call(*this);
  // Switched off last and not destroyed, so the controller and the callback still get a live
  // fruit.
  node().SetActive(false);
}

}  // namespace orlo
