/*
 * Copies a frame between a node and a bone, on enabling and at each late update, in the direction
 * that `drivesBone` sets. A driven bone goes back to the animations when the direction changes or
 * the component is disabled.
 */
#include "engine/animation/bone_link.h"

#include <utility>

#include "engine/animation/figure.h"
#include "engine/scene/describe.h"

namespace orlo {

void BoneLink::Describe(TypeBuilder<BoneLink>& type) {
  type.Field("bone", &BoneLink::bone).Field("drivesBone", &BoneLink::drivesBone);
}

void BoneLink::OnEnable() {
  if (!skeleton_) skeleton_ = node().GetAbove<Skeleton>();
  boneIndex_ = skeleton_->FindBone(bone);
  OnLateUpdate();
}

void BoneLink::OnLateUpdate() {
  if (!skeleton_ || boneIndex_ == Rig::kNone) return;
  Node& own = node();
  if (drivesBone) {
    isDriving_ = true;
    skeleton_->figure().Drive(
        boneIndex_, BoneFrame::Of(own.LocalPosition(), own.LocalAngle(), own.LocalScale()));
    return;
  }

  // The bone must be free before it is read, or the node would get back the frame it drove itself.
  ReleaseBone();
  const auto [origin, xAxis, yAxis] = skeleton_->figure().FrameOf(boneIndex_);
  // A negative cross product means a flipped y axis: x (1, 0) and y (0, -2) give angle 0 and scale
  // (1, -2).
  const bool isMirrored = xAxis.x * yAxis.y < xAxis.y * yAxis.x;
  own.SetLocalPosition({origin, own.LocalPosition().z});
  own.SetLocalAngle(Degrees(std::atan2(xAxis.y, xAxis.x)));
  own.SetLocalScale({glm::length(xAxis), glm::length(yAxis) * (isMirrored ? -1 : 1), 1});
}

void BoneLink::OnDisable() { ReleaseBone(); }

void BoneLink::ReleaseBone() {
  if (std::exchange(isDriving_, false) && skeleton_) skeleton_->figure().Drive(boneIndex_, {});
}

}  // namespace orlo
