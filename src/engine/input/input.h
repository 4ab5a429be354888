#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace orlo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger during one tick. Positions are screen pixels.
struct Touch {
  /// The lowest number that was free when it came down.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;
  /// 2 for the second tap of a double tap, and so on.
  int tapCount = 1;
  /// Made by the mouse's left button, not by a finger.
  bool isMouse = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A device's back key arrives as `Escape`.
enum class Key {
  None,
  Escape,
  Menu,
  Return,
  Space,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Shift,
  /// Letters that steer, beside the arrows.
  W,
  A,
  S,
  D,
  /// A developer scene's step key.
  G,
  MouseLeft,
  MouseRight,
  MouseMiddle,
};

/// One snapshot a tick, which any number of components may poll. The mouse's left button and a
/// finger stand in for each other: it makes a touch, marked as the mouse's, and finger 0 drives it.
class Input {
 public:
  /// The contact that the mouse's left button is reported as.
  static constexpr std::int64_t kMouseContact = -1;

  /// In the order in which they came down. A touch is listed a last time as it ends.
  static std::span<const Touch> Touches();
  /// The mouse's touch, from the tick its button goes down to the one it comes up in; else null.
  static const Touch* MouseTouch();
  /// Whether a finger, not the mouse, touches in this tick; one that ends still counts.
  static bool IsFingerDown();
  static Vec2 MousePosition();
  /// Wheel notches in this tick; up is positive.
  static float Scroll();
  /// UTF-8 text typed in this tick.
  static const std::string& TypedText();

  static bool IsHeld(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);

  // What the platform reports. Events show in the next tick; a finger or key changes once a tick,
  // so a tap shorter than a tick is spread over two. Those that make no sense are ignored.

  /// `contact` is the platform's own number for the finger.
  static void ReportTouch(std::int64_t contact, TouchPhase phase, Vec2 position);
  /// Lifts or cancels a finger where it is.
  static void ReportTouchEnd(std::int64_t contact, TouchPhase phase);
  static void ReportHover(Vec2 position);
  static void ReportKey(Key key, bool isDown);
  static void ReportScroll(float notches);
  static void ReportText(std::string_view text);
  /// Cancels every touch and releases every key.
  static void ReportAllReleased();

  /// For the engine's loop.
  static void TakeSnapshot();
};

}  // namespace orlo
