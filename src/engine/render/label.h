#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace orlo {

/// Draws a text. Set the fields freely: it is laid out again only when they have changed.
/// `color` tints the outline too, so the default outline is a dark tone of the letters.
class Label : public Renderer, public TextStyle {
 public:
  static void Describe(TypeBuilder<Label>& type);

  /// The language of labels that name none.
  static void SetLanguage(std::string code);

  Rect LocalBounds() const override;
  void Draw(Canvas& canvas) override;

  const TextLayout& Layout() const;

 private:
  /// How much smaller than it was laid out the text is shown.
  float Shrink() const { return fontSize / laidOut_.fontSize; }

  mutable TextStyle laidOut_;
  mutable std::unique_ptr<TextLayout> layout_;
  mutable TexturePtr picture_;
  float pictureDensity_ = 0;
};

}  // namespace orlo
