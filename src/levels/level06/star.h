#pragma once

#include <vector>

#include "engine/animation/tween_setup.h"
#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"

namespace orlo {

class SpriteRenderer;

/// The glow behind a chosen star, which swells and yellows while the star is chosen.
class Level_06_StarSelect : public Component {
 public:
  static void Describe(TypeBuilder<Level_06_StarSelect>& type);

  Ref<SpriteRenderer> selfSprite;

  /// Swells to 1.5 and back, endlessly, turning yellow.
  void StartSelect();
  /// Shrinks back to 1, turning white.
  void StopSelect();
  void Select(bool flag) { flag ? StartSelect() : StopSelect(); }
  /// Stops all that the glow was doing; `_speed` is in scale units a second.
  void TweenScale(float _scale_from, float _scale_to, float _speed, LoopType _loopType);
  void TweenColor(Color _color_from, Color _color_to, float time);

  void OnScaleUpdate(float val);
  void OnColorUpdate(Color val);

  void OnCreate() override;
};

/// A star of a constellation. It grows in when shown, and a touch on it tells its constellation.
class Level_06_Star : public GamesTouchableObject {
 public:
  using actionStarTouch = Callback<void(Level_06_Star&)>;

  static void Describe(TypeBuilder<Level_06_Star>& type);

  actionStarTouch OnStarShowComplete;
  actionStarTouch OnStarTouchDown;
  Ref<Level_06_StarSelect> script_StarSelect;
  /// Shown where the star is chosen; it must remove itself.
  Template<> prefab_RadarParticles;
  /// The stars it is joined to; a pair named from both sides is still one line.
  std::vector<Ref<Level_06_Star>> list_StarConnect;

  bool IsStarShow() const { return isStarShow; }
  bool IsStarSelected() const { return isStarSelected; }
  /// The glow follows; setting the present value changes nothing.
  void SetIsStarSelected(bool value);

  /// Grows from nothing after `delay`.
  void Show(float delay);
  /// Shrinks to nothing.
  void Hide();
  /// A radar ring where the star is, unless its last one is still there.
  void ShowRadar();

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnCreate() override;

  void OnShowStart();
  void OnShowComplete();
  void OnScaleUpdate(float val);

 private:
  bool isStarShow = false;
  bool isStarSelected = false;
  Ref<Node> curRadar;
};

}  // namespace orlo
