#pragma once

#include <string>

#include "engine/base/event.h"

namespace orlo {

class Node;
class ScreenFade;

/// The fades to and from black with which every scene ends and begins. They run on game time, so
/// they wait for an open pop-up. A fade never calls off another: each that starts runs to its end
/// and makes its completion call, and while two run, the one started last shows.
///
///     CameraFadeController::CameraFadeIn({this, &Menu::OnChangeSceneComplete});
///     CameraFadeController::CameraFadeIn(0, &node(), "SelectRoom");
class CameraFadeController {
 public:
  /// The length of a fade, and the game's standard time for any transition.
  static constexpr float timeCameraFade = 0.6f;

  /// Darkens the screen from however dark it is, after `delay` seconds. When it is black, the
  /// method named `oncomplete` is called on the components of `oncompletetarget`; with no target
  /// or no name there is no call.
  static void CameraFadeIn(float delay, Node* oncompletetarget, const std::string& oncomplete);
  static void CameraFadeIn() { CameraFadeIn(0.0f); }
  static void CameraFadeIn(float delay);
  static void CameraFadeIn(Node* oncompletetarget, const std::string& oncomplete) {
    CameraFadeIn(0, oncompletetarget, oncomplete);
  }
  /// The same with a completion that the compiler checks.
  static void CameraFadeIn(Callback<> oncomplete, float delay = 0);

  /// Makes the screen black at once, then clears it after `delay` seconds; the completion as for
  /// `CameraFadeIn`.
  static void CameraFadeOut(float delay, Node* oncompletetarget, const std::string& oncomplete);
  static void CameraFadeOut() { CameraFadeOut(0.0f); }
  static void CameraFadeOut(float delay);
  static void CameraFadeOut(Node* oncompletetarget, const std::string& oncomplete) {
    CameraFadeOut(0, oncompletetarget, oncomplete);
  }
  static void CameraFadeOut(Callback<> oncomplete, float delay = 0);

 private:
  /// Made at first need in each scene.
  static ScreenFade& Veil();
  static void FadeTo(float target, Callback<> oncomplete, float delay);
  /// A call of the named method on the target's components; none without both.
  static Callback<> ByName(Node* oncompletetarget, const std::string& oncomplete);

  static inline Ref<ScreenFade> cameraFadeObj;
};

}  // namespace orlo
