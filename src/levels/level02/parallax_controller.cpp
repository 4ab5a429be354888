/*
 * Drives a lift ride with a single tweened value, the distance travelled since the ride began,
 * from which OnValueUpdate works out where the layers stand. SetStartPos records the places that
 * these sums start from, so it runs at scene start and again after each ride. In a climb the cabin
 * uses up the first part of the distance, and the rest moves the scenery.
 */
#include "levels/level02/parallax_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/boy_controller.h"
#include "levels/common/scene_root.h"
#include "levels/level02/loop_sound.h"

namespace orlo {
namespace {

constexpr float kHideSpeed = 400;
constexpr float kHideDepth = 600;
/// The rails' node stops this far inside the view, so the lift must stand well to its right.
constexpr float kRailsInset = 250;
constexpr float kRailsSeconds = 1.5f;

}  // namespace

void Level_02_ParalaxStruct::Describe(TypeBuilder<Level_02_ParalaxStruct>& type) {
  using Self = Level_02_ParalaxStruct;
  type.Field("name", &Self::name)
      .Field("containerGO", &Self::containerGO)
      .Field("speedKoef", &Self::speedKoef)
      .Field("isCabine", &Self::isCabine);
}

void Level_02_ParalaxController::Describe(TypeBuilder<Level_02_ParalaxController>& type) {
  using Self = Level_02_ParalaxController;
  type.Field("list_Paralax", &Self::list_Paralax)
      .Field("isCabineMove", &Self::isCabineMove)
      .Field("paralaxSpeed", &Self::paralaxSpeed);
}

void Level_02_ParalaxController::CatchUpCabine(float height) {
  BoyController& hero = *GamesMainTouchableController::instance->script_BoyController;
  // The ride waits for the radio animation to finish; a negative length counts as no wait.
  const float radioSeconds = hero.PlayAnim(BoyController::ANIMATION_TYPE::RADIO);
  cabineLocalPosY = CabinHeight();
  // With the cabin at -500 and a height of -300 the value runs from 0 to 800: 500 to bring the
  // cabin up to 0, and 300 to sink the scenery.
  Tween::Value(node(), 0, -(cabineLocalPosY + height))
      .Delay(std::max(radioSeconds, 0.0f))
      .Speed(paralaxSpeed)
      .Ease(Ease::InOutSine)
      .OnStart(this, &Level_02_ParalaxController::OnLisftSoundStart)
      .OnUpdate(this, &Level_02_ParalaxController::OnValueUpdate)
      .OnComplete(this, &Level_02_ParalaxController::OnLisftSoundComplete);
}

void Level_02_ParalaxController::HideCabine() {
  // The speed is overwritten, not restored, so it also holds for any later ride.
  paralaxSpeed = kHideSpeed;
  CatchUpCabine(kHideDepth);
}

void Level_02_ParalaxController::HideCabineRails() {
  const auto cabin = std::ranges::find_if(list_Paralax, &Level_02_ParalaxStruct::isCabine);
  if (cabin == list_Paralax.end()) return;
  Tween::MoveTo(*cabin->containerGO->Parent(),
                {.x = UsefulFeatures::CameraSize().x / 2 - kRailsInset})
      .Time(kRailsSeconds)
      .Ease(Ease::InSine);
}

void Level_02_ParalaxController::SetStartPos() {
  for (Level_02_ParalaxStruct& layer : list_Paralax) layer.pos = layer.containerGO->Position();
}

void Level_02_ParalaxController::OnValueUpdate(float val) {
  for (const Level_02_ParalaxStruct& layer : list_Paralax) {
    Node& obj = *layer.containerGO;
    if (!layer.isCabine || !isCabineMove) {
      // At value 800 of a ride from -500 a layer with speedKoef 0.5 sinks by (-500 + 800) * 0.5 =
      // 150. With isCabineMove off, the cabin is moved by this rule too.
      obj.SetPosition(layer.pos - Vec3(0, (cabineLocalPosY + val) * layer.speedKoef, 0));
    } else if (val < 0 || obj.Position().y != 0) {
      // The clamp yields exactly 0 on arrival, which ends the wait below. That wait leaves the
      // loop, so it holds back only layers listed after the cabin.
      obj.SetPosition({layer.pos.x, std::min(layer.pos.y + val, 0.0f), layer.pos.z});
      // The scenery waits while the cabin is on its way.
      if (obj.Position().y != 0) return;
    }
  }
}

void Level_02_ParalaxController::OnLisftSoundStart() { FadeLoopIn(SOUND_TYPE::Level_02_Lift, 0); }

void Level_02_ParalaxController::OnLisftSoundComplete() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_02_LiftStop);
  AudioController::Instance().FadeSoundOut(SOUND_TYPE::Level_02_Lift, 0);
  // The new start places must be recorded before the callback, whose handler may begin another
  // ride.
  SetStartPos();
  OnParalaxControllerComplete();
}

}  // namespace orlo
