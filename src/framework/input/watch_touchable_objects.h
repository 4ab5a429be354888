#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace orlo {

class BoxCollider;
class BoxVolume;
class PolygonCollider;
class Renderer;
class RigidBody;
class Skeleton;
class SpriteRenderer;
class objectSizeGetter;

/// How a touch is tested against an object. Only components of the object's own node count.
enum class touchType {
  touchTestBy_none,
  /// Its box volume if it has one, else its colliders.
  touchTestBy_collider,
  touchTestBy_polygonCollider,
  /// The box around what its renderer draws, a skeleton's included.
  touchTestBy_mesh,
  /// The box around its skeleton.
  touchTestBy_skinnedmesh,
  touchTestBy_objectSizeGetter,
  touchTestBy_SpriteRender,
};

/// What a touch controller knows of one watched object. Touch handlers may read and change it.
struct WatchTouchableObjects {
  /// Takes from the node the component that this kind of test needs.
  WatchTouchableObjects(Node& obj, touchType type, Component* component, bool isMove, float zOrder,
                        RigidBody* rigidBody = nullptr);

  /// Never true for an object that is gone or inactive.
  bool Contains(Vec2 worldPoint) const;
  /// The upright rectangle around all that `Contains`; nothing if it cannot be hit now.
  std::optional<Rect> HitArea() const;
  /// What "nearest to the finger" is measured from; (0, 0) without the component of its kind.
  Vec2 Center() const;

  /// Around the collider or size getter; for a picture, its size centred on the node.
  Rect ObjectRect() const;
  /// Where the object is now, at the depth that it had when it was pressed.
  Vec3 PointTouchUp() const;

  /// Sets the lift to the height of the press above the object's lower edge.
  void CalculateDistanceUnderTouch();
  /// Adds some of the lift to a drag step, which is given as the previous point less the present.
  Vec2 CompensateDistanceUnderTouch(Vec2 moveDelta);

  Ref<Node> SelfObj;
  /// The handler; touch events reach it if it is a `GamesTouchableObject`.
  Ref<Component> SelfComponent;
  const touchType SelfTouchType;
  /// A press starts a drag.
  bool IsMoving;
  /// The z that the object is given when its drag starts.
  float ZOrder;
  /// If set, drags move this body, and a touch stops it.
  Ref<RigidBody> SelfRigidbody2D;

  Ref<BoxVolume> SelfBoxCollider;
  Ref<BoxCollider> SelfBoxCollider2D;
  Ref<PolygonCollider> SelfPolygonCollider2D;
  Ref<Skeleton> SelfSkinnedMeshRenderer;
  Ref<Renderer> SelfMeshRenderer;
  Ref<SpriteRenderer> SelfSpriteRenderer;
  Ref<objectSizeGetter> SelfObjectSizeGetter;

  int TouchFingerId = 0;
  /// Its last touch ended without a release, so a drop was not the child's choice.
  bool WasCancelled = false;
  /// The finger in the world, at the press and at the last drag step.
  Vec3 PointTouchDown, PointPrevPosition;
  /// The object at the press.
  Vec3 PointStartPosition, PointStartLocalPosition;
  /// Of the last drag step that moved, in units a second.
  Vec3 VelocityMovement;
  /// The lift: how far a dragged object has yet to rise, to be seen above the finger.
  Vec2 ObjectUnderTouchDistance;

 private:
  /// The renderer whose box is tested, for the kinds that test one.
  const Renderer* Picture() const;
};

/// Records are shared between a controller's lists, and outlive their removal from any of them.
using WatchRecord = std::shared_ptr<WatchTouchableObjects>;
using WatchList = std::vector<WatchRecord>;

}  // namespace orlo
