#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace orlo {

/// A wheel of the strip's conveyor.
class Level_02_Whell : public Component {
 public:
  static void Describe(TypeBuilder<Level_02_Whell>& type);

  Ref<Node> whellGO;

  /// Degrees, anticlockwise.
  void Rotate(float val);
};

/// Turns all the wheels at and below its node together.
class Level_02_WhellController : public Component {
 public:
  void RotateWhells(float val);

 private:
  /// Found at first use.
  std::vector<Ref<Level_02_Whell>> list_Whell;
};

}  // namespace orlo
