#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "levels/common/collectibles.h"
#include "media/play_sound_class.h"

namespace orlo {

class Level_06_ConstellationsController;
class Level_06_Line;
class Level_06_LineTray;
class Level_06_Star;
struct Playback;
class Skeleton;

/// Makes the undrawn lines of a constellation pulse green: after the third wrong pair in a row, or
/// after ten seconds without a line drawn.
class Level_06_ConstellationsHelper : public Component {
 public:
  static void Describe(TypeBuilder<Level_06_ConstellationsHelper>& type);

  Ref<Level_06_ConstellationsController> script_ConstellationsController;
  /// Kept for the scene; the hint waits 10 s and counts 3 whatever they hold.
  float delayShowTimer = 10;
  float mistakeShowCount = 3;
  /// Wrong pairs since the last right one.
  int mistakeCount = 0;

  /// Ten seconds from now, unless stopped first.
  void StartTutorialTimer();
  /// Also stops the pulse, and turns the undrawn lines white and unseen.
  void StopTutorialTimer();
  /// Every undrawn line pulses green.
  void Show();
  void AddMistake();
  void ResetMistake() { mistakeCount = 0; }
};

/// The figure of a constellation: a skeleton that fades in at its first frame, and later plays its
/// animation once.
class Level_06_ConstellationsAnim : public Component {
 public:
  using actionConstellationsAnim = Callback<>;

  static void Describe(TypeBuilder<Level_06_ConstellationsAnim>& type);

  actionConstellationsAnim OnConstellationsAnimShowComplete;
  actionConstellationsAnim OnConstellationsAnimAnimationComplete;
  Ref<Skeleton> skeletonAnimation;
  /// The animation's speed once it plays.
  float timeScale = 1;

  /// Stands at the first frame of its first animation and fades in over a second.
  void Show();
  void PlayAnimation();
  void PlayAnimation(float delay);
  void OnColorConstellationUpdate(float val);
  void OnShowConstellationComplete();
  void animationEventComplete(const Playback& entry);

  void OnCreate() override;
  void OnDestroy() override;
};

/// One constellation: its stars, a hidden line for each joined pair, the hint and the figure. It
/// judges each pair that the child joins, by tapping star after star or by dragging the level's
/// rubber line from star to star.
class Level_06_ConstellationsController : public Component {
 public:
  using CONSTELLATION_TYPE = orlo::CONSTELLATION_TYPE;
  using actionConstellationsController = Callback<>;

  static void Describe(TypeBuilder<Level_06_ConstellationsController>& type);

  actionConstellationsController OnConstellationsControllerStarsConnectComplete;
  actionConstellationsController OnConstellationsControllerStarsShowComplete;
  actionConstellationsController OnConstellationsControllerLinesHideComplete;
  actionConstellationsController OnConstellationsControllerComplete;
  Ref<Node> starsContainerGO;
  Template<Level_06_Line> prefab_Line;
  Ref<Level_06_ConstellationsAnim> script_ConstellationsAnim;
  Ref<Level_06_ConstellationsHelper> script_ConstellationsHelper;
  CONSTELLATION_TYPE selfConstellationType = CONSTELLATION_TYPE::none;
  /// Set by the level: both must hold before the shown lines fade out.
  bool isShowLineTimerComplete = false;
  bool isShowLineVoiceComplete = false;

  /// In the order of the stars under `starsContainerGO`; made on first use.
  const std::vector<Ref<Level_06_Star>>& List_Stars();
  /// A line for each joined pair; made on first use.
  const std::vector<Ref<Level_06_Line>>& List_Line();
  /// The chosen stars; the first is where the next line starts.
  const std::vector<Ref<Level_06_Star>>& List_SelectStar() const { return list_SelectStar; }

  /// The stars grow in, in a random order, 0.2 s apart.
  void ShowStars();
  /// The lines fade in for a while.
  void ShowLines();
  /// Fades the lines out once both the timer and the voice are over.
  void HideLine();
  /// The figure fades in, is named, and then plays.
  void ShowConstellation();
  void OnShowLineTimerComplete();
  void OnShowLineVoiceComplete();

  /// None if a line joins them already.
  Level_06_Line* GenerateConnectingLine(Level_06_Star& _from, Level_06_Star& _to);
  /// Draws the line of a right pair and answers true; a wrong pair is a mistake.
  bool CheckLineShow(Level_06_Star& starFrom, Level_06_Star& starTo, bool isLineImmidiatly);
  /// Every line has begun to draw or is shown.
  bool IsComplete();
  /// The star nearest `pos`, not the rubber line's first, within 30 units; or none.
  Level_06_Star* GetNearestStar(Vec3 pos);
  void CheckSelectedStar();
  void DeSelectAllStars();

  void OnShowStarsComplete(Level_06_Star& star);
  void OnStarTouchDown(Level_06_Star& star);
  void OnLineShowComplete(Level_06_Line& line);
  void OnLineHideComplete(Level_06_Line& line);
  void OnLineTrayMove(Vec3 pos);
  void OnLineTrayTouchUp();
  void OnConstellationsAnimShowComplete();
  void OnVoiceConstellationNameComplete(const PlaySoundClass& sound, AUDIO_EVENT event);
  void HideLinesAndStars();
  void OnHideLinesAndStarsComplete();
  void OnConstellationsAnimAnimationComplete();

  void OnStart() override;

 private:
  void DeselectFirst();

  std::vector<Ref<Level_06_Star>> list_Stars;
  std::vector<Ref<Level_06_Line>> list_Line;
  bool hasStars_ = false;
  bool hasLines_ = false;
  std::vector<Ref<Level_06_Star>> list_SelectStar;
  Ref<Level_06_LineTray> script_TrayLine;
};

}  // namespace orlo
