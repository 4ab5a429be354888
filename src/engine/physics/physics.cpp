#include "engine/physics/physics.h"

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/roster.h"
#include "engine/physics/simulation.h"

namespace orlo {
namespace {

struct State {
  /// Only while there are bodies.
  std::optional<Simulation> simulation;
  Contacts collisions, overlaps;
  bool hasStepped = false;
};

RunLong<State> state;

Contacts MoveBodies() {
  const std::vector<RigidBody*> bodies = Roster<RigidBody>::Running();
  std::optional<Simulation>& simulation = state->simulation;
  if (bodies.empty()) {
    simulation.reset();
    return {};
  }

  if (!simulation) simulation.emplace(Physics::kUnitsPerMetre);
  return simulation->Step(bodies, Roster<Collider>::Running(), Physics::kGravity);
}

Contacts FindOverlaps() {
  std::vector<Collider*> colliders = Roster<Collider>::Running();
  const auto solids = std::ranges::partition(colliders, &Collider::isTrigger);
  const std::size_t triggerCount = colliders.size() - solids.size();
  if (triggerCount == 0) return {};

  std::vector<Shape> shapes;
  for (const Collider* collider : colliders) shapes.push_back(collider->WorldShape());
  Contacts overlaps;
  for (std::size_t i = 0; i < triggerCount; ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      if (shapes[i].Overlaps(shapes[j]) && colliders[i]->CanTouch(*colliders[j])) {
        overlaps.AddOverlap(*colliders[i], *colliders[j]);
      }
    }
  }
  return overlaps;
}

}  // namespace

void Physics::Step() {
  state->hasStepped = true;
  state->collisions.ChangeTo(MoveBodies(), true);
}

void Physics::RunTriggers() {
  state->overlaps.ChangeTo(FindOverlaps(), std::exchange(state->hasStepped, false));
}

}  // namespace orlo
