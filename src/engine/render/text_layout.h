#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace orlo {

enum class TextAlign { Left, Center, Right };

/// A text and all that decides its shape. Lengths are world units; every text is bold.
struct TextStyle {
  std::string text;
  float fontSize = 32;
  /// Right-to-left paragraphs swap left and right.
  TextAlign align = TextAlign::Center;
  /// Lines wrap at the width, and the letters shrink until all fits. 0 is no limit.
  Vec2 box;
  /// Further room between the lines.
  float lineSpacing = 0;
  float outline = 0;
  Color outlineColor{0.45f, 0.3f, 0.45f, 1};
  /// Chooses between the Chinese, Japanese and Korean forms of shared characters.
  std::string language;

  bool operator==(const TextStyle&) const = default;
};

/// A text shaped and broken into lines, in any script.
class TextLayout {
 public:
  explicit TextLayout(const TextStyle& style);
  ~TextLayout();

  /// The lines' rectangle, and the one that the ink and outline cover. The origin is half-way up
  /// the lines, at their left end, middle or right end as they are aligned.
  Rect Bounds() const;
  Rect InkBounds() const;
  /// The size of the letters after shrinking to fit.
  float FontSize() const { return fontSize_; }
  int MissingGlyphs() const;

  /// White letters in their outline, covering `InkBounds`.
  Image Paint(float pixelsPerUnit) const;

 private:
  struct Pango;

  bool LayOut(float fontSize);
  /// Wraps earlier, so that a caption does not end in one lone word.
  void BalanceTwoLines();
  Vec2 Origin() const;

  TextStyle style_;
  float fontSize_ = 0;
  std::unique_ptr<Pango> pango_;
};

}  // namespace orlo
