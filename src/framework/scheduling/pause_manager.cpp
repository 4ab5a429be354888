/*
 * Stops and restarts the game clock, with one shared state for the request count and the scale to
 * give back. The scale is already 0 when OnPause is raised, so a handler that pauses again adds to
 * the count without raising it twice.
 */
#include "framework/scheduling/pause_manager.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace orlo {
namespace {

struct PauseState {
  int _pauseCounter = 0;
  float _oldTimeScale = 1;
};

RunLong<PauseState> state;

}  // namespace

bool PauseManager::IsPaused() { return Clock::Scale() == 0; }

void PauseManager::Pause() {
  if (Clock::Scale() != 0) {
    state->_oldTimeScale = Clock::Scale();
    Clock::SetScale(0);
    OnPause->Raise();
  }
  state->_pauseCounter = std::max(0, state->_pauseCounter + 1);
}

void PauseManager::Resume(bool p_force) {
  state->_pauseCounter = p_force ? 0 : std::max(0, state->_pauseCounter - 1);
  if (Clock::Scale() == 0 && state->_pauseCounter == 0) {
    // A saved scale of 0.05 comes back as 0.1.
    state->_oldTimeScale = std::max(0.1f, state->_oldTimeScale);
    Clock::SetScale(state->_oldTimeScale);
    OnResume->Raise();
  }
}

int PauseManager::PauseCounter() { return state->_pauseCounter; }

}  // namespace orlo
