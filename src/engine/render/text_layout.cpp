/*
 * Shapes text with Pango and paints it with cairo. The constructor sets the text and wrap width,
 * repeats `LayOut` at falling font sizes until the box holds the lines, and then may wrap a
 * centred caption earlier. Bounds and painting read the state that the last `LayOut` left. Pango's
 * y runs down and the results' y runs up, all relative to `Origin`.
 */
#include "engine/render/text_layout.h"

#include <pango/pangocairo.h>

namespace orlo {
namespace {

constexpr float kShrinkStep = 0.94f;
// Shrinking stops at the first size not above this, so letters may end slightly smaller than 6.
constexpr float kSmallestFontSize = 6;
/// The fonts leave much room for stacked accents; this is the distance between base lines.
constexpr float kLineHeight = 1.35f;
/// Capitals and digits sit this share of the font size below the middle of their line.
constexpr float kOpticalDrop = 0.06f;
constexpr int kLargestSide = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Pango looks through the families in order for each character. Languages other than "ja" and "ko"
// get the SC forms.
std::string FontFamilies(const std::string& language) {
  const char* region = language == "ja" ? "JP" : language == "ko" ? "KR" : "SC";
  return std::string("Andika, Noto Sans Arabic, Noto Sans Bengali, Noto Sans Devanagari, ") +
         "Noto Sans CJK " + region + ", Noto Sans";
}

int ToPango(float units) { return static_cast<int>(units * PANGO_SCALE); }

/// Pango's y runs down.
Rect FromPango(const PangoRectangle& rect) {
  // A Pango rectangle at y 2 with height 10 spans -12 to -2 once y runs up.
  const Vec2 min(rect.x, -rect.y - rect.height), size(rect.width, rect.height);
  return Rect::Between(min / float{PANGO_SCALE}, (min + size) / float{PANGO_SCALE});
}

PangoLayout* NewLayout() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // Unhinted, so that the layout holds at every scale.
  const Owned<cairo_font_options_t> options(cairo_font_options_create(),
                                            &cairo_font_options_destroy);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, false);
  PangoLayout* layout = pango_layout_new(context);
  // The layout holds its own reference to the context, so this one can go. The caller owns the
  // layout.
  g_object_unref(context);
  return layout;
}

}  // namespace

struct TextLayout::Pango {
  ~Pango() { g_object_unref(layout); }

  PangoLayout* layout = NewLayout();
  Rect ink, lines;
};

TextLayout::TextLayout(const TextStyle& style) : style_(style), pango_(std::make_unique<Pango>()) {
  // Indexed by the value of `TextAlign`, so both must keep the same order.
  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                            PANGO_ALIGN_RIGHT};
  PangoLayout* layout = pango_->layout;
  pango_layout_set_text(layout, style.text.c_str(), -1);
  pango_layout_set_alignment(layout, kAlignments[static_cast<int>(style.align)]);
  pango_layout_set_spacing(layout, ToPango(style.lineSpacing));
  // A width of -1 turns wrapping off.
  pango_layout_set_width(layout, style.box.x > 0 ? ToPango(style.box.x) : -1);

  float fontSize = std::max(style.fontSize, 1.0f);
  while (!LayOut(fontSize) && fontSize > kSmallestFontSize) fontSize *= kShrinkStep;
  if (style.align == TextAlign::Center && style.box.x > 0) BalanceTwoLines();
}

TextLayout::~TextLayout() = default;

// Sets the font and measures again, and returns whether the lines fit the box. The line height is
// absolute, so it has to be renewed with every size.
bool TextLayout::LayOut(float fontSize) {
  fontSize_ = fontSize;
  const Owned<PangoFontDescription> font(pango_font_description_new(),
                                         &pango_font_description_free);
  pango_font_description_set_family(font.get(), FontFamilies(style_.language).c_str());
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), ToPango(fontSize));
  pango_layout_set_font_description(pango_->layout, font.get());

  const Owned<PangoAttrList> attributes(pango_attr_list_new(), &pango_attr_list_unref);
  pango_attr_list_insert(attributes.get(),
                         pango_attr_line_height_new_absolute(ToPango(fontSize * kLineHeight)));
  pango_layout_set_attributes(pango_->layout, attributes.get());

  PangoRectangle ink, lines;
  pango_layout_get_extents(pango_->layout, &ink, &lines);
  pango_->ink = FromPango(ink);
  pango_->lines = FromPango(lines);
  const auto fits = [](float length, float limit) { return limit <= 0 || length <= limit; };
  // Wrapping breaks between words, so one long word can still be wider than the box.
  return fits(pango_->lines.width, style_.box.x) && fits(pango_->lines.height, style_.box.y);
}

// Narrows the wrap by 6% at a time while the text stays on two lines: a box of 300 tries 282, then
// about 265.
void TextLayout::BalanceTwoLines() {
  PangoLayout* layout = pango_->layout;
  const auto hasTwoLines = [=] { return pango_layout_get_line_count(layout) == 2; };
  if (!hasTwoLines()) return;
  float width = style_.box.x;
  // Two single words never wrap further, hence the limit.
  for (; width > style_.box.x / 2; width *= kShrinkStep) {
    pango_layout_set_width(layout, ToPango(width * kShrinkStep));
    if (!hasTwoLines()) break;
  }
  // The last try may have made a third line, so this returns to the narrowest width that kept two.
  // The new layout then refreshes the stored rectangles.
  pango_layout_set_width(layout, ToPango(width));
  LayOut(fontSize_);
}

Vec2 TextLayout::Origin() const {
  // Balancing may have narrowed the wrap, so the width comes from the layout and not from the box.
  // At a width of 200, left, centre and right put the origin at 0, 100 and 200.
  const float width = style_.box.x > 0 ? pango_layout_get_width(pango_->layout) / float{PANGO_SCALE}
                                       : pango_->lines.width;
  return {width * static_cast<float>(style_.align) / 2,
          pango_->lines.Center().y - kOpticalDrop * fontSize_};
}

Rect TextLayout::Bounds() const {
  return Rect::Around(pango_->lines.Center() - Origin(), pango_->lines.Size());
}

Rect TextLayout::InkBounds() const {
  // The outline reaches this far beyond the letters, and 2 units more stay clear on each side.
  const float margin = style_.outline + 2;
  return Rect::Around(pango_->ink.Center() - Origin(), pango_->ink.Size() + 2 * margin);
}

int TextLayout::MissingGlyphs() const {
  return pango_layout_get_unknown_glyphs_count(pango_->layout);
}

Image TextLayout::Paint(float pixelsPerUnit) const {
  const Rect ink = InkBounds();
  // Even an empty text gets one pixel. A side over the limit is cut to it, and the scale below
  // squeezes the ink to match.
  const glm::ivec2 size(
      glm::clamp(glm::ceil(ink.Size() * pixelsPerUnit), 1.0f, 1.0f * kLargestSide));
  Image image(size.x, size.y);
  {
    // Cairo writes straight into the image's pixels. The block ends its hold on them before
    // `Unpremultiply` changes them.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, size.x,
                                            size.y, size.x * 4),
        &cairo_surface_destroy);
    const Owned<cairo_t> owner(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cairo = owner.get();
    // Into an image whose first row is the bottom one.
    const Vec2 scale = Vec2(size) / ink.Size(), corner = ink.Min() + Origin();
    cairo_scale(cairo, scale.x, -scale.y);
    // Adding the origin back gives the corner in the layout's own coordinates, which lands on the
    // first pixel of the bottom row.
    cairo_translate(cairo, -corner.x, corner.y);
    pango_cairo_layout_path(cairo, pango_->layout);

    if (style_.outline > 0) {
      const Color color = style_.outlineColor;
      cairo_set_source_rgba(cairo, color.b, color.g, color.r, color.a);  // Its bytes are BGRA.
      // The stroke is centred on the letters' edge, so half of its width falls inside, where the
      // white fill then covers it.
      cairo_set_line_width(cairo, 2 * style_.outline);
      cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cairo);
    }
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
  }
  image.Unpremultiply();
  return image;
}

}  // namespace orlo
