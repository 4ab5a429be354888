#pragma once

#include "framework/input/buttons_main.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {

/// The button that skips the story. It shows a waiting picture until all is loaded.
class Loading_Buttons : public ButtonsMain {
 public:
  static void Describe(TypeBuilder<Loading_Buttons>& type);

  Ref<SpriteRenderControllier> scriptSprite;

  void Show() { FadeTo(1); }
  void Hide() { FadeTo(0); }
  /// Takes on its real picture and starts to breathe.
  void SetSkipActive();

 private:
  void FadeTo(float target);
  Routine ChangeColor(float target);
};

}  // namespace orlo
