#pragma once

#include <string>

#include "engine/animation/skeleton.h"

namespace orlo {

/// Ties its node, a child of a skeleton's node, to one bone: the node's local position (but for z),
/// angle and scale are the bone's in the skeleton. They are brought in line late in each tick.
///
///     {"name": "Fruit", "BoneLink": {"bone": "fruit_1"}}
class BoneLink : public Component {
 public:
  static void Describe(TypeBuilder<BoneLink>& type);

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  /// A bone of the nearest skeleton above.
  std::string bone;
  /// Whether the bone follows the node, instead of the node the bone. Set it at any time.
  bool drivesBone = false;

 private:
  void ReleaseBone();

  Ref<Skeleton> skeleton_;
  int boneIndex_ = Rig::kNone;
  bool isDriving_ = false;
};

}  // namespace orlo
