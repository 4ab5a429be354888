#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace orlo {

/// A second base for a component that wants to hear of contacts:
///
///     class Level_05_DoorRobotLisener : public Component, public ContactListener {
///       void OnTriggerEnter(Collider& other) override;
///
/// Both sides are told: the running listeners on each collider's node and on its body's node.
/// Notices come in the tick's physics phase, never inside the call that caused them. Enter and exit
/// also come while the game is paused; stay comes once a physics step. Disabling a collider or its
/// node ends its contacts with an exit; destroying it ends them silently.
class ContactListener {
 public:
  // Two colliders overlap, and at least one is a trigger. Neither needs a body.

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Two solids touch at these world points, and at least one belongs to a dynamic body.

  virtual void OnCollisionEnter(Collider& /*other*/, std::span<const Vec2> /*points*/) {}
  virtual void OnCollisionStay(Collider& /*other*/, std::span<const Vec2> /*points*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace orlo
