#pragma once

#include "engine/base/event.h"
#include "engine/base/run_long.h"

namespace orlo {

/// Pauses the game by its time scale and counts who asked, so that it runs again only when the
/// last of them resumes, or one forces it. The framework's timers run on unscaled time and go on.
///
///     PauseManager::OnPause->AddOnce(this, &Menu::HandleOnPause);
///     PauseManager::Pause();
///     PauseManager::Resume(false);
class PauseManager {
 public:
  /// The time scale has just gone to 0.
  static inline RunLong<Event<>> OnPause;
  /// The time scale has just been given back.
  static inline RunLong<Event<>> OnResume;

  static bool IsPaused();
  static void Pause();
  static void Resume(bool p_force);

  /// The requests not yet resumed.
  static int PauseCounter();
};

}  // namespace orlo
