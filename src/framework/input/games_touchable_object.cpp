/*
 * Describes the touch type and the move flag of touchable objects under their field names.
 */
#include "framework/input/games_touchable_object.h"

#include "engine/scene/describe.h"

namespace orlo {

void GamesTouchableObject::Describe(TypeBuilder<GamesTouchableObject>& type) {
  type.Field("selfTouchType", &GamesTouchableObject::selfTouchType)
      .Field("isMove", &GamesTouchableObject::isMove);
}

}  // namespace orlo
