#include "framework/module.h"

#include "framework/input/buttons_main.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/touchable_object_controller.h"

namespace orlo {

void RegisterFramework() {
  Types::Add<ButtonsMain, GamesTouchableObject, objectSizeGetter, TouchableObjectController>();
}

}  // namespace orlo
