#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/physics/collider.h"

namespace orlo {

/// The pairs of colliders that touch at one moment. Comparing two moments gives the notices.
class Contacts {
 public:
  void AddOverlap(Collider& a, Collider& b) { Add(a, b, true); }
  void AddCollision(Collider& a, Collider& b, Vec2 point) {
    Add(a, b, false).points.push_back(point);
  }

  /// Becomes `present`, and tells the listeners what ended, then what began or goes on.
  void ChangeTo(Contacts present, bool reportsStay);

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Pair {
    Ref<Collider> a, b;
    bool isOverlap = false;
    std::vector<Vec2> points;

    void Report(Phase phase) const;
    void Tell(const Node& node, Collider& other, Phase phase) const;
  };

  Pair& Add(Collider& a, Collider& b, bool isOverlap);

  /// By the colliders' creation order, so that notices come in the same order in every run.
  std::map<std::tuple<std::uint64_t, std::uint64_t>, Pair> pairs_;
};

}  // namespace orlo
