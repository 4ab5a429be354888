#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/physics/contacts.h"

class b2World;

namespace orlo {

/// The solver behind the bodies. The components hold the truth: each step brings the solver's copy
/// in line with them, so nothing has to tell it of a change, and nothing can forget to.
class Simulation {
 public:
  explicit Simulation(float unitsPerMetre);
  ~Simulation();

  float UnitsPerMetre() const { return unitsPerMetre_; }

  /// Moves the bodies by one tick, and answers which solids then touch.
  Contacts Step(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders,
                Vec2 gravity);

 private:
  class Proxy;
  class Filter;

  Proxy& ProxyOf(Component& owner);
  Contacts FindCollisions() const;

  const float unitsPerMetre_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<b2World> world_;
  /// By the creation order of a body, or of a solid that has none.
  std::map<std::uint64_t, std::unique_ptr<Proxy>> proxies_;
};

}  // namespace orlo
