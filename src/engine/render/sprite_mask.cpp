/*
 * Clips drawing through stencil bits: `MaskBits` picks a bit for each mask it meets, and has the
 * mask mark its shape there only when it does not hold one yet.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <iterator>

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
  type.Field("sprite", &SpriteMask::sprite).Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

bool SpriteMask::Shows(const Rect& view) const {
  return IsEnabled() && node().IsActiveInHierarchy() && sprite &&
         view.Overlaps(sprite.quad.Transformed(node().WorldMatrix()));
}

void SpriteMask::Mark(Canvas& canvas, int bit) {
  Atlas::ShowPicture(sprite);
  canvas.BeginMask(bit, alphaCutoff);
  canvas.DrawSprite(sprite, node().WorldMatrix(), kWhite);
  canvas.EndMask();
}

void MaskBits::ClipTo(SpriteMask* mask, Canvas& canvas) {
  if (mask == clip_) return;
  clip_ = mask;
  if (!mask) return canvas.ClipTo(-1);

  ++uses_;
  const auto held = std::ranges::find(held_, mask);
  int bit = static_cast<int>(held - std::begin(held_));
  if (held == std::end(held_)) {
    // Uses count from 1 and an untouched bit stays at 0, so free bits go before any mask loses its
    // own.
    bit = static_cast<int>(std::ranges::min_element(lastUse_) - std::begin(lastUse_));
    held_[bit] = mask;
    mask->Mark(canvas, bit);
  }
  lastUse_[bit] = uses_;
  canvas.ClipTo(bit);
}

}  // namespace orlo
