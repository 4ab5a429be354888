#pragma once

#include <vector>

#include "shell/main_menu/passengers.h"

namespace orlo {

/// The parked ship. A touch opens its cabin and lets one passenger out, who has it closed again.
class MainMenu_Ship : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<MainMenu_Ship>& type);

  Ref<Skeleton> shipAnimation;
  std::vector<Template<MainMenu_ShipObject>> list_ShipObjectPrefab;

  /// Makes a passenger, any of them, who can be touched.
  MainMenu_ShipObject& AddObjects();

  void OnStart() override;
  void OnTouchDown(WatchTouchableObjects&) override;

 private:
  void OnMainMenuBearCloseCabine();
  void OnAnimationComplete(const Playback& entry);

  /// From the touch until the cabin is shut again.
  bool isPlayAnim = false;
};

}  // namespace orlo
