#pragma once

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/component.h"

namespace orlo {

class Canvas;

/// A component that is drawn: by sorting layer, then sorting order, then from far to near, then the
/// older first.
class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// The rectangle that it covers, in its node's space.
  virtual Rect LocalBounds() const = 0;
  virtual Rect WorldBounds() const;
  /// Must change nothing that game logic can see: a frame may never be drawn.
  virtual void Draw(Canvas& canvas) = 0;
  /// The texture that it draws with: its material's, unless it has a sprite. May be null.
  virtual TexturePtr MainTexture() const;
  /// Changes this renderer alone: a material is copied first.
  virtual void SetMainTexture(TexturePtr texture);
  /// The texture that a player would see now; null when nothing shows.
  virtual const Texture* VisibleTexture() const;

  /// False, and nothing changes, when the present scene does not list a layer of that name.
  bool SetSortingLayer(std::string_view name);

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  /// Multiplies all that it draws.
  Color color;
  /// Shared with copies of this renderer; may be null.
  MaterialPtr material;
  /// When set, it shows only inside that mask's shape. A mask that is gone clips nothing.
  Ref<SpriteMask> mask;

 protected:
  Blend MaterialBlend() const { return material ? material->blend : Blend::Alpha; }
  Color TintedColor() const { return material ? material->color * color : color; }
};

}  // namespace orlo
