/*
 * Queues what the platform reports and turns it into one steady snapshot per tick. The `Report`
 * functions fill the queues; `TakeSnapshot` applies what fits, and an event that would change a
 * finger or key twice in one tick stays queued for the next. The polling functions read the
 * snapshot. Everything lives in one `State`, where `touches` and `contacts` must keep matching
 * indices.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/run_long.h"
#include "engine/platform/screen.h"

namespace orlo {
namespace {

constexpr double kRepeatTapSeconds = 0.35;
constexpr float kRepeatTapReach = 0.06f;  // Of the screen's height.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::MouseMiddle) + 1;

struct TouchEvent {
  std::int64_t contact;
  TouchPhase phase;
  std::optional<Vec2> position;
};

struct KeyEvent {
  Key key;
  bool isDown;
};

struct State {
  std::vector<TouchEvent> touchEvents;
  std::vector<KeyEvent> keyEvents;
  std::optional<Vec2> nextHover;
  float nextScroll = 0;
  std::string nextText;

  std::vector<Touch> touches;
  std::vector<std::int64_t> contacts;  // Of `touches`.
  std::bitset<kKeyCount> held, heldBefore;
  Vec2 mouse;
  float scroll = 0;
  std::string text;

  Touch lastPress;
  // Far enough back that a press at time 0 is no repeat: 0 + 0.35 is not below 0.35.
  double lastPressTime = -kRepeatTapSeconds;
};

RunLong<State> state;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

void AgeTouches() {
  // Goes backwards so that erasing a touch does not shift those still to be visited.
  for (auto i = std::ssize(state->touches); i-- > 0;) {
    Touch& touch = state->touches[i];
    if (touch.IsOver()) {
      state->touches.erase(state->touches.begin() + i);
      state->contacts.erase(state->contacts.begin() + i);
    } else {
      // `Stationary` also tells `Apply` that this finger has not changed yet in this tick.
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
  }
}

void BeginTouch(std::int64_t contact, Vec2 position) {
  // An id stays taken while its touch is listed, even in its last tick: if finger 0 lifts as
  // another lands, the new one gets 1.
  Touch touch{.position = position, .isMouse = contact == Input::kMouseContact};
  while (std::ranges::count(state->touches, touch.fingerId, &Touch::fingerId)) ++touch.fingerId;
  // Measured from the previous press, not the first, so presses on one spot at 0.0, 0.3 and 0.6
  // seconds count 1, 2 and 3. On a screen 720 pixels high the reach is 43.2 pixels.
  if (Clock::Unscaled() - state->lastPressTime < kRepeatTapSeconds &&
      glm::distance(position, state->lastPress.position) < kRepeatTapReach * Screen::Size().y) {
    touch.tapCount = state->lastPress.tapCount + 1;
  }
  state->lastPress = touch;
  state->lastPressTime = Clock::Unscaled();
  state->touches.push_back(touch);
  state->contacts.push_back(contact);
}

/// False when the finger has already changed in this tick, so that the event must wait.
bool Apply(const TouchEvent& event) {
  const auto contact = std::ranges::find(state->contacts, event.contact);
  if (contact == state->contacts.end()) {
    // A contact that is not down can only begin; its other events are dropped. The position is set
    // here because `ReportTouchEnd` refuses `Began`.
    if (event.phase == TouchPhase::Began) BeginTouch(event.contact, *event.position);
    return true;
  }
  Touch& touch = state->touches[contact - state->contacts.begin()];
  // Moves in one tick merge: from x 10 to 13 and then to 18 gives a delta of 8. Other second
  // changes wait.
  const bool movesOn = touch.phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
  if (touch.phase != TouchPhase::Stationary && !movesOn) return false;

  const Vec2 position = event.position.value_or(touch.position);
  const bool isIdle = event.phase == TouchPhase::Moved && position == touch.position;
  // A second `Began` for a finger that is down is dropped, and a move to the same place leaves it
  // `Stationary`.
  if (event.phase == TouchPhase::Began || isIdle) return true;
  touch.phase = event.phase;
  touch.delta += position - touch.position;
  touch.position = position;
  return true;
}

void ApplyTouchEvents() {
  std::vector<TouchEvent> waiting;
  for (const TouchEvent& event : state->touchEvents) {
    // Once one event of a contact waits, its later ones wait too. Otherwise, after a move, a
    // queued end and a new press, the next move would be merged into the old touch.
    if (std::ranges::count(waiting, event.contact, &TouchEvent::contact) || !Apply(event)) {
      waiting.push_back(event);
    }
  }
  state->touchEvents = std::move(waiting);
}

void ApplyKeyEvents() {
  std::vector<KeyEvent> waiting;
  for (const KeyEvent& event : state->keyEvents) {
    // A difference means that the key has changed in this tick. For down and up in one tick, down
    // applies now and up waits, so the key is held for one full tick.
    if (state->held[Bit(event.key)] != state->heldBefore[Bit(event.key)]) {
      waiting.push_back(event);
    } else {
      state->held[Bit(event.key)] = event.isDown;
    }
  }
  state->keyEvents = std::move(waiting);
}

}  // namespace

std::span<const Touch> Input::Touches() { return state->touches; }

const Touch* Input::MouseTouch() {
  const auto mouse = std::ranges::find(state->touches, true, &Touch::isMouse);
  return mouse == state->touches.end() ? nullptr : &*mouse;
}

bool Input::IsFingerDown() {
  return std::ranges::any_of(state->touches, [](const Touch& touch) { return !touch.isMouse; });
}
Vec2 Input::MousePosition() { return state->mouse; }
float Input::Scroll() { return state->scroll; }
const std::string& Input::TypedText() { return state->text; }

bool Input::IsHeld(Key key) { return state->held[Bit(key)]; }
bool Input::WentDown(Key key) { return IsHeld(key) && !state->heldBefore[Bit(key)]; }
bool Input::WentUp(Key key) { return !IsHeld(key) && state->heldBefore[Bit(key)]; }

void Input::ReportTouch(std::int64_t contact, TouchPhase phase, Vec2 position) {
  state->touchEvents.push_back({contact, phase, position});
}

void Input::ReportTouchEnd(std::int64_t contact, TouchPhase phase) {
  if (phase != TouchPhase::Began) state->touchEvents.push_back({contact, phase, std::nullopt});
}

void Input::ReportHover(Vec2 position) { state->nextHover = position; }
void Input::ReportKey(Key key, bool isDown) { state->keyEvents.push_back({key, isDown}); }
void Input::ReportScroll(float notches) { state->nextScroll += notches; }
void Input::ReportText(std::string_view text) { state->nextText += text; }

void Input::ReportAllReleased() {
  // Queued events go first, so presses not yet shown never start and nothing delays the
  // cancellations.
  state->touchEvents.clear();
  for (const std::int64_t contact : state->contacts) ReportTouchEnd(contact, TouchPhase::Cancelled);
  for (std::size_t key = 0; key < Bit(Key::MouseLeft); ++key)
    ReportKey(static_cast<Key>(key), false);
}

void Input::TakeSnapshot() {
  // Must come before any key changes, since `WentDown` and `WentUp` compare the two sets.
  state->heldBefore = state->held;
  state->scroll = std::exchange(state->nextScroll, 0);
  state->text = std::exchange(state->nextText, {});
  state->mouse = std::exchange(state->nextHover, std::nullopt).value_or(state->mouse);
  ApplyKeyEvents();
  // Ageing comes before new events, so each touch shows its final phase for one tick and is then
  // removed.
  AgeTouches();
  ApplyTouchEvents();

  const auto first = std::ranges::find(state->touches, 0, &Touch::fingerId);
  const bool hasFirst = first != state->touches.end();
  // Follows finger 0 alone and overrides any key event for the left button. As an ended touch is
  // still listed, `WentUp` is true in the same tick that shows the end.
  state->held[Bit(Key::MouseLeft)] = hasFirst && !first->IsOver();
  if (hasFirst) state->mouse = first->position;
}

}  // namespace orlo
