#pragma once

#include "engine/scene/node.h"

namespace orlo {

class SpriteRenderControllier;
class objectSizeGetter;

/// The shadow under a part on the strip. It fades as the part is lifted.
class Puzzle_ObjectShadow : public Component {
 public:
  static void Describe(TypeBuilder<Puzzle_ObjectShadow>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;

  /// Makes it as wide as that part, and puts it under the part, in the part's strip item.
  void Init(objectSizeGetter& part);

  void OnStart() override;
  void OnUpdate() override;

 protected:
  /// How far above the part's middle the shadow's middle lies.
  virtual float GetShiftY();

  Node& CastItemGO() const;
  Vec2 CastItemSize() const;

 private:
  void SetSize();
  void SetPos();
  float GetDist() const;
  void SetAlpa(float val);

  Ref<objectSizeGetter> selfObjectSizeGetter;
  /// From the part at rest.
  float objectDistance = 0;
};

}  // namespace orlo
