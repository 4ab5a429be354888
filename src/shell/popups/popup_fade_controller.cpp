#include "shell/popups/popup_fade_controller.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

constexpr char kFadeTween[] = "Fade";

}  // namespace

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
  Fade(maxFadeInValue);
}

void PopUp_FadeController::FadeOut() { Fade(0); }

void PopUp_FadeController::Fade(float to) {
  // From the alpha shown, and in place of a fade still under way: a plane that is already dark,
  // or half so, never flashes, and the last fade asked for is where it ends.
  Tween::Stop(node(), kFadeTween);
  Tween::Value(node(), _fadeSR->color.a * 255, to)
      .Name(kFadeTween)
      .Time(timeToFullBlack)
      .Unscaled()
      .OnUpdate(this, &PopUp_FadeController::OnFadeUpdate);
}

void PopUp_FadeController::OnFadeUpdate(float value) { _fadeSR->color.a = value / 255; }

}  // namespace orlo
