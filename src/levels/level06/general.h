#pragma once

#include <vector>

#include "engine/base/event.h"
#include "levels/common/level_controller.h"

namespace orlo {

class Level_06_ConstellationsController;
class Level_06_LineTray;

/// Level 6: each round the stars of a constellation appear, its lines show while the task is
/// spoken and then fade, and the child draws them again from memory, by tapping star after star or
/// dragging from star to star. Then the figure is shown and named. Three constellations a play.
class Level_06_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Level_06_General>& type);
  /// The level in play, or null.
  static Level_06_General* Instance();

  /// The one rubber line, which each constellation borrows.
  Ref<Level_06_LineTray> script_TrayLine;
  /// One for each constellation that can be drawn; cut down at the start, one fewer a round.
  std::vector<Template<Level_06_ConstellationsController>> list_ConstellationsPrefabs;
  /// Of the round in play; none between rounds.
  Ref<Level_06_ConstellationsController> currentConstellations;

  void OnConstellationsControllerStarsShowComplete();
  void OnConstellationsControllerLinesHideComplete();
  void OnConstellationsControllerStarsConnectComplete();
  void OnConstellationsControllerComplete();

 protected:
  /// Shows and hides the lines with the task voice.
  void OnStartVoicPlayComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType) override;
  /// The task is spoken once the stars are out.
  void PlayStartVoice() override { StartLevel(); }
  /// Each round speaks its own task after its stars.
  void OnRoundCompleteTutorialVoice() override {}
  /// With a constellation, shows its figure; without, closes the round.
  void OnRoundComplete() override;
  /// Brings in a constellation of those left.
  void StartLevel() override;
  void Init() override;
};

}  // namespace orlo
