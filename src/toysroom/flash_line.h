#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/routine.h"

namespace orlo {

/// One lamp of a row.
class ToysRoom_FlashLine_Flash : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_FlashLine_Flash>& type);

  Ref<SpriteRenderer> selfSprite;
  Color startColor, endColor;
  float speedOut = 0, delayOut = 0;

  void Init() { startColor = selfSprite->color; }
  void Show(Color _colorFrom, Color _colorTo, float _speedIn, float _speedOut, float _delayIn,
            float _delayOut);
  /// A colour change takes a second, whatever the positive `_speed`.
  void SetColot(Color _color, float _speed, float _delay, const std::string& oncomplete);
  void OnShowInComplete();
  void OnColorUpdate(Color color) { selfSprite->color = color; }
  Routine OnColorUpdateDelay(Color color);
};

/// The timing and colours of a blinking mode.
struct ToysRoom_FlashLine_Controller_ModeStruct {
  enum class MODE_TYPE { idle = 0, win = 1 };

  static void Describe(TypeBuilder<ToysRoom_FlashLine_Controller_ModeStruct>& type);

  std::string name;
  MODE_TYPE modeType = MODE_TYPE::idle;
  Color colorFrom, colorTo;
  float delayBetween = 0.1f;
  float speedIn = -1;
  float speedOut = 0.5f;
  float delayIn = 0;
  float delayOut = 0;
};

/// A row of lamps that blink in two alternating groups, like a chaser, from its creation on.
class ToysRoom_FlashLine_Controller : public Component {
 public:
  using MODE_TYPE = ToysRoom_FlashLine_Controller_ModeStruct::MODE_TYPE;

  static void Describe(TypeBuilder<ToysRoom_FlashLine_Controller>& type);

  std::vector<ToysRoom_FlashLine_Controller_ModeStruct> list_ModeStruct;

  const std::vector<Ref<ToysRoom_FlashLine_Flash>>& List_Flash();
  void PlayFlashLine(MODE_TYPE modeType);
  void StopFlash() { StopRoutines("OnFlashLineIdle"); }
  /// Null when there is none.
  const ToysRoom_FlashLine_Controller_ModeStruct* GetModeStruct(MODE_TYPE modeType) const;
  Routine OnFlashLineIdle();

  /// Refuses a row without an `idle` record.
  void OnCreate() override;
  void OnStart() override { PlayFlashLine(MODE_TYPE::idle); }

 private:
  std::vector<Ref<ToysRoom_FlashLine_Flash>> list_Flash;
  bool isCollected = false;
};

}  // namespace orlo
