/*
 * Turns the mouse button or the first touch into press and release reports for one node. Each tick
 * `OnUpdate` passes the screen point to `Press` or `Release`, which ask `isTouched` and then call
 * either the bound callback or the overridable operation, not both. A release is judged by its own
 * point alone, so an up report does not imply an earlier down on the node.
 */
#include "framework/input/touchable_item.h"

#include "engine/animation/skeleton.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/picking.h"
#include "engine/physics/volume.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"

namespace orlo {

void touchableItem::Describe(TypeBuilder<touchableItem>& type) {
  type.Field("useTouchBy", &touchableItem::useTouchBy)
      .Field("selfCollider", &touchableItem::selfCollider)
      .Field("selfMeshRenderer", &touchableItem::selfMeshRenderer)
      .Field("selfSkinnedMeshRenderer", &touchableItem::selfSkinnedMeshRenderer)
      .Field("selfSpriteRenderer", &touchableItem::selfSpriteRenderer);
}

void touchableItem::OnUpdate() {
  // On a desktop only the left mouse button is read. A press and release seen in the same tick are
  // both reported, press first.
  if (Device::Type() == DeviceType::Desktop) {
    if (Input::WentDown(Key::MouseLeft)) Press(Input::MousePosition());
    if (Input::WentUp(Key::MouseLeft)) Release(Input::MousePosition());
    return;
  }
  const auto touches = Input::Touches();
  if (touches.empty()) return;
  const Touch& first = touches.front();
  if (first.phase == TouchPhase::Began) Press(first.position);
  if (first.phase == TouchPhase::Ended) Release(first.position);
}

void touchableItem::Press(Vec2 screenPoint) {
  const Vec3 point(screenPoint, 0);
  if (isTouched(point)) {
    // Stored before the call, so that a handler can already read the new position. A press
    // elsewhere leaves the old one.
    touchPosition = point;
    OnTouchDown ? OnTouchDown(node()) : touchDown();
  } else {
    OnTouchDownOutside ? OnTouchDownOutside(node()) : touchDownOutside();
  }
}

void touchableItem::Release(Vec2 screenPoint) {
  const Vec3 point(screenPoint, 0);
  unTouchPosition = point;
  if (isTouched(point)) {
    OnTouchUp ? OnTouchUp(node()) : touchUp();
  } else {
    OnTouchUpOutside ? OnTouchUpOutside(node()) : touchUpOutside();
  }
}

bool touchableItem::isTouched(Vec3 v3Point) {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera nothing is hit, so presses and releases are reported as outside.
  if (!camera) return false;
  const Vec3 world = camera->ScreenToWorld(Vec3(Vec2(v3Point), 0));
  switch (useTouchBy) {
    case touchType::touchTestBy_collider: {
      selfCollider2D = node().Get<Collider>();
      // While the clock's scale is 0 the collider's own bounds decide, and no cast is made, so a
      // collider lying over this one does not take the hit.
      if (selfCollider2D && Clock::Scale() == 0) return selfCollider2D->Bounds().Contains(world);
      if (selfCollider2D) {
        // A cast of zero length tests just the point. The hit must belong to this node; when the
        // cast returns another node's collider, the answer is false.
        const std::optional<ColliderHit> hit = Picking::Cast(Vec2(world), Vec2(0));
        return hit && hit->collider && &hit->collider->node() == &node();
      }
      // Reached only when the node has no `Collider`. The ray starts at the camera's depth and
      // runs along positive z.
      if (selfCollider) {
        const Vec3 eye(Vec2(world), camera->node().Position().z);
        const std::optional<VolumeHit> hit = Picking::Cast(eye, Vec3(0, 0, 1));
        return hit && hit->volume && &hit->volume->node() == &node();
      }
      return false;
    }
    case touchType::touchTestBy_mesh:
      return selfMeshRenderer && MeshContains(selfMeshRenderer->WorldBounds(), world);
    case touchType::touchTestBy_skinnedmesh:
      return selfSkinnedMeshRenderer && MeshContains(selfSkinnedMeshRenderer->WorldBounds(), world);
    case touchType::touchTestBy_SpriteRender:
      return selfSpriteRenderer && selfSpriteRenderer->WorldBounds().Contains(Vec2(world));
    default:
      return false;
  }
}

bool touchableItem::MeshContains(const Rect& bounds, Vec3 v3Point) {
  return bounds.Contains(Vec2(v3Point));
}

Rect touchableItem::CalculateBoxColliderRect(const BoxVolume* bc) {
  if (!bc) return {};
  const Vec3 at = bc->node().Position();
  // The first two values are the low corner: a node at x 5 with centre 1 and size 4 gives x 4 and
  // width 4, so the box ends at 8.
  return {at.x + bc->center.x - bc->size.x / 2, at.y + bc->center.y - bc->size.y / 2, bc->size.x,
          bc->size.y};
}

}  // namespace orlo
