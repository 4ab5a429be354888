#pragma once

#include "engine/base/math.h"
#include "engine/render/line_drawer.h"
#include "engine/scene/node.h"

namespace orlo {

/// The outline of a quadratic curve as a fan of its tangents, from a towards b while the other
/// end goes from b towards c.
class Bezier : public LineDrawer {
 public:
  static void Describe(TypeBuilder<Bezier>& type);

  void OnDrawLines() override;

  Ref<Node> a;
  Ref<Node> b;
  Ref<Node> c;
  /// Lines, less one; with 0 or fewer nothing is drawn.
  int segments = 20;
};

/// A Lissajous figure that turns a step each drawn frame, whatever the frame rate.
class Lissajous : public LineDrawer {
 public:
  static void Describe(TypeBuilder<Lissajous>& type);

  static Vec2 Function(float t, float s) { return {std::sin(5 * s + t), std::sin(4 * s + t)}; }

  void OnDrawLines() override;

  float t = 0;
  static constexpr float resolution = 0.01f;
  static constexpr float speed = 0.2f;
  /// A little over a whole turn, so that the figure closes.
  static constexpr double kEnd = 6.314601408733072;
};

}  // namespace orlo
