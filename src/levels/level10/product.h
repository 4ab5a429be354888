#pragma once

#include <vector>

#include "engine/animation/bone_link.h"
#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"
#include "framework/input/object_size_getter.h"

namespace orlo {

class Level_10_Plant;

/// A fruit: hanging on its plant's bone until picked, then a body that follows the finger, falls,
/// and lands in a bucket or is lost below the view.
class Level_10_Product : public GamesTouchableObject {
 public:
  using actionProduct = Callback<void(Level_10_Product&)>;

  static void Describe(TypeBuilder<Level_10_Product>& type);
  /// The fruit that a collider belongs to, or null.
  static Level_10_Product* Of(Collider& collider);

  actionProduct OnProductFallDownComplete;
  Ref<SpriteRenderer> selfSprite;
  Ref<objectSizeGetter> script_objectSizeGetter;
  std::vector<Ref<CircleCollider>> list_selfCircle;
  Ref<Level_10_Plant> script_SelfPlant;
  Ref<BoneLink> productUtilityBone;
  Ref<RigidBody> seflRigidbody2D;
  bool isTouchUp = false;
  bool isInBucket = false;

  Ref<Level_10_Plant>& Script_SelfPlant() { return script_SelfPlant; }
  Ref<BoneLink>& ProductUtilityBone() { return productUtilityBone; }
  RigidBody* SeflRigidbody2D() const { return seflRigidbody2D.get(); }
  bool IsTouchUp() const { return isTouchUp; }
  bool& IsInBucket() { return isInBucket; }

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void OnTouchUpOutside(WatchTouchableObjects& watchObj) override { OnTouchUp(watchObj); }
  void SetTouchDown(WatchTouchableObjects* watchObj = nullptr);
  void SetTouchUp();

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace orlo
