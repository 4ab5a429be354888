#pragma once

#include <optional>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/animation/pose.h"

namespace orlo {

/// How one skeleton looks: the pose that its tracks add up to, and what code has done to its slots
/// and bones. It is worked out only when someone looks, so an unseen skeleton costs next to
/// nothing.
class Figure {
 public:
  /// How long a replaced pose takes to melt into the new one.
  static constexpr float kBlendSeconds = 0.15f;

  /// What code has done to a slot, whatever the animations key.
  struct SlotState {
    float alpha = 1;
    bool isRemoved = false;
  };

  /// Both must outlive the figure.
  Figure(const Rig& rig, const std::vector<Track>& tracks);

  /// Call whenever the tracks have moved on.
  void Invalidate() { isStale_ = true; }
  /// Runs `changeTracks`; the look then goes smoothly from what it was to what they now give.
  void BlendAcross(auto changeTracks) {
    Refresh();
    before_ = pose_;
    changeTracks();
    StartBlend();
  }
  void AdvanceBlend(float seconds);
  void EndBlend() { AdvanceBlend(kBlendSeconds); }

  /// Keeps the pose that the tracks give now, instead of the drawn one, for when they are empty.
  void Hold();
  void Release() { isHolding_ = false; }
  bool IsHolding() const { return isHolding_; }

  /// What the slot shows while no animation keys it.
  void SetRestingPart(int slot, int part);
  /// Takes the bone from the animations; none gives it back.
  void Drive(int bone, std::optional<BoneFrame> frame);

  /// In the skeleton's space.
  const BoneFrame& FrameOf(int bone);
  /// The part that a slot shows now, or `Rig::kNone`.
  int PartIn(int slot);

  /// Calls `visit(region, frame, alpha)` for each part that shows, in drawing order. The frame
  /// places the region's pivot in the skeleton's space.
  void ForEachPart(auto visit) {
    Refresh();
    for (int index = 0; index < std::ssize(rig_.parts); ++index) {
      const Rig::Part& part = rig_.parts[index];
      const float keyedAlpha = pose_.Alpha(part.slot);
      if (PartIn(part.slot) != index || keyedAlpha == 0) continue;
      const AtlasRegion& region = *rig_.skins[skin].regions[index];
      visit(region, FrameOf(region, part.bone), keyedAlpha * slots[part.slot].alpha);
    }
  }

  int skin = 0;
  std::vector<SlotState> slots;

 private:
  void Compose(Pose& pose) const;
  void StartBlend();
  void Refresh();
  BoneFrame FrameOf(const AtlasRegion& region, int bone) const;

  const Rig& rig_;
  const std::vector<Track>& tracks_;
  Pose resting_, held_, before_, blend_, pose_;
  std::vector<std::optional<BoneFrame>> driven_;
  std::vector<BoneFrame> frames_;
  float blendLeft_ = 0;
  bool isHolding_ = false;
  bool isStale_ = true;
};

}  // namespace orlo
