#pragma once

#include <vector>

#include "engine/base/event.h"
#include "levels/level03/parallax_layers.h"

namespace orlo {

struct Level_03_ParalaxStruct {
  static void Describe(TypeBuilder<Level_03_ParalaxStruct>& type);

  Ref<Level_03_ParalaxLayersMain> paralaxLayer;
  /// In normal flight; negative is leftwards.
  float maxSpeed = 0;
};

/// The speed of the flight: one factor, 1 in normal flight, that drives every layer and the flame.
class Level_03_ParalaxController : public Component {
 public:
  static void Describe(TypeBuilder<Level_03_ParalaxController>& type);

  /// The factor has come down to 0.
  Callback<> OnParalaxControllerStop;

  std::vector<Level_03_ParalaxStruct> list_ParalaxLayers;

  float Paralax_speed_k() const { return paralax_speed_k; }
  /// Eases to the factor, in place of any change under way. Without a time it is set at once, and
  /// such a change goes on.
  void SetParalaxSpeed(float time, float factor);
  void SetParalaxSpeed(float factor) { SetParalaxSpeed(-1, factor); }

  /// After the delay a station enters, and the flight slows to a stop.
  void ShowStation(float delay);
  void RemoveFrontStation();
  /// Empty when none is in view.
  Ref<Level_03_Station> GetFrontStation() const;

 private:
  void OnParalaxSpeedUpdate(float factor);
  std::vector<Level_03_ParalaxLayerFront*> FrontLayers() const;

  float paralax_speed_k = 0;
};

}  // namespace orlo
