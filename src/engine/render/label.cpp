#include "engine/render/label.h"

#include "engine/base/run_long.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

/// Down to this share of its size, a shrinking text is scaled instead of laid out every frame.
constexpr float kMostShrink = 0.45f;
/// Painted finer than the screen, so that it stays sharp between pixels and when it pops.
constexpr float kOversampling = 1.5f;

RunLong<std::string> defaultLanguage;

}  // namespace

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Renderer>()
      .Field("text", &Label::text)
      .Field("fontSize", &Label::fontSize)
      .Field("align", &Label::align)
      .Field("box", &Label::box)
      .Field("lineSpacing", &Label::lineSpacing)
      .Field("outline", &Label::outline)
      .Field("outlineColor", &Label::outlineColor);
}

void Label::SetLanguage(std::string code) { defaultLanguage = std::move(code); }

const TextLayout& Label::Layout() const {
  TextStyle wanted = *this;
  if (wanted.language.empty()) wanted.language = defaultLanguage;

  TextStyle reusable = wanted;
  if (box == Vec2() && Shrink() <= 1 && Shrink() >= kMostShrink) {
    reusable.fontSize = laidOut_.fontSize;
  }
  if (!layout_ || reusable != laidOut_) {
    wanted.fontSize = std::max(fontSize, 1.0f);
    layout_ = std::make_unique<TextLayout>(wanted);
    laidOut_ = std::move(wanted);
    picture_ = nullptr;
  }
  return *layout_;
}

Rect Label::LocalBounds() const {
  const Rect bounds = Layout().Bounds();
  return bounds.Scaled(Vec2(Shrink()));
}

void Label::Draw(Canvas& canvas) {
  if (text.empty() || TintedColor().a <= 0) return;
  const TextLayout& layout = Layout();
  const float density = canvas.PixelsPerUnit() * kOversampling;
  if (!picture_ || density != pictureDensity_) {
    picture_ = Texture::FromImage(layout.Paint(density), text);
    pictureDensity_ = density;
  }
  canvas.DrawQuad(picture_, node().WorldMatrix(), layout.InkBounds().Scaled(Vec2(Shrink())),
                  {0, 0, 1, 1}, TintedColor(), MaterialBlend());
}

}  // namespace orlo
