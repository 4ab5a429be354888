#include "framework/core/camera_fade_controller.h"

#include "engine/animation/screen_fade.h"
#include "framework/core/vesk_utils.h"

namespace orlo {

void CameraFadeController::CameraFadeIn(float delay, Node* oncompletetarget,
                                        const std::string& oncomplete) {
  CameraFadeIn(ByName(oncompletetarget, oncomplete), delay);
}

void CameraFadeController::CameraFadeIn(float delay) { CameraFadeIn(Callback<>(), delay); }

void CameraFadeController::CameraFadeIn(Callback<> oncomplete, float delay) {
  FadeTo(1, std::move(oncomplete), delay);
}

void CameraFadeController::CameraFadeOut(float delay, Node* oncompletetarget,
                                         const std::string& oncomplete) {
  CameraFadeOut(ByName(oncompletetarget, oncomplete), delay);
}

void CameraFadeController::CameraFadeOut(float delay) { CameraFadeOut(Callback<>(), delay); }

void CameraFadeController::CameraFadeOut(Callback<> oncomplete, float delay) {
  Veil().amount = 1;
  FadeTo(0, std::move(oncomplete), delay);
}

ScreenFade& CameraFadeController::Veil() {
  if (!cameraFadeObj) cameraFadeObj = ScreenFade::Create();
  return *cameraFadeObj;
}

void CameraFadeController::FadeTo(float target, Callback<> oncomplete, float delay) {
  Veil().To(target).Delay(delay).Time(timeCameraFade).OnComplete(std::move(oncomplete));
}

Callback<> CameraFadeController::ByName(Node* oncompletetarget, const std::string& oncomplete) {
  if (!oncompletetarget || oncomplete.empty()) return {};
  return {oncompletetarget, [oncompletetarget, oncomplete] {
            VeskUtils::SendMessage(oncompletetarget, oncomplete, false, {});
          }};
}

}  // namespace orlo
