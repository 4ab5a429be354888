/*
 * Samples keyed animations into a pose and blends poses of one rig. Apply writes each channel into
 * a shared row of numbers. SetToDifference stores how far one pose is from another, and
 * AddDifference adds a share of that back, so a weight falling from 1 to 0 eases the old pose into
 * the new.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace orlo {
namespace {

/// The first and the last value hold before and after the keys.
float Sample(const std::vector<Animation::Key>& keys, float time) {
  // Of several keys at one time the last counts, which makes a jump. The next key is later than
  // time, so the division below is never by 0. There must be at least one key.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Animation::Key::time);
  if (next == keys.begin()) return next->value;
  const Animation::Key& last = next[-1];
  if (next == keys.end() || next->value == last.value) return last.value;
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Evaluate(next->ease, share));
}

}  // namespace

Pose::Pose(const Rig& rig) : rig_(&rig), numbers_(AlphaNumberOf(rig, rig.slots.size()), 1.0f) {
  for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
    for (const BoneNumber offset : {kX, kY, kRotate}) numbers_[NumberOf(bone, offset)] = 0;
  }
  for (const Rig::Slot& slot : rig.slots) parts_.push_back(slot.part);
}

void Pose::Apply(const Animation& animation, float time) {
  for (const Animation::Channel& channel : animation.channels) {
    numbers_[channel.number] = Sample(channel.keys, time);
  }
  for (const Animation::PartKey& key : animation.partKeys) {
    // A slot's keys are in time order, so the last one due wins.
    if (key.time <= time) parts_[key.slot] = key.part;
  }
}

void Pose::SetToDifference(const Pose& from, const Pose& to) {
  for (int bone = 0; bone < std::ssize(rig_->bones); ++bone) {
    const int first = NumberOf(bone, kX);
    const bool isOutOfSight = from.IsOutOfSight(bone);
    for (int i = first; i < first + kNumbersPerBone; ++i) {
      numbers_[i] = isOutOfSight ? 0 : from.numbers_[i] - to.numbers_[i];
    }
    // 350 degrees against 10 differ by 340, which becomes a turn of -20.
    numbers_[first + kRotate] = ShortestTurn(0, numbers_[first + kRotate]);
  }
  for (int slot = 0; slot < std::ssize(parts_); ++slot) {
    const bool keepsItsPart = from.Part(slot) == to.Part(slot);
    numbers_[AlphaNumberOf(*rig_, slot)] = keepsItsPart ? from.Alpha(slot) - to.Alpha(slot) : 0;
  }
}

void Pose::AddDifference(const Pose& difference, float weight) {
  for (std::size_t i = 0; i < numbers_.size(); ++i) numbers_[i] += difference.numbers_[i] * weight;
}

BoneFrame Pose::LocalFrame(int bone) const {
  const Rig::Bone& drawn = rig_->bones[bone];
  // Joints are kept in the character's space: one at (10, 50) under a parent at (10, 30) is offset
  // by (0, 20).
  const Vec2 parentJoint = drawn.parent == Rig::kNone ? Vec2(0) : rig_->bones[drawn.parent].joint;
  const float* own = &numbers_[NumberOf(bone, kX)];
  return BoneFrame::Of(drawn.joint - parentJoint + Vec2(own[kX], own[kY]), own[kRotate],
                       Vec2(own[kScaleX], own[kScaleY]) * own[kScale]);
}

bool Pose::IsOutOfSight(int bone) const {
  bool hasParts = false;
  for (int index = 0; index < std::ssize(rig_->parts); ++index) {
    const Rig::Part& part = rig_->parts[index];
    // A parent has a lower number than its child, so the climb ends at the bone or passes it.
    int carrier = part.bone;
    while (carrier > bone) carrier = rig_->bones[carrier].parent;
    if (carrier != bone) continue;
    if (Part(part.slot) == index && Alpha(part.slot) > 0) return false;
    hasParts = true;
  }
  return hasParts;
}

}  // namespace orlo
