#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orlo {

class BezierCurve;
class Renderer;

/// Samples a curve into points relative to its node.
class CreateRoupe : public Component {
 public:
  static void Describe(TypeBuilder<CreateRoupe>& type);

  /// Points at least `distance` apart along the curve, and its start again to close the outline.
  std::vector<Vec3> GetPointArray(float distance) const;

  Ref<Renderer> line;
  Ref<BezierCurve> curve;
};

}  // namespace orlo
