#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/input/buttons_main.h"

namespace orlo {

/// A button that puts itself into a top corner of the view when it is made.
class PopUp_Buttons : public ButtonsMain {
 public:
  /// `back` goes left and `info` right; `none` stays where it is.
  enum class POPUP_BUTTONS_TYPE { none, back, info };

  static void Describe(TypeBuilder<PopUp_Buttons>& type);

  Ref<SpriteRenderer> selfSprite;
  POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;

  void OnCreate() override;
};

}  // namespace orlo
