/*
 * Turns touches into a springy scale and a click, and runs an idle breathing made of chained
 * tweens. A press springs the scale up, and its release springs it back to 1, after which the
 * breathing may start again; only Release raises the click. Both motions write the same node's
 * scale, so a spring first stops the breathing.
 */
#include "framework/input/buttons_main.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"

namespace orlo {
namespace {

constexpr float kSpringSeconds = 0.5f;

}  // namespace

// The breathing legs and the end of the shrink are called by name, as messages to the node, so the
// names here must match the strings given to Scale and Send.
void ButtonsMain::Describe(TypeBuilder<ButtonsMain>& type) {
  type.Base<GamesTouchableObject>()
      .Field("IsDisable", &ButtonsMain::IsDisable)
      .Field("scaleTo", &ButtonsMain::scaleTo)
      .Field("IsAnimation", &ButtonsMain::IsAnimation)
      .Field("IsIngnoreTimeScale", &ButtonsMain::IsIngnoreTimeScale)
      .Field("scaleUp", &ButtonsMain::scaleUp)
      .Field("scaleDown", &ButtonsMain::scaleDown)
      .Field("speed", &ButtonsMain::speed)
      .Method("PlayStartAnim", &ButtonsMain::PlayStartAnim)
      .Method("ScaleXUp", &ButtonsMain::ScaleXUp)
      .Method("ScaleXDown", &ButtonsMain::ScaleXDown)
      .Method("ScaleYUp", &ButtonsMain::ScaleYUp)
      .Method("ScaleYDown", &ButtonsMain::ScaleYDown)
      .Method("UpdateScaleX", &ButtonsMain::UpdateScaleX)
      .Method("UpdateScaleY", &ButtonsMain::UpdateScaleY)
      .Method("OnScaleOutComplete", &ButtonsMain::OnScaleOutComplete);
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
  // The flag is cleared before the action runs, so a handler that calls Release again raises no
  // second click, and a release with no press behind it raises none.
  if (std::exchange(isTouchDown, false)) OnButtonsMainAction(*this);
}

void ButtonsMain::ScaleIn() {
  isScaleIn = true;
  SpringTo(scaleTo, {});
}

void ButtonsMain::ScaleOut() {
  // With no swell to undo it returns, so a stray release leaves the breathing running.
  if (!std::exchange(isScaleIn, false)) return;
  SpringTo(1, {this, [this] { node().Send("OnScaleOutComplete"); }});
}

void ButtonsMain::PlayStartAnim() {
  if (!IsAnimation) return;
  if (UsefulFeatures::GetSign() <= 0) {
    ScaleXUp();
    ScaleYDown();
  } else {
    ScaleXDown();
    ScaleYUp();
  }
}

// The leg starts from the present width, so the first is shorter: 1 to 1.05 at 0.1 a second takes
// half a second, while later ones from 0.95 take a whole one. Clearing IsAnimation lets the leg
// under way finish and starts no other.
void ButtonsMain::ScaleXUp() {
  if (IsAnimation) {
    Scale(speed, node().LocalScale().x, scaleUp, Ease::InSine, "UpdateScaleX", "ScaleXDown");
  }
}

void ButtonsMain::ScaleXDown() {
  if (IsAnimation) {
    Scale(speed, node().LocalScale().x, scaleDown, Ease::OutSine, "UpdateScaleX", "ScaleXUp");
  }
}

void ButtonsMain::ScaleYUp() {
  if (IsAnimation) {
    Scale(speed, node().LocalScale().y, scaleUp, Ease::InSine, "UpdateScaleY", "ScaleYDown");
  }
}

void ButtonsMain::ScaleYDown() {
  if (IsAnimation) {
    Scale(speed, node().LocalScale().y, scaleDown, Ease::OutSine, "UpdateScaleY", "ScaleYUp");
  }
}

void ButtonsMain::Scale(float _speed, float _from, float _to, Ease _easeType,
                        const std::string& _strUpdate, const std::string& _strComplete) {
  auto tween = Tween::Value(node(), _from, _to).Speed(_speed).Ease(_easeType);
  tween.Unscaled(IsIngnoreTimeScale);
  if (!_strUpdate.empty()) {
    tween.OnUpdate(this, [this, _strUpdate](float value) { node().Send(_strUpdate, value); });
  }
  if (!_strComplete.empty()) {
    tween.OnComplete(this, [this, _strComplete] { node().Send(_strComplete); });
  }
}

void ButtonsMain::UpdateScaleX(float value) {
  // Read afresh at each step, since the height's own leg changes the same scale meanwhile.
  const Vec3 scale = node().LocalScale();
  node().SetLocalScale({value, scale.y, scale.z});
}

void ButtonsMain::UpdateScaleY(float value) {
  const Vec3 scale = node().LocalScale();
  node().SetLocalScale({scale.x, value, scale.z});
}

void ButtonsMain::SpringTo(float scale, Callback<> onArrival) {
  // Breathing legs left running would go on writing the scale against this tween.
  Tween::Stop(node());
  if (Vec2(node().LocalScale()) == Vec2(scale)) return;
  Tween::ScaleTo(node(), {.x = scale, .y = scale})
      .Time(kSpringSeconds)
      .Ease(Ease::OutQuint)
      .Unscaled()
      .OnComplete(std::move(onArrival));
}

}  // namespace orlo
