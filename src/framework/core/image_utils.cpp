#include "framework/core/image_utils.h"

#include <algorithm>

namespace orlo {

bool ImageUtils::ClampSize(Texture* p_texture, int p_minSize, int p_maxSize) {
  constexpr int kSmallestLimit = 2;
  const int min = std::max(kSmallestLimit, p_minSize);
  const int max = std::max(kSmallestLimit, p_maxSize);
  if (!p_texture) return false;
  const int width = p_texture->Width(), height = p_texture->Height();
  if (width < 1 || height < 1) return false;
  const bool isTooSmall = min > width || min > height;
  const bool isTooBig = max < width || max < height;
  if (!isTooSmall && !isTooBig) return false;
  const float target = static_cast<float>(isTooSmall ? min : max);
  // Growing takes the larger factor, so that both sides reach the minimum; shrinking the smaller,
  // so that neither stays above the maximum.
  const float widthFactor = target / static_cast<float>(width);
  const float heightFactor = target / static_cast<float>(height);
  const float factor =
      isTooSmall ? std::max(widthFactor, heightFactor) : std::min(widthFactor, heightFactor);
  // A side that the factor would cut below one pixel keeps one.
  const auto side = [factor](int length) {
    return std::max(1, static_cast<int>(factor * static_cast<float>(length)));
  };
  try {
    return p_texture->Resize(side(width), side(height));
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace orlo
