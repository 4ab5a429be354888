#pragma once

#include "framework/input/touchable_object_controller.h"

namespace orlo {

class BoyController;

/// The base of every scene's root controller. It hands each event of the scene's touch controller
/// to the touchable objects concerned, starts the hero, and listens for the back key.
class GamesMainTouchableController : public Component {
 public:
  static void Describe(TypeBuilder<GamesMainTouchableController>& type);

  /// The root of the scene in play, unless that root replaces `OnCreate`.
  static inline Ref<GamesMainTouchableController> instance;
  /// The touch controller of the scene in play.
  static TouchableObjectController& SceneTouches() {
    return *instance->script_TouchableObjectController;
  }

  Ref<TouchableObjectController> script_TouchableObjectController;
  /// Empty in a scene without the hero.
  Ref<BoyController> script_BoyController;

  // The touch controller's events. An override calls its base to let the objects hear of them.

  virtual void OnTouchSimpleDownUpdate(Vec3 pos);
  virtual void OnMoveObjectStay();
  virtual void OnMoveObject() {}
  virtual Vec3 OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj);
  virtual void OnTouchDown();
  virtual void OnTouchUp();
  virtual void OnTouchUpOutside();

  /// The device's back key; also while a pop-up is open.
  virtual void OnEscapeClick() {}
  /// The settings have changed the language; what shows words must show them anew.
  virtual void OnLanguageChange() {}

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;

 protected:
  /// True during the scene's opening fade, when its buttons do nothing yet.
  static bool IsSceneFadingIn();
};

}  // namespace orlo
