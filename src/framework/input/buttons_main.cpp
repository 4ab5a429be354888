#include "framework/input/buttons_main.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

constexpr float kSpringSeconds = 0.5f;

}  // namespace

void ButtonsMain::Describe(TypeBuilder<ButtonsMain>& type) {
  type.Base<GamesTouchableObject>()
      .Field("IsDisable", &ButtonsMain::IsDisable)
      .Field("scaleTo", &ButtonsMain::scaleTo)
      .Field("IsAnimation", &ButtonsMain::IsAnimation)
      .Field("IsIngnoreTimeScale", &ButtonsMain::IsIngnoreTimeScale)
      .Field("scaleUp", &ButtonsMain::scaleUp)
      .Field("scaleDown", &ButtonsMain::scaleDown)
      .Field("speed", &ButtonsMain::speed);
}

void ButtonsMain::OnTouchDown(WatchTouchableObjects&) {
  if (IsDisable) return;
  isTouchDown = true;
  ScaleIn();
}

void ButtonsMain::OnTouchUpOutside(WatchTouchableObjects&) {
  ScaleOut();
  isTouchDown = false;
}

void ButtonsMain::Release() {
  ScaleOut();
  if (std::exchange(isTouchDown, false)) OnButtonsMainAction(*this);
}

void ButtonsMain::ScaleIn() {
  isScaleIn = true;
  SpringTo(scaleTo, {});
}

void ButtonsMain::ScaleOut() {
  if (std::exchange(isScaleIn, false)) SpringTo(1, {this, &ButtonsMain::PlayStartAnim});
}

void ButtonsMain::PlayStartAnim() {
  if (!IsAnimation) return;
  const bool widensFirst = UsefulFeatures::GetSign() <= 0;
  Scale(kX, widensFirst);
  Scale(kY, !widensFirst);
}

void ButtonsMain::Scale(Axis axis, bool isUp) {
  if (!IsAnimation) return;
  const auto show = [=, this](float value) {
    Vec3 scale = node().LocalScale();
    scale[axis] = value;
    node().SetLocalScale(scale);
  };
  Tween::Value(node(), node().LocalScale()[axis], isUp ? scaleUp : scaleDown)
      .Speed(speed)
      .Ease(isUp ? Ease::InSine : Ease::OutSine)
      .Unscaled(IsIngnoreTimeScale)
      .OnUpdate(this, show)
      .OnComplete(this, [=, this] { Scale(axis, !isUp); });
}

void ButtonsMain::SpringTo(float scale, Callback<> onArrival) {
  Tween::Stop(node());
  if (Vec2(node().LocalScale()) == Vec2(scale)) return;
  Tween::ScaleTo(node(), {.x = scale, .y = scale})
      .Time(kSpringSeconds)
      .Ease(Ease::OutQuint)
      .Unscaled()
      .OnComplete(std::move(onArrival));
}

}  // namespace orlo
