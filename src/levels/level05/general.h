#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite_renderer.h"
#include "levels/common/puzzle_robo_station_general.h"

namespace orlo {

class Level_05_BreakingsController;
class Level_05_ControllPanel;
class Level_05_DoorsController;
class Level_05_Robot;

/// Level 5: each round the child assembles a robot on its hologram, then drives it along the hall
/// to repair the broken things that a crane brings, until its battery is empty or it leaves by a
/// door whose light has turned blue.
class Level_05_General : public Puzzle_RoboStationGeneral {
 public:
  static void Describe(TypeBuilder<Level_05_General>& type);
  /// The level in play, or null.
  static Level_05_General* Instance();
  /// The parts' strip's left end, in the view: beside the hero, clear of his touch area in every
  /// pose.
  static float StripLeft();

  /// Where the assembled robot lands for the drive.
  Ref<Node> puzzleObjectJumpPos;
  /// Beside the hall; a leaving robot drives to the first one on its own side.
  std::vector<Ref<Node>> list_robotHidePos;
  Ref<Level_05_ControllPanel> script_ControllPanel;
  Ref<Level_05_BreakingsController> script_BreakingsController;
  Ref<Level_05_DoorsController> script_DoorsController;
  /// Under the strip; shown with the first parts.
  Ref<SpriteRenderer> spriteItemsStandPanel;

  /// The robot of the round, while there is one.
  Level_05_Robot* Robot() const;

  /// A part that rests smaller on the strip takes its size as it comes free of it.
  Vec3 OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) override;
  /// A part let go of that goes back to the strip takes its size there again.
  void OnTouchUp() override;

 protected:
  /// With a robot, only its assembly is over, and the drive begins; without, the round is.
  void OnRoundComplete() override;
  void Init() override;
  void OnItemCollectComplete() override;
  void OnItemSetAudioTrue(Node& part) override;
  /// The strip begins beside the hero, so that no part rests in front of him.
  void CreateScrollItem() override;
  /// The strip always comes a second after the parts are laid out.
  void MoveScrollToPosition(float fromY, float delay) override;
  /// In the first round the start voice has just told the task.
  void GenerateItemPartPlayVoice() override;
  Vec2 GetScrollItemPosShift() override { return {0, 35}; }
  /// The parts give way to the animated robot.
  void ObjectToCollectHideShadow(float time) override;
  void GenerateLevelParts() override;
  /// Starts the drive.
  void SetObjectToPlayPosition() override;

 private:
  /// The strip's right end, near the view's right edge.
  static float StripRight();
  /// The largest scale, at most 1, at which the round's parts rest side by side on the strip.
  float PartsScaleOnStrip();
  /// Fits the parts' touch boxes to their size on the strip, none below the least touch.
  void ShrinkPartsForStrip(float scale);
  /// Tweens a part to that scale.
  static void ScalePart(Node& part, float scale);
  void OnRobotJumpComplete();
  void SetBreakingItems();
  void OnControllPanelRoundComplete();
  void OnBoyTabletOutComplete();
  void OnBreakingsControllerHideComplete();

  /// Of this round's parts while they rest on the strip.
  float partsScale = 1;
  /// The part being carried at its own size.
  Ref<Node> carriedPart;
};

}  // namespace orlo
