#include "framework/module.h"

#include "framework/extras/debug_circle_range.h"
#include "framework/input/buttons_main.h"
#include "framework/input/global_press_controller.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/touchable_object_controller.h"
#include "framework/input/ui_scroll_bar_controller.h"
#include "framework/input/ui_scroll_controller.h"
#include "framework/input/vesk_ui_camera.h"

namespace orlo {

void RegisterFramework() {
  Types::Add<ButtonsMain, GamesTouchableObject, objectSizeGetter, TouchableObjectController>();
  Types::Add<UIScrollBarController, UIScrollBarSlider, UIScrollController, UIScrollItem,
             UIScrollView>();
  Types::Add<GlobalPressController, VeskUICamera>();
  Types::Add<DebugCircleRange>();
}

}  // namespace orlo
