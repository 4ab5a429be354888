/*
 * Runs physics in two passes over state that outlives them: a fixed step moves bodies through the
 * solver and yields collisions, while the trigger pass tests shapes itself and yields overlaps.
 * Each pass builds a fresh set of pairs and hands it to its own `Contacts`, which compares it with
 * the last. A flag set by the step tells the trigger pass whether one has run.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/roster.h"
#include "engine/physics/simulation.h"
#include "engine/scene/describe.h"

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
  // The empty result still reaches `ChangeTo`, so collisions that were going on end with the last
  // body.
  if (bodies.empty()) {
    simulation.reset();
    return {};
  }

  const std::vector<PhysicsSettings*> all = Roster<PhysicsSettings>::Running();
  const PhysicsSettings* settings = all.empty() ? nullptr : all.back();
  const float scale = settings ? settings->unitsPerMetre : PhysicsSettings::kDefaultUnitsPerMetre;
  if (!simulation || simulation->UnitsPerMetre() != scale) simulation.emplace(scale);
  return simulation->Step(bodies, Roster<Collider>::Running(),
                          settings ? settings->gravity : PhysicsSettings::kDefaultGravity);
}

Contacts FindOverlaps() {
  std::vector<Collider*> colliders = Roster<Collider>::Running();
  // With triggers in front, the loops test each pair that has a trigger once and two solids never:
  // 2 triggers and 3 solids take 4 + 3 = 7 tests.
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

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
  type.Field("gravity", &PhysicsSettings::gravity)
      .Field("unitsPerMetre", &PhysicsSettings::unitsPerMetre);
}

void PhysicsSettings::OnCreate() {
  // The solver divides by the scale, so a scene that gives none it can use keeps the default.
  if (!(unitsPerMetre > 0) || !std::isfinite(unitsPerMetre)) {
    // NaN lands here too, since `NaN > 0` is false.
    Log::Error("{}: unitsPerMetre must be a number above 0", node().Path());
    unitsPerMetre = kDefaultUnitsPerMetre;
  }
  Roster<PhysicsSettings>::Add(*this);
}

void Physics::Step() {
  state->hasStepped = true;
  state->collisions.ChangeTo(MoveBodies(), true);
}

void Physics::RunTriggers() {
  // Overlaps that go on are reported only if a step ran since the last call. Clearing the flag
  // makes several steps before one call count once.
  state->overlaps.ChangeTo(FindOverlaps(), std::exchange(state->hasStepped, false));
}

}  // namespace orlo
