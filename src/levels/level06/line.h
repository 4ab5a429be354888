#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/polyline.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class Level_06_Star;

/// The line between two joined stars. It fades in and out, pulses as a hint, or draws itself from
/// one star to the other and then stays.
class Level_06_Line : public Component {
 public:
  using actionLine = Callback<void(Level_06_Line&)>;

  static void Describe(TypeBuilder<Level_06_Line>& type);

  actionLine OnLineShowComplete;
  actionLine OnLineHideComplete;
  Sprite lineVectorTexture;
  /// Inactive until the line has drawn itself; then it sparkles at the line's end.
  Ref<Node> starsParticles;

  /// Two points, made on first use, drawn on its own node under this one.
  Polyline& LineVector();
  const std::vector<Ref<Level_06_Star>>& List_ConnectStars() const { return list_ConnectStars; }
  bool IsLineShow() const { return isLineShow; }
  /// The child has begun to draw it; it stays so.
  bool IsLineShowInProgress() const { return isLineShowInProgress; }
  bool IsTutorialShow() const { return isTutorialShow; }

  /// Joins the stars, unseen.
  void CreateLine(Level_06_Star& _from, Level_06_Star& _to);
  /// Whether it joins the two, in either order.
  bool CheckStars(const Level_06_Star& _from, const Level_06_Star& _to) const;
  /// Fades in over a second.
  void ShowAlpha();
  /// Fades out over a second, and then tells.
  void HideAlpha();
  /// Draws from `_from` to `_to`: at once, or growing at 400 units a second.
  void ShowMovingLine(Vec3 _from, Vec3 _to, bool isLineImmidiatly);
  /// Pulses from nothing to full and back, until stopped.
  void TutorialStart();
  void TutorialStop();

  void OnColorUpdate(float val);
  void OnHideComplete();
  void OnShowMovingLineUpdate(Vec3 pos);
  void OnShowMovingLineComplete(Vec3 endPos);

 private:
  Ref<Polyline> lineVector;
  std::vector<Ref<Level_06_Star>> list_ConnectStars;
  bool isLineShow = false;
  bool isLineShowInProgress = false;
  bool isTutorialShow = false;
};

/// The one rubber line of the level: from the star that the child touched to the finger, which it
/// follows while the touch lasts.
class Level_06_LineTray : public GamesTouchableObject {
 public:
  using actionLineTray = Callback<>;
  using actionLineTrayMove = Callback<void(Vec3)>;

  static void Describe(TypeBuilder<Level_06_LineTray>& type);

  actionLineTray OnLineTrayTouchUp;
  actionLineTrayMove OnLineTrayMove;
  Sprite lineVectorTexture;

  /// Made on first use beside this node, which moves with the finger.
  Polyline& LineVector();
  Level_06_Star* BeginStar() const { return beginStar.get(); }
  Level_06_Star* EndStar() const { return endStar.get(); }
  /// A new end star shows its radar.
  void SetEndStar(Level_06_Star* star);
  bool IsLineShow() const { return isLineShow; }

  /// Starts at the star and is dragged by the finger that is down.
  void Show(Level_06_Star& _star);
  void Hide();

  /// Tells where the finger takes it, and lets it go there.
  Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void OnUpdate() override;

 private:
  Ref<Polyline> lineVector;
  Ref<Level_06_Star> beginStar;
  Ref<Level_06_Star> endStar;
  bool isLineShow = false;
};

}  // namespace orlo
