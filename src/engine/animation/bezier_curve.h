#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace orlo {

/// A point that a curve passes through: its node's position, with a handle to either side.
class BezierAnchor : public Component {
 public:
  static void Describe(TypeBuilder<BezierAnchor>& type);

  // The two handles point opposite ways, so the curve passes through smoothly, and setting one
  // sets both. They are offsets in the node's own space.

  /// The first handle, towards the anchor before.
  Vec3 HandleIn() const { return -handleOut_; }
  /// The second handle, towards the anchor after.
  Vec3 HandleOut() const { return handleOut_; }
  void SetHandleIn(Vec3 handle) { handleOut_ = -handle; }
  void SetHandleOut(Vec3 handle) { handleOut_ = handle; }

 private:
  Vec3 handleOut_;
};

/// The piece of a curve from one anchor to another, as they stand now, in the world.
class BezierSegment {
 public:
  BezierSegment(const BezierAnchor& from, const BezierAnchor& to);

  /// `t` runs from 0 to 1.
  Vec3 PointAt(float t) const;
  /// Measured along ten chords.
  float Length() const;

 private:
  Vec3 start_, startHandle_, endHandle_, end_;
};

/// A path, or the outline of an area, through anchors that are nodes of the scene.
class BezierCurve : public Component {
 public:
  static void Describe(TypeBuilder<BezierCurve>& type);

  /// Free to change; an anchor that was destroyed is passed over.
  std::vector<Ref<BezierAnchor>> anchors;
  /// The last anchor leads back to the first.
  bool isClosed = false;

  /// The anchors' world positions.
  std::vector<Vec3> AnchorPositions() const;
  /// The upright rectangle around the anchors.
  Rect Bounds() const;
  float Length() const;
  /// The world point at `t`, clamped to [0, 1]. Each segment has its share of `t` by its length.
  Vec3 PointAt(float t) const;

 private:
  std::vector<BezierSegment> Segments() const;
};

}  // namespace orlo
