#pragma once

#include <vector>

#include "framework/input/games_touchable_object.h"

namespace orlo {

/// The farmhouse. One or two of its windows are lit, in turns; a tap lights them all for a moment.
class Level_01_House : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_01_House>& type);

  int GetLightWndCount() const;

  void OnStart() override;
  void OnTouchDown(WatchTouchableObjects& watchObj) override;

 private:
  /// Switches one window on or off.
  void OnLight();
  void StartLightTimer();
  void StopLightTimer() { CancelCalls("OnLight"); }

  bool IsAllLit() const { return GetLightWndCount() == std::ssize(list_WindowsLight); }
  void SetLightAll(bool flag);
  /// Nothing for -1.
  void SetLight(int wndId, bool flag);
  /// A window that is lit, or one that is dark; -1 if there is none.
  int GetRndWnd(bool isLight) const;

  /// Each is active while its window is lit.
  std::vector<Ref<Node>> list_WindowsLight;
  /// The least and the most seconds for which one window stays lit alone.
  Vec2 lightChangeTimeRnd{4, 8};
};

}  // namespace orlo
