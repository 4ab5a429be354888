#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace orlo {

/// The light over the exit door: red, then one colour greener for each solved task.
class Level_08_DoorLED : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_DoorLED>& type);

  /// The order of `list_spriteLED`.
  enum class LED_STATUS { red = 0, yellow = 1, green = 2 };
  using actionDoorLED = Callback<>;

  actionDoorLED OnDoorLEDColorComplete;
  /// One a colour, in `LED_STATUS` order.
  std::vector<Ref<SpriteRenderer>> list_spriteLED;
  /// The two of the colour change under way.
  Ref<SpriteRenderer> spriteHide, spriteShow;
  /// The lit one.
  int num = 0;

  void SetLEDRed();
  /// Cross-fades to the next colour a second from now, over a second. Past the last colour the
  /// light stays, and the step completes all the same.
  void SetLEDNext();

 private:
  void OnColorStart();
  void OnColorUpdate(float val);
  void OnColorComplete();
};

/// A door that slides up to open and down to close.
class Level_08_Door : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_Door>& type);

  using actionDoor = Callback<>;

  actionDoor OnDoorOpenComplete, OnDoorCloseComplete;
  /// The exit door's; the entry door has none.
  Ref<Level_08_DoorLED> script_LED;
  /// Local y values, for all that the names say.
  float closePositionX = 0;
  float openPositionX = 0;

  /// An open door answers at once, whatever the delay.
  void Open(float delay);
  void Close();
  void SetOpenImmediately();
  void SetCloseImmediately();

 private:
  void SetLocalY(float y);
  void OnOpenComplete();
  void OnCloseComplete();
};

/// One of the row of triangles over the exit, unlit until shown.
class Level_08_Triangle : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_Triangle>& type);

  Ref<SpriteRenderer> spriteShow;

  void Show(float delay);

 private:
  void OnColorStart();
  void OnColorUpdate(float val);
};

/// Lights its triangles one after another.
class Level_08_TriangleController : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_TriangleController>& type);

  /// In the order they light.
  std::vector<Ref<Level_08_Triangle>> list_Triangles;

  void Show();
};

}  // namespace orlo
