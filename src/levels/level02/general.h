#pragma once

#include "framework/input/ui_scroll_controller.h"
#include "levels/common/puzzle_general.h"

namespace orlo {

class Level_02_ParalaxController;
class Level_02_RocketLaunch;
class Level_02_ShipControler;
class Level_02_SmokeController;
class Level_02_Watch;
class Level_02_WhellController;

/// Level 2: the child builds a rocket, one segment a round, with a lift ride up to each. Then the
/// hero boards, the watch counts down, and the level is won as the rocket flies off.
class Level_02_General : public Puzzle_General {
 public:
  static void Describe(TypeBuilder<Level_02_General>& type);

  Ref<Level_02_RocketLaunch> script_RocketLaunch;
  /// The height to which the lift brings each segment's floor.
  Ref<Node> pointPuzzleGO;
  Ref<Level_02_SmokeController> script_SmokeController;
  Ref<Level_02_ParalaxController> script_ParalaxController;
  Ref<Level_02_WhellController> script_WhellController;
  Ref<Level_02_Watch> script_Watch;

  void OnStart() override;

 protected:
  void GenerateRndObjectController() override;
  /// The first round needs no start: its ride began with the scene.
  void StartLevel() override;
  /// Only starts the ride; the strip is built when it ends.
  void GenerateLevelParts() override;
  void CreateScrollItem() override;
  /// Also stores the finished segment, for level 3 and for the next visit.
  void OnBoyTrueComplete() override;
  /// Does not win yet, but sends the hero down to board.
  void OnGameComplete() override;

 private:
  Level_02_ShipControler& Ship() const;

  void OnParalaxControllerComplete();
  void OnUIScrollEvent(UIScrollController::UISCROLL_EVENT event);
  void SendStripAway();
  void ShowBoy();
  void OnShowBoyComplete();
  void OnWatchTime(int watch);
  void OnRocketLaunchComplete() { GamesMainClass::OnGameComplete(); }
};

}  // namespace orlo
