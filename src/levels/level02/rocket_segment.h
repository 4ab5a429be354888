#pragma once

#include <memory>
#include <string>

#include "levels/common/collectibles.h"
#include "levels/common/puzzle_object.h"

namespace orlo {

struct Atlas;

/// One storey of the rocket, and one round of the level. Its origin is the middle of its floor.
class Level_02_RocketSegment : public Puzzle_Object {
 public:
  static void Describe(TypeBuilder<Level_02_RocketSegment>& type);

  /// The unlit flame of a bottom segment.
  Ref<Node> fireContainerGO;

  /// Paints the outline and the parts from the atlas of that colour.
  void SetAtlas(const std::shared_ptr<const Atlas>& atlas, SHIP_TYPE ship, SEGMENT_COLOR color);
  SHIP_TYPE ShipType() const { return shipType; }
  SEGMENT_COLOR ColorType() const { return colorType; }

  /// A region's last letter tells its colour; this answers the same region in another.
  static std::string GetTextureNameReplaceTo(std::string name, SEGMENT_COLOR color);

 private:
  SHIP_TYPE shipType = SHIP_TYPE::NONE;
  SEGMENT_COLOR colorType = SEGMENT_COLOR::NONE;
};

}  // namespace orlo
