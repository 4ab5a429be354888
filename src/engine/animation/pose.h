#pragma once

#include <vector>

#include "engine/animation/rig.h"

namespace orlo {

/// A bone's joint and axes: a transform of the plane.
struct BoneFrame {
  Vec2 origin{0, 0};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  static BoneFrame Of(Vec2 origin, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {origin, along * scale.x, Vec2(-along.y, along.x) * scale.y};
  }

  Vec2 Turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Place(Vec2 point) const { return origin + Turn(point); }
  BoneFrame operator*(const BoneFrame& child) const {
    return {Place(child.origin), Turn(child.xAxis), Turn(child.yAxis)};
  }
};

/// All that animations can key, at one moment: a row of numbers, and the part in each slot.
/// Assigning one pose of a rig to another allocates nothing.
class Pose {
 public:
  enum BoneNumber { kX, kY, kRotate, kScale, kScaleX, kScaleY, kNumbersPerBone };

  /// Places in the row of numbers.
  static int NumberOf(int bone, BoneNumber which) { return bone * kNumbersPerBone + which; }
  static int AlphaNumberOf(const Rig& rig, int slot) {
    return static_cast<int>(rig.bones.size()) * kNumbersPerBone + slot;
  }

  /// The character as drawn.
  explicit Pose(const Rig& rig);

  /// Overwrites what the animation keys with its values at that time.
  void Apply(const Animation& animation, float time);

  /// Becomes the difference that turns `to` into `from`. What was out of sight in `from` gets
  /// none: it must appear as it is keyed, not slide in from where it was hidden.
  void SetToDifference(const Pose& from, const Pose& to);
  void AddDifference(const Pose& difference, float weight);

  /// Relative to the bone's parent.
  BoneFrame LocalFrame(int bone) const;
  float Alpha(int slot) const { return Clamp01(numbers_[AlphaNumberOf(*rig_, slot)]); }
  int Part(int slot) const { return parts_[slot]; }
  void SetPart(int slot, int part) { parts_[slot] = part; }

 private:
  /// True when the bone and those below it have parts, and none of them shows.
  bool IsOutOfSight(int bone) const;

  const Rig* rig_;
  std::vector<float> numbers_;
  std::vector<int> parts_;
};

}  // namespace orlo
