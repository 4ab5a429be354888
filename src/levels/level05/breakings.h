#pragma once

#include <vector>

#include "engine/animation/bezier_curve.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace orlo {

class Level_05_BreakingsItem;
class SpriteRenderControllier;

/// The crane hand's two fingers, which turn open and shut about their pivots.
class Level_05_BreakingsHandFingers : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_BreakingsHandFingers>& type);

  Callback<> OnBreakingsHandFingersOpen;
  Callback<> OnBreakingsHandFingersClose;
  Ref<SpriteRenderControllier> script_leftCatchSprite;
  Ref<SpriteRenderControllier> script_rightCatchSprite;
  Ref<Node> rotationLeftCatchGO;
  Ref<Node> rotationRightCatchGO;
  float openAngle = 15;
  float closeAngle = -15;
  float time = 1;

  void Open();
  void Close();

 private:
  void Turn(float angle, Callback<> onComplete);
  void OnOpenComplete();
  void OnCloseComplete();
};

/// The crane hand that brings each broken thing down and takes it away when it is mended.
class Level_05_BreakingsHand : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_BreakingsHand>& type);

  Callback<> OnBreakingsHandCatchComplete;
  /// Its grip point, a child.
  Ref<Node> catchPosGO;
  Ref<Level_05_BreakingsHandFingers> script_Fingers;
  /// The thing it hangs on last; empty once that is destroyed.
  Ref<Level_05_BreakingsItem> catchItem;

  /// Hangs on the item, grip to grip, and travels with it.
  void ConnectToItem(Level_05_BreakingsItem& item);
  /// Lets go, and rises out of view.
  void HideEmpty();
  /// Comes down to the item and grips it.
  void CatchItemHand(Level_05_BreakingsItem& item);

  void OnStart() override;

 private:
  void OnBreakingsHandFingersOpen();
  void OnMoveToItemComplete();
  void OnBreakingsHandFingersClose();
};

/// The stand that rises under a broken thing as it lands.
class Level_05_BreakingsStand : public Component {
 public:
  void Show(float x);
  void Hide();
};

/// The contact shadow on the floor, which darkens as its thing comes down to rest.
class Level_05_BreakingsItemShadow : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_BreakingsItemShadow>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;
  Ref<Level_05_BreakingsItem> breakingsItem;
  /// Where its thing rests.
  Vec3 showPos{};
  float maxDistance = 100;

  void SetShowPos(Vec3 pos, Level_05_BreakingsItem& item);
  void SetColot(float val);

  /// It leaves its thing before that starts, so it dresses itself.
  void OnStart() override;
  void OnUpdate() override;
};

/// Brings broken things one at a time, while the battery lasts, and clears the floor when the drive
/// ends.
class Level_05_BreakingsController : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_BreakingsController>& type);

  /// Never raised.
  Callback<> OnBreakingsControllerHideComplete;
  /// Its anchors bound the floor where things rest; the lowest is the floor.
  Ref<BezierCurve> areaBorder;
  std::vector<Template<Level_05_BreakingsItem>> list_BreakingsPrefab;
  Ref<Level_05_BreakingsHand> script_Hand;
  Ref<Level_05_BreakingsStand> script_BreakingsStand;
  Rect areaBorderRect;

  /// Those that have landed and are not yet gone.
  const std::vector<Ref<Level_05_BreakingsItem>>& List_Breakings() const { return list_Breakings; }

  void AddBreakingToScene();
  /// Just above the top of the view.
  Vec3 GetHidePos(Level_05_BreakingsItem& item) const;
  /// On the floor, at least 300 units across from where it comes down.
  Vec3 GetShowPos(Level_05_BreakingsItem& item) const;
  void Hide(Level_05_BreakingsItem* item);
  /// Takes away what is still there at the end of the drive.
  void HideForcibly();
  /// A door was opened: nothing can be repaired any more.
  void RemoveRepearsFromTouches();

  void OnStart() override;

 private:
  void ShowToCenter(Level_05_BreakingsItem& item);
  void OnItemShowToCenterComplete(Level_05_BreakingsItem& item);
  void Show(Level_05_BreakingsItem& item);
  void OnItemShowComplete(Level_05_BreakingsItem& item);
  void OnBreakingsItemRepearingComplete(Level_05_BreakingsItem& item);
  void OnBreakingsHandCatchComplete();
  void OnItemHideStart();
  void OnItemHideComplete(Level_05_BreakingsItem& item);
  void ReportAllGone();

  std::vector<Ref<Level_05_BreakingsItem>> list_Breakings;
};

}  // namespace orlo
