#pragma once

#include <string_view>
#include <vector>

#include "levels/common/level_controller.h"

namespace orlo {

class Level_03_Display;
class Level_03_GarbageController;
class Level_03_GarbageItem;
class Level_03_ParalaxController;
class Level_03_Ship;

/// Level 3: the rocket of level 2 flies through garbage, and the child sorts it into the display.
///
/// After each round the display slides away and the ship races ahead; after every second one it
/// also unloads at a station. Only then does the round close in the common way.
class Level_03_General : public GamesMainClass {
 public:
  /// The heights of the top and the bottom row.
  struct BorderArea {
    float upper, lower;
  };

  static void Describe(TypeBuilder<Level_03_General>& type);

  static Level_03_General& Instance() { return dynamic_cast<Level_03_General&>(*instance); }
  static TouchableObjectController& Touch() { return *instance->script_TouchableObjectController; }

  Ref<Level_03_Display> script_Display;
  /// The ship's parent.
  Ref<Node> paralaxStaticLayerGO;
  /// One for each design.
  std::vector<Template<Level_03_Ship>> list_ShipPrefab;
  Ref<Level_03_GarbageController> script_GarbageController;
  Ref<Level_03_ParalaxController> script_ParalaxController;
  Ref<BoxCollider> colliderBorderUp, colliderBorderDown;

  Level_03_Ship& Script_Ship() const;
  BorderArea GetBorderArea() const;

  /// The race, or the visit to the station, is over: back to normal flight and the next round.
  void OnStationActionComplete();

  void OnTouchDown() override;
  void OnTouchUp() override;

 protected:
  void Init() override;
  void StartLevel() override;
  void OnRoundComplete() override;
  /// The round was counted when the display had gone.
  void GamesDifficultyAnalysisRoundComplete() override {}
  /// The garbage flies on behind the celebration, but is no longer there to take.
  void OnGameComplete() override;

 private:
  void GenerateShip();
  /// The design of the stored rocket's top segment, and its colour; by chance if none is stored.
  const Level_03_Ship& GetShipPrefab() const;
  static std::string_view GetShipColor();

  void OnGarbageTouchDown(Level_03_GarbageItem& piece);
  /// Judges a drop.
  void OnGarbageTouchUp(Level_03_GarbageItem& piece, const WatchTouchableObjects& record);
  void OnRightPiece();
  void OnWrongPiece();
  void OnPieceHitsShip(Level_03_GarbageItem& piece);

  void OnDisplayHideComplete();
  void OnDisplayShowComplete() {}
  void OnParalaxControllerStop();
  void RestartLevel() { GamesMainClass::OnRoundComplete(); }

  Ref<Level_03_Ship> script_Ship;
};

}  // namespace orlo
