#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orlo {

/// The base of components that draw plain lines one screen pixel wide over the picture, in world
/// units, after the cameras have drawn: in every frame that is drawn, each active and enabled one
/// is called on to queue them, in the order in which they were switched on, and the first camera
/// that draws its node's layer shows them.
///
///     void Scribble::OnDrawLines() { Line({0, 0}, {100, 50}, kWhite); }
class LineDrawer : public Component {
 public:
  /// Queues this frame's lines; it may change the drawer, but nothing that game logic reads.
  virtual void OnDrawLines() {}

  /// One straight line.
  static void Line(Vec2 from, Vec2 to, Color color);
  /// A curve, as the straight lines from each point to the next.
  static void Curve(std::span<const Vec2> points, Color color);

  /// For the frame: lets every drawer queue its lines and draws them.
  static void DrawAll();
  /// Whether a drawer is enabled, which may draw lines this frame.
  static bool IsAnyEnabled();

  struct QueuedLine {
    std::vector<Vec2> points;
    Color color;
  };
  /// What the drawer being called on has queued so far; a drawer's lines are drawn and dropped
  /// when it returns.
  static const std::vector<QueuedLine>& Queued();

  // A drawer that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orlo
