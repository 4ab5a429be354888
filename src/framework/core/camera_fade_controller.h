#pragma once

#include "engine/base/event.h"

namespace orlo {

class ScreenFade;

/// The fades to and from black with which every scene ends and begins. They run on game time, so
/// they wait for an open pop-up. A fade without a delay calls off every earlier one, waiting or
/// running, and that one's completion with it.
///
///     CameraFadeController::CameraFadeIn({this, &Menu::OnChangeSceneComplete});
class CameraFadeController {
 public:
  /// The length of a fade, and the game's standard time for any transition.
  static constexpr float timeCameraFade = 0.6f;

  /// Darkens the screen from however dark it is.
  static void CameraFadeIn(Callback<> oncomplete = {}, float delay = 0);
  /// Makes the screen black at once, then clears it.
  static void CameraFadeOut(Callback<> oncomplete = {}, float delay = 0);

 private:
  /// Made at first need in each scene.
  static ScreenFade& Veil();
  static void FadeTo(float target, Callback<> oncomplete, float delay);

  static inline Ref<ScreenFade> cameraFadeObj;
};

}  // namespace orlo
