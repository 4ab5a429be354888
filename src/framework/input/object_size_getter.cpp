/*
 * Measures an object's world rectangle, and its centre's offset from the node, on request. Both
 * getters run the measure first and then read the fields it wrote, so `size` and `center` are only
 * as fresh as the last call.
 */
#include "framework/input/object_size_getter.h"

#include <limits>

#include "engine/scene/describe.h"

namespace orlo {

void objectSizeGetter::Describe(TypeBuilder<objectSizeGetter>& type) {
  type.Field("selfBoxCollider2D", &objectSizeGetter::selfBoxCollider2D)
      .Field("spritesRenderArray", &objectSizeGetter::spritesRenderArray)
      .Field("isUpdateCalculation", &objectSizeGetter::isUpdateCalculation);
}

Rect objectSizeGetter::ObjectRect() {
  GetObjectSize();
  return objectRect;
}

Vec2 objectSizeGetter::Offset() {
  GetObjectSize();
  return offset;
}

void objectSizeGetter::GetObjectSize() {
  // Once a measure is kept, turning `isUpdateCalculation` on has no effect until `ReInit` clears
  // this flag.
  if (isInit) return;
  isInit = !isUpdateCalculation;

  const Vec2 position = node().Position();
  if (selfBoxCollider2D) {
    size = selfBoxCollider2D->size;
    center = position + selfBoxCollider2D->offset;
  } else {
    const Rect sprites = SprtesArraySize();
    size = sprites.Size();
    center = sprites.Center();
  }
  objectRect = Rect::Around(center, size);
  offset = center - position;
}

void objectSizeGetter::ReInit() {
  isInit = false;
  GetObjectSize();
}

Rect objectSizeGetter::SprtesArraySize() const {
  // Starts inside out, so an axis that no sprite has set still shows min above max after the loop.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Ref<SpriteRenderer>& sprite : spritesRenderArray) {
    if (!sprite) continue;
    // The box is already in the world, so a sprite's scale counts twice. Layouts allow for that.
    const Rect box = sprite->WorldBounds();
    const Vec2 position = sprite->node().Position();
    const Vec2 scale = sprite->node().Scale();
    // A box centred at x 3 and 2 wide, on a node at 2 with scale 2, spans 2 to 6. The absolute
    // value keeps a mirrored sprite's size positive.
    const Rect extent =
        Rect::Around(position + (box.Center() - position) * scale, box.Size() * glm::abs(scale));
    for (const int axis : {0, 1}) {
      if (box.Size()[axis] == 0) continue;
      min[axis] = std::min(min[axis], extent.Min()[axis]);
      max[axis] = std::max(max[axis], extent.Max()[axis]);
    }
  }
  for (const int axis : {0, 1}) {
    if (min[axis] > max[axis]) min[axis] = max[axis] = node().Position()[axis];
  }
  return Rect::Between(min, max);
}

}  // namespace orlo
