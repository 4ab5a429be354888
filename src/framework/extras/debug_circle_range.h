#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orlo {

/// Marks a point for a while: its node destroys itself when the countdown ends, or in its first
/// frame for a `MaxTime` of 0 or less. The circle it stands for is drawn only by development
/// tools, so a game draws nothing.
class DebugCircleRange : public Component {
 public:
  static void Describe(TypeBuilder<DebugCircleRange>& type);

  float MaxTime() const { return m_maxTime; }
  void SetMaxTime(float seconds) { m_maxTime = seconds; }
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }
  /// Seconds left.
  float TimeLeft() const { return _timeLeft; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  float m_maxTime = 0.2f;
  float m_radius = 0.06f;
  Color m_color{1, 0, 0, 0.6f};
  bool m_useUnscaledTime = true;
  float _timeLeft = 0;
};

}  // namespace orlo
