#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

/// Measures an object in the world: by a box collider if it has one, else by a set of sprites.
class objectSizeGetter : public Component {
 public:
  static void Describe(TypeBuilder<objectSizeGetter>& type);

  /// Taken as declared, whatever the object's scale.
  Ref<BoxCollider> selfBoxCollider2D;
  /// Without any, the rectangle is a point at the object.
  std::vector<Ref<SpriteRenderer>> spritesRenderArray;
  /// False keeps the first measure until `ReInit`.
  bool isUpdateCalculation = true;
  /// Of the last measure, in the world.
  Vec2 size;
  Vec2 center;

  Rect ObjectRect();
  /// The rectangle's centre, from the object's position.
  Vec2 Offset();

  /// Measures, unless a kept measure stands.
  void GetObjectSize();
  void ReInit();

 private:
  /// The rectangle around the sprites.
  Rect SprtesArraySize() const;

  /// Around `center`, `size` wide and high.
  Rect objectRect;
  Vec2 offset;
  bool isInit = false;
};

}  // namespace orlo
