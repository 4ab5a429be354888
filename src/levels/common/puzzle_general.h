#pragma once

#include <vector>

#include "levels/common/level_controller.h"
#include "levels/common/puzzle_object.h"

namespace orlo {

class Puzzle_ObjectShadow;
class UIScrollController;
class UIScrollItem;

/// The base of the assembly levels. Each round lays the parts of one object out on a strip along
/// the bottom of the view, and ends when the child has dragged them all onto the object's outline.
/// A part dropped on another's place is a mistake; dropped anywhere else, it just goes back.
///
/// Whatever is watched for touches and is not a `GamesTouchableObject` is taken for a part.
class Puzzle_General : public GamesMainClass {
 public:
  static void Describe(TypeBuilder<Puzzle_General>& type);

  /// The strip.
  Ref<UIScrollController> script_ScrollController;
  /// A visit plays one of these.
  std::vector<Template<Puzzle_ObjectContainer>> list_PrefabObjects;
  Template<Puzzle_ObjectShadow> prefab_PuzzleObjectShadow;

  Ref<Puzzle_ObjectContainer> objectContainerToCollect;
  /// This round's object.
  Ref<Puzzle_Object> objectToCollect;

  /// While the strip can scroll, a part only rises out of it; high enough, it comes free.
  Vec3 OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnStart() override;

 protected:
  /// The task is spoken when the strip comes instead.
  void OnRoundCompleteTutorialVoice() override {}
  void StartLevel() override;

  // Setting up a round, in order.

  /// Once a visit: makes `objectContainerToCollect`.
  virtual void GenerateRndObjectController();
  virtual void SetObjectToCollect();
  /// Builds the strip anew, with the parts of `objectToCollect` and their shadows.
  virtual void GenerateLevelParts();
  /// Sets the strip's rectangles.
  virtual void CreateScrollItem();
  /// Fills the strip in random order and sends it in. Until it has arrived, the parts ignore
  /// touches.
  void GenerateItemPart();
  /// Of a part, from the middle of its item's lower edge.
  virtual Vec2 GetScrollItemPosShift() { return {0, 10}; }
  virtual void MoveScrollToPosition(float fromY, float delay);
  virtual void GenerateItemPartPlayVoice() { OnTaskHelpRepeate(); }
  virtual void ObjectToCollectShowShadow(float delay, float time);
  void OnScrollStartPosStart() { OnScrollStartPosAudio(); }
  virtual void OnScrollStartPosAudio();
  virtual void OnScrollStartPosComplete() { SetScrollActive(); }
  /// Lets the strip scroll and its parts be touched.
  void SetScrollActive();
  virtual void SetScrollEnable(bool flag);

  // Playing it.

  virtual void OnItemTapAudio(Node& part);
  virtual void OnItemSetAudioTrue(Node& part);
  virtual void OnItemSetAudioFalse(Node& part);
  virtual void RemoveItemFromScroll(int itemDelIndex);
  /// The last part is in place; `OnBoyTrueComplete` follows.
  virtual void OnItemCollectComplete() {}
  /// Hides the outline, and ends the round with the praise.
  virtual void OnBoyTrueComplete();
  virtual void ObjectToCollectHideShadow(float time);

  /// For `CreateScrollItem`: the strip spans the view, with its lower edge at that height.
  void SetScrollRects(float bottom);

 private:
  void PutOnStrip(const ObjectPartContainer& part, UIScrollItem& item, Vec2 shift);
  void OnPartDropped(const WatchTouchableObjects& record);
  void OnRightDrop(Node& part, int itemIndex);
  void OnWrongDrop(Node& part);
};

}  // namespace orlo
