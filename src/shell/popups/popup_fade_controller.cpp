#include "shell/popups/popup_fade_controller.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace orlo {

void PopUp_FadeController::Describe(TypeBuilder<PopUp_FadeController>& type) {
  type.Field("_fadeSR", &PopUp_FadeController::_fadeSR)
      .Field("timeToFullBlack", &PopUp_FadeController::timeToFullBlack)
      .Field("maxFadeInValue", &PopUp_FadeController::maxFadeInValue);
}

void PopUp_FadeController::OnCreate() {
  instance = this;
  OnFadeUpdate(0);
}

void PopUp_FadeController::FadeIn(float behindDepth) {
  _fadeSR->node().SetX(Camera::Main()->node().Position().x);
  depth = behindDepth;
  Fade(0, maxFadeInValue);
}

void PopUp_FadeController::FadeOut() { Fade(maxFadeInValue, 0); }

void PopUp_FadeController::Fade(float from, float to) {
  Tween::Value(node(), from, to)
      .Time(timeToFullBlack)
      .Unscaled()
      .OnUpdate(this, &PopUp_FadeController::OnFadeUpdate);
}

void PopUp_FadeController::OnFadeUpdate(float value) { _fadeSR->color.a = value / 255; }

}  // namespace orlo
