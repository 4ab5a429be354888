/*
 * A fade tweens a share from 0 to 1 and maps it onto `amount`, which scales the veil's alpha.
 */
#include "engine/animation/screen_fade.h"

#include <memory>

#include "engine/render/frame.h"

namespace orlo {

ScreenFade& ScreenFade::Create() { return Node::Create("ScreenFade").AddComponent<ScreenFade>(); }

TweenSetup<float> ScreenFade::To(float target) {
  // Shared, since one callback fills it and the other reads it.
  const auto start = std::make_shared<float>();
  return Tween::Value(node(), 0, 1)
      .OnStart(this, [this, start] { *start = amount; })
      .OnUpdate(this, [this, start, target](float t) { amount = std::lerp(*start, target, t); });
}

void ScreenFade::OnOverlay() {
  if (amount > 0) Overlay::Cover(color.WithAlpha(color.a * amount));
}

}  // namespace orlo
