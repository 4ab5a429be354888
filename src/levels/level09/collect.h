#pragma once

#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/games_touchable_object.h"
#include "levels/level09/general.h"

namespace orlo {

class Level_09_CollectBurrel;
class Level_09_CollectBurrelSlot;
class Level_09_CollectBurrelSlotController;
class Level_09_CollectItem;

/// The judge of the last round: it takes the goods dropped on barrels of their kinds, and tells
/// when every barrel is full.
class Level_09_CollectController : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectController>& type);

  /// Once, when every barrel is full.
  Callback<> OnCollectControllerCollectComplete;
  std::vector<Ref<Level_09_Building>> list_CollectBuildngs;
  std::vector<Ref<Level_09_CollectBurrel>> list_Burrels;

  /// Watches the barrels on the strip, and sets every building to work.
  void Init();
  void AddCollectBuilding(Level_09_Building& building);
  /// Judges a released good; true when a barrel takes it.
  bool CheckBurrel(Level_09_CollectItem& item);
  /// A good has sunk in, or a slot has lit: both may be the last.
  void OnCollectBurrelCollectComplete();

 private:
  bool isCompleteRaised = false;
};

/// A barrel on the strip, which takes three goods of its kind and bubbles.
class Level_09_CollectBurrel : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_09_CollectBurrel>& type);

  /// A good has sunk in.
  Callback<> OnCollectBurrelCollectComplete;
  Ref<BoxCollider> selfBoxCollider2D;
  BUILDING_TYPE selfType = BUILDING_TYPE::FUEL;
  Ref<Level_09_CollectBurrelSlotController> script_CollectBurrelSlotController;
  Ref<ParticleEmitter> self_ParticleSystem;
  /// The mouth, and the point inside where a good is gone.
  Ref<Node> upperPointGO;
  Ref<Node> downPointGO;

  /// The good's x and y lie in the catch area.
  bool CheckCollectItem(const Level_09_CollectItem& item) const;
  void AddItemToBurrel(Level_09_CollectItem& item);
  void OnAddItemToBurrelUpComplete(Level_09_CollectItem& item);
  void OnAddItemToBurrelDownComplete(Level_09_CollectItem& item);
  /// Boils for 3 s from the latest call.
  void PlayBubble();
  void OnParticleSystemComplete();

  void OnTouchDown(WatchTouchableObjects&) override { PlayBubble(); }
};

/// A barrel's row of three lights, one lit for each good.
class Level_09_CollectBurrelSlotController : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectBurrelSlotController>& type);

  std::vector<Ref<Level_09_CollectBurrelSlot>> list_Slots;
  /// Lit so far.
  int collectItem = 0;
  int showSlotId = 0;
  bool isFull = false;
  /// After a slot has lit.
  Callback<> OnCollectBurrelSlotControllerSlotComplete;

  bool IsFull() const { return collectItem == kSlotCount; }
  void AddItem();
  void OnCollectBurrelSlotShowComplete();

  void OnStart() override;

  static constexpr int kSlotCount = 3;
};

class Level_09_CollectBurrelSlot : public Component {
 public:
  static void Describe(TypeBuilder<Level_09_CollectBurrelSlot>& type);

  Callback<> OnCollectBurrelSlotShowComplete;
  Ref<SpriteRenderer> spriteSlot;

  void Show();
  void OnColorUpdate(float val) { spriteSlot->color = {val, val, val, val}; }
  void OnShowComplete();

  void OnStart() override { OnColorUpdate(0); }
};

}  // namespace orlo
