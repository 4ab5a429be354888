#include "framework/extras/debug_circle_range.h"

#include "engine/base/clock.h"
#include "engine/scene/describe.h"

namespace orlo {

void DebugCircleRange::Describe(TypeBuilder<DebugCircleRange>& type) {
  type.Field("m_maxTime", &DebugCircleRange::m_maxTime)
      .Field("m_radius", &DebugCircleRange::m_radius)
      .Field("m_color", &DebugCircleRange::m_color)
      .Field("m_useUnscaledTime", &DebugCircleRange::m_useUnscaledTime);
}

void DebugCircleRange::OnStart() { _timeLeft = m_maxTime; }

void DebugCircleRange::OnUpdate() {
  // One with no time to count goes in its first frame rather than never.
  if (_timeLeft > 0) _timeLeft -= m_useUnscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
  if (_timeLeft <= Clock::kSlack) {
    _timeLeft = 0;
    Destroy(node());
  }
}

}  // namespace orlo
