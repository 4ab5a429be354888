#pragma once

#include <optional>

#include "framework/input/watch_touchable_objects.h"
#include "levels/level03/garbage.h"
#include "levels/level03/garbage_physics.h"

namespace orlo {

/// A drifting piece of garbage, to be grabbed, thrown, or burst with a double tap. It goes back to
/// its pool when it drifts out on the left, explodes, or is taken by a slot.
class Level_03_GarbageItem : public Level_03_GarbageMain, public ContactListener {
 public:
  /// The most seconds between the two taps that burst it.
  static constexpr float BOOM_TOUCH_TIME = 0.5f;

  static void Describe(TypeBuilder<Level_03_GarbageItem>& type);

  /// It no longer waits beyond the right edge: it came into view, or went before it could.
  Callback<void(Level_03_GarbageItem&)> OnGarbageItemShow;
  Callback<void(Level_03_GarbageItem&)> OnGarbageItemHide;

  Ref<Level_03_GarbageItemPhysics> script_ItemPhysics;
  touchType selfTouchType = touchType::touchTestBy_none;

  /// Its row: y and z count.
  Vec3 StartPos;
  /// It was bounced off the display or the station, and stays in front of that until it is clear.
  bool IsDisplayOrStationIntersect = false;

  /// Enters its row at this x, a little above or below the line.
  void Show(float x);
  void Hide();
  /// Explodes at that depth, and then hides.
  void Boom(float zPos);
  /// 0.5 is the size at which it was drawn.
  void SetScale(float val);

  /// Stops in the hand and turns upright; or, tapped twice, explodes.
  void OnTouchDown();
  /// Flies on at that depth, thrown unless the velocity is zero.
  void OnTouchUp(Vec2 velocity, float zPos);

  /// Beyond the right edge, as the last of its row.
  bool IsWaiting() const { return isHide; }
  /// Neither held, nor on its way into a slot, nor exploding.
  bool IsDrifting() const;

  void OnUpdate() override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void SetGarbageImg(std::string_view prefix) override;

 private:
  bool IsBeyondRightEdge() const;
  void EndWaiting();
  void OnBoomComplete() { Hide(); }

  bool isHide = false;
  /// Of the last tap that did not burst it.
  std::optional<double> touchDownTime;
};

}  // namespace orlo
