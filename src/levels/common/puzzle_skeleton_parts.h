#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace orlo {

/// Shows one part of a character: its skeleton with all but the listed slots emptied.
class Puzzle_SkeletonParts : public Component {
 public:
  static void Describe(TypeBuilder<Puzzle_SkeletonParts>& type);

  Ref<Skeleton> selfSkeletonRenderer;
  /// Whether an entry must be a slot's whole name, or may be any piece of it.
  bool isFullSimilarity = false;
  std::vector<std::string> list_ExistSlots;

  bool IsSlotExist(std::string_view slotName) const;

  void OnCreate() override;
};

}  // namespace orlo
