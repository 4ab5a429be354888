#pragma once

#include <vector>

#include "engine/animation/gradient.h"
#include "engine/render/renderer.h"

namespace orlo {

/// A soft-edged ribbon along the way that its node has just come. Disabling it wipes it, so switch
/// it off and on around a jump.
class Trail : public Renderer {
 public:
  static void Describe(TypeBuilder<Trail>& type);

  /// Seconds of game time for which a place stays part of it.
  float life = 0.5f;
  /// At the head, in world units, whatever the node's scale; it narrows to nothing at the tail.
  float width = 16;
  /// From the head, 0, to the tail, 1.
  Gradient colorOverLife{{kWhite, kWhite.WithAlpha(0)}};

  Rect LocalBounds() const override;
  Rect WorldBounds() const override;
  void Draw(Canvas& canvas) override;
  void OnLateUpdate() override;
  void OnDisable() override { marks_.clear(); }

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  std::vector<Mark> marks_;  // The oldest first.
};

}  // namespace orlo
