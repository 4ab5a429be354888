/*
 * Decides whether a world point touches a watched object, and measures that object for a drag. The
 * constructor looks up the component that the touch type needs, and the methods then branch on
 * which reference is set. `Contains` narrows by `HitArea` first and refines the answer for
 * volumes, colliders and size getters; for a picture the rectangle is the whole test.
 * `PointTouchDown` must be set before `CalculateDistanceUnderTouch`, whose lift
 * `CompensateDistanceUnderTouch` then uses up step by step.
 */
#include "framework/input/watch_touchable_objects.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/picking.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/polygon_collider_controller.h"

namespace orlo {
namespace {

using enum touchType;

/// How far a dragged object rises for each unit that the finger moves up or down.
constexpr float kLiftRate = 0.15f;

bool IsColliderTest(touchType type) {
  return type == touchTestBy_collider || type == touchTestBy_polygonCollider;
}

// Asks the node afresh on each call, so a collider that starts running later counts from then on,
// while the references in the record are looked up once, in the constructor.
std::vector<Collider*> RunningColliders(const Node& node) {
  std::vector<Collider*> colliders = node.GetAll<Collider>();
  std::erase_if(colliders, [](const Collider* collider) { return !collider->IsRunning(); });
  return colliders;
}

}  // namespace

WatchTouchableObjects::WatchTouchableObjects(Node& obj, touchType type, Component* component,
                                             bool isMove, float zOrder, RigidBody* rigidBody)
    : SelfObj(obj),
      SelfComponent(component),
      SelfTouchType(type),
      IsMoving(isMove),
      ZOrder(zOrder),
      SelfRigidbody2D(rigidBody) {
  switch (type) {
    case touchTestBy_none:
      break;
    case touchTestBy_collider:
      SelfBoxCollider = obj.Get<BoxVolume>();
      // The 2D box is looked up only without a volume, so for a volume `Center` and `ObjectRect`
      // fall through to `HitArea`.
      if (!SelfBoxCollider) SelfBoxCollider2D = obj.Get<BoxCollider>();
      break;
    case touchTestBy_polygonCollider:
      SelfPolygonCollider2D = obj.Get<PolygonCollider>();
      break;
    case touchTestBy_mesh:
      SelfMeshRenderer = obj.Get<Renderer>();
      break;
    case touchTestBy_skinnedmesh:
      SelfSkinnedMeshRenderer = obj.Get<Skeleton>();
      break;
    case touchTestBy_objectSizeGetter:
      SelfObjectSizeGetter = obj.Get<objectSizeGetter>();
      break;
    case touchTestBy_SpriteRender:
      SelfSpriteRenderer = obj.Get<SpriteRenderer>();
      break;
  }
}

bool WatchTouchableObjects::Contains(Vec2 worldPoint) const {
  const std::optional<Rect> area = HitArea();
  if (!area || !area->Contains(worldPoint)) return false;

  if (SelfBoxCollider) {
    // The ray starts at the main camera's depth. The volume it reports must sit on this very node,
    // so another node's volume reported instead makes the touch miss, even inside the rectangle.
    const Vec3 eye(worldPoint, Camera::Main()->node().Position().z);
    const std::optional<VolumeHit> hit = Picking::Cast(eye, Vec3(0, 0, 1));
    return hit && SelfObj == hit->volume->node();
  }
  // The joint rectangle also covers the gaps between colliders, so each one is asked: with boxes
  // over x 0 to 2 and 6 to 8, x = 4 passes the rectangle but fails here.
  if (IsColliderTest(SelfTouchType)) {
    return std::ranges::any_of(RunningColliders(*SelfObj), [&](const Collider* collider) {
      return collider->Contains(worldPoint);
    });
  }
  // Measured rectangles lie side by side, and a shared edge belongs to only one of them.
  return !SelfObjectSizeGetter || (worldPoint.x < area->Max().x && worldPoint.y < area->Max().y);
}

std::optional<Rect> WatchTouchableObjects::HitArea() const {
  if (!SelfObj || !SelfObj->IsActiveInHierarchy()) return std::nullopt;
  if (SelfBoxCollider) {
    return Rect::Around(SelfBoxCollider->center, SelfBoxCollider->size)
        .Transformed(SelfObj->WorldMatrix());
  }
  if (SelfObjectSizeGetter) return SelfObjectSizeGetter->ObjectRect();
  if (Picture()) return Picture()->WorldBounds();

  // Stays empty for `touchTestBy_none` or when no collider is running, and `Contains` then answers
  // false.
  std::optional<Rect> area;
  if (IsColliderTest(SelfTouchType)) {
    for (const Collider* collider : RunningColliders(*SelfObj)) {
      area = area ? area->Including(collider->Bounds()) : collider->Bounds();
    }
  }
  return area;
}

Vec2 WatchTouchableObjects::Center() const {
  if (SelfBoxCollider2D) return Vec2(SelfObj->Position()) + SelfBoxCollider2D->offset;
  if (SelfTouchType == touchTestBy_polygonCollider && SelfPolygonCollider2D) {
    return PolygonCollider2DController::InitPolygon(*SelfPolygonCollider2D).Centroid();
  }
  return HitArea().value_or(Rect()).Center();
}

Rect WatchTouchableObjects::ObjectRect() const {
  if (SelfBoxCollider2D) return SelfBoxCollider2D->Bounds();
  if (SelfPolygonCollider2D) return SelfPolygonCollider2D->Bounds();
  if (Picture()) return Rect::Around(SelfObj->Position(), Picture()->WorldBounds().Size());
  if (SelfObjectSizeGetter) return SelfObjectSizeGetter->ObjectRect();
  return HitArea().value_or(Rect());
}

Vec3 WatchTouchableObjects::PointTouchUp() const {
  return {Vec2(SelfObj->Position()), PointStartPosition.z};
}

void WatchTouchableObjects::CalculateDistanceUnderTouch() {
  ObjectUnderTouchDistance = {0, PointTouchDown.y - ObjectRect().y};
}

Vec2 WatchTouchableObjects::CompensateDistanceUnderTouch(Vec2 moveDelta) {
  if (Near(ObjectUnderTouchDistance, Vec2(0))) return moveDelta;
  float& lift = ObjectUnderTouchDistance.y;
  // The step is capped by what is left of the lift. With a lift of 2 and the finger going up by 1,
  // `moveDelta.y` is -1, the step 0.15, the lift left 1.85 and the result -1.15, so the object
  // rises a little more than the finger. Going down by 1 gives 0.85, so it sinks less.
  const float step = std::min(kLiftRate * std::abs(moveDelta.y) * glm::sign(lift), lift);
  lift -= step;
  return {moveDelta.x, moveDelta.y - step};
}

const Renderer* WatchTouchableObjects::Picture() const {
  if (SelfMeshRenderer) return SelfMeshRenderer.get();
  if (SelfSkinnedMeshRenderer) return SelfSkinnedMeshRenderer.get();
  return SelfSpriteRenderer.get();
}

}  // namespace orlo
