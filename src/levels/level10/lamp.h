#pragma once

#include "engine/physics/contact_listener.h"
#include "levels/level10/task_manager.h"

namespace orlo {

class Level_10_Product;
class PolygonCollider;
class SpriteRenderControllier;

/// The lamp: held, it is lit and its cone ripens the fruit it covers; released, it glides home.
class Level_10_Lamp : public GamesTouchableObject, public ContactListener {
 public:
  static void Describe(TypeBuilder<Level_10_Lamp>& type);

  Ref<SpriteRenderControllier> script_spriteLamp;
  /// Its width is the light's reach.
  Ref<SpriteRenderControllier> script_spriteLight;
  Ref<Node> emitorGO;
  Ref<PolygonCollider> selfPolygonCollider2D;
  Vec3 startLocalPos;

  Vec3 StartLocalPos() const { return startLocalPos; }
  /// Held now.
  bool IsHeld() const { return isHeld_; }

  void Init();
  void Turn(bool isTurn);
  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void OnTouchUpOutside(WatchTouchableObjects& watchObj) override { OnTouchUp(watchObj); }
  void CheckPlants(Level_10_Product& tmpPr, bool isLight);

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnPositionBackUpdate(Vec3 val);
  void OnPositionBackComplete();

  bool isHeld_ = false;
};

/// Task 4: the lamp comes down; the child ripens every fruit with it.
class Level_10_LightController : public Level_10_TaskManager {
 public:
  static void Describe(TypeBuilder<Level_10_LightController>& type);

  Ref<Level_10_Lamp> script_Lamp;

  void Show();
  void OnShowComplete();
  /// Leaves only from the lamp's place, not held, and once.
  void Hide();

 private:
  bool isHiding_ = false;
};

}  // namespace orlo
