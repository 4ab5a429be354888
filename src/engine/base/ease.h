#pragma once

namespace orlo {

/// How a motion spends its time. Content gives an ease by its name here; the order is fixed.
enum class Ease {
  // clang-format off
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  Linear,
  Spring,  ///< Rushes to the end and wobbles there.
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  Punch,  ///< Shakes about the start and settles back on it: the one ease that ends at 0.
  // clang-format on
};

inline constexpr int kEaseCount = static_cast<int>(Ease::Punch) + 1;

/// The share of the way covered when the share `t` of the time has passed. `t` is clamped to
/// [0, 1] and both ends are exact; between them some eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace orlo
