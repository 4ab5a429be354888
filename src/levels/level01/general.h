#pragma once

#include "levels/common/level_controller.h"

namespace orlo {

class Level_01_Cart;
class Level_01_StarController;

/// The night farm. In each round the child first taps the stars, which numbers them, and then drags
/// them into the cart. Nothing that the child does here counts as a mistake.
class Level_01_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Level_01_General>& type);

  Level_01_Cart& Cart() const;
  /// False while the stars are being numbered.
  bool IsLoading() const;

  void OnStart() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

 private:
  void StartLevel() override;
  /// Turns from numbering to loading.
  void OnStarControllerShowNumberComplete();
  /// The last star is in the cart.
  void OnStarControllerFallComplete();

  Ref<Level_01_StarController> script_StarController;
};

}  // namespace orlo
