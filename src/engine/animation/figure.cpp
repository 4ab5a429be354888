/*
 * Works out a skeleton's pose and bone frames on demand: changes mark the figure stale, and the
 * next question about it does the work. The pose starts from the resting or the held one, takes
 * the tracks in turn, and gets what is left of a running blend added. The bones' frames are then
 * built from it, except where code drives a bone.
 */
#include "engine/animation/figure.h"

#include "engine/render/atlas.h"

namespace orlo {

Figure::Figure(const Rig& rig, const std::vector<Track>& tracks)
    : slots(rig.slots.size()),
      rig_(rig),
      tracks_(tracks),
      resting_(rig),
      held_(rig),
      before_(rig),
      blend_(rig),
      pose_(rig),
      driven_(rig.bones.size()),
      frames_(rig.bones.size()) {}

void Figure::AdvanceBlend(float seconds) {
  blendLeft_ = std::max(0.0f, blendLeft_ - seconds);
  Invalidate();
}

void Figure::Hold() {
  Compose(held_);
  // Set after composing, which reads it: a first hold starts from the resting pose.
  isHolding_ = true;
}

void Figure::SetRestingPart(int slot, int part) {
  resting_.SetPart(slot, part);
  held_.SetPart(slot, part);
  Invalidate();
}

void Figure::Drive(int bone, std::optional<BoneFrame> frame) {
  driven_[bone] = frame;
  Invalidate();
}

const BoneFrame& Figure::FrameOf(int bone) {
  Refresh();
  return frames_[bone];
}

int Figure::PartIn(int slot) {
  Refresh();
  return slots[slot].isRemoved ? Rig::kNone : pose_.Part(slot);
}

void Figure::Compose(Pose& pose) const {
  pose = isHolding_ ? held_ : resting_;
  for (const Track& track : tracks_) {
    if (track.current) pose.Apply(*track.current->animation, track.current->time);
  }
}

// Only the jump is faded out, so whatever the change did not touch moves on undisturbed.
void Figure::StartBlend() {
  Compose(pose_);
  // At first the whole difference is added back, so the look is still the old one; after 0.075 s
  // half of it is left.
  blend_.SetToDifference(before_, pose_);
  blendLeft_ = kBlendSeconds;
  Invalidate();
}

void Figure::Refresh() {
  if (!isStale_) return;
  isStale_ = false;
  Compose(pose_);
  if (blendLeft_ > 0) {
    pose_.AddDifference(blend_, Evaluate(Ease::InOutSine, blendLeft_ / kBlendSeconds));
  }
  for (int bone = 0; bone < std::ssize(frames_); ++bone) {
    const int parent = rig_.bones[bone].parent;
    const BoneFrame local = pose_.LocalFrame(bone);
    // Parents must come before their children in the rig, as their frame is read here. A driven
    // frame replaces the whole product, and the bones below follow it.
    frames_[bone] = driven_[bone].value_or(parent == Rig::kNone ? local : frames_[parent] * local);
  }
}

BoneFrame Figure::FrameOf(const AtlasRegion& region, int bone) const {
  // Reads `frames_` as they stand, so `Refresh` must have run before, as it has in `ForEachPart`.
  return frames_[bone] * BoneFrame{.origin = region.pivot - rig_.bones[bone].joint};
}

}  // namespace orlo
