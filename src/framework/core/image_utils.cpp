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
  const float factor =
      std::min(target / static_cast<float>(width), target / static_cast<float>(height));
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
