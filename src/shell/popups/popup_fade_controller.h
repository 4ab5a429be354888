#pragma once

#include "engine/render/sprite_renderer.h"

namespace orlo {

/// The plane that darkens a scene behind its pop-ups. It fades also while the game is paused.
class PopUp_FadeController : public Component {
 public:
  static void Describe(TypeBuilder<PopUp_FadeController>& type);

  /// The scene's one.
  static inline Ref<PopUp_FadeController> instance;

  /// The scene gives it its colour, size, y and z; it must cover the view.
  Ref<SpriteRenderer> _fadeSR;
  float timeToFullBlack = 0.5f;
  /// The alpha when dark, out of 255.
  int maxFadeInValue = 200;
  /// What `FadeIn` was last given. The plane keeps its own z.
  float depth = 0;

  /// Each fades from the alpha shown, and takes over from a fade still under way.
  void FadeIn(float behindDepth);
  void FadeOut();

  void OnCreate() override;

 private:
  void Fade(float to);
  void OnFadeUpdate(float value);
};

}  // namespace orlo
