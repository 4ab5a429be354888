/*
 * Blends neighbouring colours of an evenly spaced list.
 */
#include "engine/animation/gradient.h"

#include "engine/base/data.h"

namespace orlo {

Gradient Gradient::FromData(const Data& data) {
  Gradient gradient;
  for (const Data& color : data.Items()) gradient.colors.push_back(color.AsColor());
  return gradient;
}

Color Gradient::At(float t) const {
  if (colors.empty()) return kWhite;
  const std::size_t last = colors.size() - 1;
  // With three colours, t = 0.75 gives place 1.5, half way from the second to the third. At t = 1
  // the min below keeps the next index inside.
  const float place = Clamp01(t) * static_cast<float>(last);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, last)], glm::fract(place));
}

}  // namespace orlo
