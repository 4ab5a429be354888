/*
 * Drives a Stage with random touches, keys and focus changes, all drawn from one generator. Mash
 * repeats Gesture, which picks one kind of gesture and builds it from Down, Move, Up and Cancel.
 * Those four keep a record of which fingers are down, drop a call that does not fit it, and count
 * what they send. A finger may stay down from one gesture to the next, so LiftAll must run before
 * anything that expects free fingers.
 */
#include "players/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "players/player.h"

namespace orlo {
namespace {

/// A gap between the screen's edge and where a finger lands, in view units.
constexpr float kEdgeMargin = 2;
/// The longest a small child leaves the screen alone between two gestures.
constexpr float kLongestIdle = 3;
/// How far a resting palm creeps in one gesture.
constexpr float kPalmCreep = 12;

// In view units, read from the camera at each call. The margin comes off both sides, so a view
// 1000 wide leaves 996.
Rect ViewRect() {
  const Rect world = Camera::Main()->View();
  const Rect view = Rect::Between(Stage::ToView({world.Min(), 0}), Stage::ToView({world.Max(), 0}));
  return Rect::Around(view.Center(), view.Size() - 2 * kEdgeMargin);
}

// The record must have a hit area, as it is dereferenced unchecked; those from Player::Touchables
// do.
Rect InView(const WatchRecord& record) {
  const Rect world = *record->HitArea();
  return Rect::Between(Stage::ToView({world.Min(), 0}), Stage::ToView({world.Max(), 0}));
}

/// Where the thing of that name answers a touch, if it listens now.
std::optional<Rect> AreaOf(std::string_view name) {
  for (const WatchRecord& record : Player::Touchables()) {
    if (record->SelfObj->name == name) return InView(record);
  }
  return std::nullopt;
}

}  // namespace

Monkey::Monkey(Stage& stage, const Options& options)
    : stage_(stage), options_(options), paw_(options.seed) {}

// At least one seed when the variable is set, since atoi gives 0 for text that is no number. Asked
// for 3 from 5, it returns 5, 6 and 7.
std::vector<std::uint64_t> Monkey::Seeds(int byDefault) {
  const char* asked = std::getenv("ORLO_MONKEY_SEEDS");
  std::vector<std::uint64_t> seeds(asked ? std::max(1, std::atoi(asked)) : byDefault);
  const char* first = std::getenv("ORLO_MONKEY_FIRST_SEED");
  std::iota(seeds.begin(), seeds.end(), first ? std::atoi(first) : 1);
  return seeds;
}

long Monkey::EventsPerSeed(long byDefault) {
  const char* asked = std::getenv("ORLO_MONKEY_EVENTS");
  return asked ? std::max(1, std::atoi(asked)) : byDefault;
}

// Counts from what was sent before, so a second call sends as many again. Gestures are never cut
// short, so the total may run past the goal; one that only waits adds nothing and the loop goes
// on.
void Monkey::Mash(long events) {
  for (const long until = sent_ + events; sent_ < until;) Gesture();
}

// The tick comes last, so the game has run once with the fingers up and the focus back before the
// caller goes on.
void Monkey::LiftAll() {
  for (int finger = 0; finger < kFingers; ++finger) Up(finger);
  stage_.SetFocus(true);
  stage_.Tick();
}

void Monkey::Gesture() {
  // Fingers 0 to 2 make the gestures; 3 and 4 are left to the palm.
  const int finger = paw_.Index(kFirstPalmFinger);
  // Of sixteen lots, four tap, three drag, two fling, and each other kind has one.
  switch (paw_.Index(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return Tap(Somewhere(), finger);
    case 4:
    case 5:
    case 6:
      return Stroke(Somewhere(), Somewhere(), paw_.Range(0.2f, 1.5f), finger);
    case 7:
    case 8:  // A fling: far and fast.
      return Stroke(Somewhere(), AnywhereInView(), paw_.Range(0.03f, 0.15f), finger);
    case 9:  // A finger that lands or lifts on its own, while others may be down.
      return isDown_[finger] ? Up(finger) : Down(Somewhere(), finger);
    case 10:
      return Cancel(paw_.Index(kFingers));
    case 11:
      return isDown_[kFirstPalmFinger] ? LiftThePalm() : RestThePalm();
    case 12:
      stage_.SetFocus(false);
      ++sent_;
      Wait(paw_.Range(0, 1));
      stage_.SetFocus(true);
      ++sent_;
      return;
    case 13:
      return OpenAndShutTheTutorial();
    case 14:
      if (!options_.sparesTheWayOut) {
        stage_.Press(paw_.Index(4) == 0 ? Key::Menu : Key::Escape);
        ++sent_;
      }
      return Wait(paw_.Range(0, 0.5f));
    default:
      return Wait(paw_.Range(0, kLongestIdle));
  }
}

// If the finger is already down, the landing is dropped and this merely lifts it from where it
// was.
void Monkey::Tap(Vec2 at, int finger) {
  Down(at, finger);
  Wait(paw_.Range(0, 0.2f));
  Up(finger);
  Wait(paw_.Range(0, 0.3f));
}

void Monkey::Stroke(Vec2 from, Vec2 to, float seconds, int finger) {
  Down(from, finger);
  // At least one move, however short the time; the last step is exactly `to`.
  const int steps = std::max(1, static_cast<int>(seconds / Clock::kTick));
  for (int step = 1; step <= steps; ++step) {
    Move(Lerp(from, to, 1.0f * step / steps), finger);
  }
  if (paw_.Index(10) == 0) return Cancel(finger);
  Up(finger);
}

void Monkey::OpenAndShutTheTutorial() {
  // Without a listening button there is no tap here, but the wait and the closing touch still
  // follow.
  if (const auto button = AreaOf("ButtonTutorial")) Tap(button->Center(), 0);
  Wait(paw_.Range(0, 4));
  // Shut it by a touch beside its panel, or by the back key where that is allowed.
  if (!options_.sparesTheWayOut && paw_.Index(2) == 0) {
    stage_.Press(Key::Escape);
    ++sent_;
  } else {
    Tap(ViewRect().Min(), 0);
  }
}

void Monkey::RestThePalm() {
  const Rect view = ViewRect();
  const Vec2 heel{paw_.Range(view.Min().x, view.Max().x), view.Min().y + paw_.Range(0, 60)};
  for (int finger = kFirstPalmFinger; finger < kFingers; ++finger) {
    Down(heel + Vec2(40 * (finger - kFirstPalmFinger), 0), finger);
  }
}

// Each palm finger creeps one time in three and otherwise lifts, so the palm may leave in parts.
// If finger 3 has gone and 4 stays, the next palm gesture puts 3 down again and the landing of 4
// is dropped.
void Monkey::LiftThePalm() {
  for (int finger = kFirstPalmFinger; finger < kFingers; ++finger) {
    if (paw_.Index(3) == 0) {
      const Rect view = ViewRect();
      const Vec2 creep(paw_.Range(-kPalmCreep, kPalmCreep), paw_.Range(0, kPalmCreep));
      Move(glm::clamp(at_[finger] + creep, view.Min(), view.Max()), finger);
    } else {
      Up(finger);
    }
  }
}

void Monkey::Wait(float seconds) { stage_.Wait(seconds); }

void Monkey::Down(Vec2 at, int finger) {
  if (isDown_[finger]) return;
  isDown_[finger] = true;
  // Kept because LiftThePalm creeps from the last place.
  at_[finger] = at;
  stage_.Down(at, finger);
  ++sent_;
}

void Monkey::Move(Vec2 to, int finger) {
  if (!isDown_[finger]) return;
  at_[finger] = to;
  stage_.Move(to, finger);
  ++sent_;
}

void Monkey::Up(int finger) {
  if (!isDown_[finger]) return;
  isDown_[finger] = false;
  stage_.Up(finger);
  ++sent_;
}

void Monkey::Cancel(int finger) {
  if (!isDown_[finger]) return;
  isDown_[finger] = false;
  stage_.Cancel(finger);
  ++sent_;
}

Vec2 Monkey::Somewhere() {
  const WatchList touchables = Player::Touchables();
  if (!touchables.empty() && paw_.Index(2) == 0) {
    const Rect area = InView(touchables[paw_.Index(touchables.size())]);
    // Stays in the middle four fifths of the area: for x from 0 to 100, between 10 and 90.
    const Vec2 point =
        area.Center() + area.Size() * Vec2(paw_.Range(-0.4f, 0.4f), paw_.Range(-0.4f, 0.4f));
    // A finger lands on the screen: on the part of a thing that shows, and never beyond the edge.
    const Rect view = ViewRect();
    // Where area and view overlap, clamping cannot push the point off the thing: with an area from
    // -40 to 60 and a view from 2, -30 becomes 2.
    const Vec2 onScreen = glm::clamp(point, view.Min(), view.Max());
    if (area.Overlaps(view) && !IsOnTheWayOut(onScreen)) return onScreen;
  }
  return AnywhereInView();
}

// Draws again until the point misses the back button, so some of the view must lie outside that
// button.
Vec2 Monkey::AnywhereInView() {
  const Rect view = ViewRect();
  while (true) {
    const Vec2 point{paw_.Range(view.Min().x, view.Max().x),
                     paw_.Range(view.Min().y, view.Max().y)};
    if (!IsOnTheWayOut(point)) return point;
  }
}

bool Monkey::IsOnTheWayOut(Vec2 viewPoint) const {
  if (!options_.sparesTheWayOut) return false;
  // Looked up afresh for each point, since the button counts only while it listens.
  const auto back = AreaOf("ButtonBack");
  return back && back->Contains(viewPoint);
}

}  // namespace orlo
