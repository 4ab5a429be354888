/*
 * Turns one speed factor into the motion of the whole flight. Eased and immediate changes both end
 * in OnParalaxSpeedUpdate, which scales each layer's own speed, passes the factor to the ship's
 * flame and reports a standstill. Station calls go on to the front layers, found by their type.
 * The level's ship must exist before the factor first changes.
 */
#include "levels/level03/parallax_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "levels/level03/general.h"
#include "levels/level03/ship.h"

namespace orlo {

void Level_03_ParalaxStruct::Describe(TypeBuilder<Level_03_ParalaxStruct>& type) {
  type.Field("paralaxLayer", &Level_03_ParalaxStruct::paralaxLayer)
      .Field("maxSpeed", &Level_03_ParalaxStruct::maxSpeed);
}

void Level_03_ParalaxController::Describe(TypeBuilder<Level_03_ParalaxController>& type) {
  type.Field("list_ParalaxLayers", &Level_03_ParalaxController::list_ParalaxLayers);
}

void Level_03_ParalaxController::SetParalaxSpeed(float time, float factor) {
  if (time <= 0) return OnParalaxSpeedUpdate(factor);
  // Two tweens on this node would write the factor in turn, so the old one is stopped first; the
  // new one starts from the factor reached so far.
  Tween::Stop(node());
  Tween::Value(node(), paralax_speed_k, factor)
      .Time(time)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_03_ParalaxController::OnParalaxSpeedUpdate);
}

void Level_03_ParalaxController::OnParalaxSpeedUpdate(float factor) {
  // An unchanged factor is not sent out again, so the stop callback fires once on reaching 0, and
  // not while the flight already rests, as it does at first.
  if (factor == paralax_speed_k) return;
  paralax_speed_k = factor;
  // With a maxSpeed of -300, a factor of 5 gives -1500.
  for (const auto& [layer, maxSpeed] : list_ParalaxLayers) layer->OnSpeedUpdate(maxSpeed * factor);
  Level_03_General::Instance().Script_Ship().SetShipSpeed(factor);
  if (factor == 0) OnParalaxControllerStop();
}

void Level_03_ParalaxController::ShowStation(float delay) {
  for (Level_03_ParalaxLayerFront* layer : FrontLayers()) layer->ShowStation(delay);
}

void Level_03_ParalaxController::RemoveFrontStation() {
  if (const auto layers = FrontLayers(); !layers.empty()) layers.front()->RemoveStation();
}

Ref<Level_03_Station> Level_03_ParalaxController::GetFrontStation() const {
  const auto layers = FrontLayers();
  return layers.empty() ? nullptr : layers.front()->CurrentShowStation();
}

std::vector<Level_03_ParalaxLayerFront*> Level_03_ParalaxController::FrontLayers() const {
  std::vector<Level_03_ParalaxLayerFront*> layers;
  for (const Level_03_ParalaxStruct& entry : list_ParalaxLayers) {
    if (auto* front = entry.paralaxLayer.As<Level_03_ParalaxLayerFront>()) layers.push_back(front);
  }
  return layers;
}

}  // namespace orlo
