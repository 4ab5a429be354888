#pragma once

#include "engine/animation/tween_setup.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

/// The light in which a station shows the object to assemble. It is off at the start.
class Puzzle_HologramController : public Component {
 public:
  static void Describe(TypeBuilder<Puzzle_HologramController>& type);

  Ref<SpriteRenderer> spriteHologramLight;

  /// Comes up with a hum, then breathes until it is hidden.
  void Show(float time);
  void Hide(float time);

  void OnStart() override { OnColorUpdate(0); }

 private:
  /// Fades from the present level, in place of any other fade.
  void SetColor(float time, float to, Ease ease, LoopType loop = LoopType::None,
                Callback<> onComplete = {});
  void OnShowComplete() { Pulse(); }
  void Pulse();
  void OnColorUpdate(float val) { spriteHologramLight->color = kWhite * val; }
};

}  // namespace orlo
