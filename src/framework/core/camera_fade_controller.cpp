#include "framework/core/camera_fade_controller.h"

#include "engine/animation/screen_fade.h"

namespace orlo {

void CameraFadeController::CameraFadeIn(Callback<> oncomplete, float delay) {
  FadeTo(1, std::move(oncomplete), delay);
}

void CameraFadeController::CameraFadeOut(Callback<> oncomplete, float delay) {
  Veil().amount = 1;
  FadeTo(0, std::move(oncomplete), delay);
}

ScreenFade& CameraFadeController::Veil() {
  if (!cameraFadeObj) cameraFadeObj = ScreenFade::Create();
  return *cameraFadeObj;
}

void CameraFadeController::FadeTo(float target, Callback<> oncomplete, float delay) {
  // Two fades that both completed would each ask for a scene of their own.
  if (delay <= 0) Tween::Stop(Veil().node());
  Veil().To(target).Delay(delay).Time(timeCameraFade).OnComplete(std::move(oncomplete));
}

}  // namespace orlo
