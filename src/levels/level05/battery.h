#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

class SpriteRenderControllier;

/// One charge of the battery. The last one blinks three times before it goes.
class Level_05_BattareySegment : public Component {
 public:
  enum class SEGMENT_TYPE { green, yellow, red, blink, hide };

  static void Describe(TypeBuilder<Level_05_BattareySegment>& type);

  Callback<> OnBattareySegmentHideComplete;
  Ref<SpriteRenderer> selfSprite;
  int blinkCount = 0;
  Color blinkColor{1, 0, 0, 1};

  SEGMENT_TYPE SegmentType() const { return segmentType; }
  /// Colours it; `blink` also starts the blink.
  void SetSegmentType(SEGMENT_TYPE type);
  Color GetColorByType(SEGMENT_TYPE type);

  void StartBlink();

 private:
  void BlinkHide();
  void BlinkShow();
  void OnColorUpdate(float val);
  void OnFadeUpdate(Color color);

  SEGMENT_TYPE segmentType = SEGMENT_TYPE::green;
};

/// The charge of the drive. Every repair uses a segment, and so does every 20 s that a broken thing
/// waits without one. After the last, the drive ends.
class Level_05_Battarey : public Component {
 public:
  static void Describe(TypeBuilder<Level_05_Battarey>& type);

  Callback<> OnBattareyDischargeFull;
  Callback<> OnBattareyHideComplete;
  /// The body; its height places the battery.
  Ref<SpriteRenderControllier> script_SpriteRender;
  /// The segments left, the next to go first.
  std::vector<Ref<Level_05_BattareySegment>> list_BattareySegment;
  float idleTimeOut = 20;

  /// Slides into the top of the view with every segment of the scene.
  void Show();
  void InitSegment();
  void SetSegmentsColor();
  int GetSegmentCount() const { return static_cast<int>(list_BattareySegment.size()); }
  void DecreaseBattarey();
  void DecreaseBattareyAll() { list_BattareySegment.clear(); }
  void Hide(float time);

  void StartIdleTimer();
  void RestartIdleTimer() { StartIdleTimer(); }
  void StopIdleTimer();

  void OnStart() override;

 private:
  void OnIdleTimer() { DecreaseBattarey(); }
  void OnHideComplete();
  void OnBattareySegmentHideComplete();
};

}  // namespace orlo
