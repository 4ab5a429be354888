#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "framework/input/watch_touchable_objects.h"

namespace orlo {

class BoxVolume;
class Collider;
class MeshRenderer;
class Skeleton;
class SpriteRenderer;
class Volume;

/// What a touchable item calls back with: its own node.
using actionTouches = Callback<void(Node&)>;

/// An older touch detector that tests only its own node, once a tick, and reports presses and
/// releases on it and elsewhere: to the bound callbacks, or where one is not bound, to its own
/// overridable operations. Serves as a base for test components.
class touchableItem : public Component {
 public:
  static void Describe(TypeBuilder<touchableItem>& type);

  actionTouches OnTouchUp;
  actionTouches OnTouchUpOutside;
  actionTouches OnTouchDown;
  actionTouches OnTouchDownOutside;

  touchType useTouchBy = touchType::touchTestBy_none;
  /// Taken anew at each hit test by collider.
  Ref<Collider> selfCollider2D;
  Ref<Volume> selfCollider;
  Ref<MeshRenderer> selfMeshRenderer;
  Ref<Skeleton> selfSkinnedMeshRenderer;
  Ref<SpriteRenderer> selfSpriteRenderer;

  /// Screen pixels of the last press on the node, and of the last release anywhere.
  Vec3 TouchPosition() const { return touchPosition; }
  Vec3 UnTouchPosition() const { return unTouchPosition; }

  /// Whether the node is hit at a screen point.
  bool isTouched(Vec3 v3Point);
  /// The world point lies in the box in x and y, edges included.
  static bool MeshContains(const Rect& bounds, Vec3 v3Point);
  /// The box's own rectangle, unscaled, at its node's position; zero without one.
  static Rect CalculateBoxColliderRect(const BoxVolume* bc);

  void OnUpdate() override;

 protected:
  virtual void touchUp() {}
  virtual void touchDown() {}
  virtual void touchUpOutside() {}
  virtual void touchDownOutside() {}

 private:
  void Press(Vec2 screenPoint);
  void Release(Vec2 screenPoint);

  Vec3 touchPosition{0};
  Vec3 unTouchPosition{0};
};

}  // namespace orlo
