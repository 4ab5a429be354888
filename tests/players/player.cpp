/*
 * Plays a scene by touches until it is won, gone or out of time. Solve makes a Player and calls
 * TakeTurn without end; a turn closes a pop-up or lets the first registered mover that knows the
 * scene act. The gestures run the stage's time and call StopIfOver, whose PlayIsOver exception
 * unwinds through the mover back to Solve. Movers come from PlayerOf objects, which register
 * themselves when constructed.
 */
#include "players/player.h"

#include "engine/render/camera.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

// A child's pace.
constexpr float kHoldSeconds = 0.1f;
constexpr float kBreathSeconds = 0.5f;
// Passes after a turn even if the mover did nothing, so the clock still reaches the deadline.
constexpr float kLookSeconds = 0.1f;
constexpr float kUnitsPerSecond = 700;

/// A drop that would miss by more is corrected.
constexpr float kNearEnough = 2;
// Beyond the first glide, so a drag makes four at most.
constexpr int kMostCorrections = 3;
/// `PointOn` tries this many points to each side of the middle.
constexpr int kProbesPerSide = 6;
constexpr float kEdgeMargin = 4;

/// Thrown through a level's player to end its move.
struct PlayIsOver {};

/// Where a finger can be.
Rect Reach() {
  const Rect view = Camera::Main()->View();
  return Rect::Around(view.Center(), view.Size() - 2 * kEdgeMargin);
}

// Clamps in world units before converting, so a target off the screen becomes the nearest point
// within reach.
Vec2 ToFinger(Vec2 worldPoint) {
  return Stage::ToView({glm::clamp(worldPoint, Reach().Min(), Reach().Max()), 0});
}

}  // namespace

bool Player::Solve(Stage& stage, float mostSeconds) {
  Player child(stage, mostSeconds);
  try {
    // Comes first, so a level already won ends the play before any input is sent.
    child.StopIfOver();
    Input::ReportAllReleased();
    while (!Input::Touches().empty()) child.Pause(Clock::kTick);
    while (true) child.TakeTurn();
  } catch (const PlayIsOver&) {
    // The exception does not say why play ended, so the state is asked again: a level that is
    // gone, or was never met, gives false.
    return child.level_ && child.IsDone();
  }
}

// Counts whole stretches, not time used: 10 seconds in stretches of 4 allow three, up to 12
// seconds of play.
bool Player::SolveLooking(Stage& stage, const std::function<void()>& look, float mostSeconds,
                          float stretch) {
  look();
  bool isWon = false;
  for (float played = 0; !isWon && played < mostSeconds; played += stretch) {
    isWon = Solve(stage, stretch);
    look();
  }
  return isWon;
}

WatchList Player::Touchables() {
  WatchList touchables;
  for (TouchableObjectController* touch : World::FindAll<TouchableObjectController>()) {
    if (!touch->IsRunning() || touch->IsWait()) continue;
    for (const WatchRecord& record : touch->List_objects()) {
      if (record->HitArea() && !touch->IsUnprocessed(*record)) touchables.push_back(record);
    }
  }
  return touchables;
}

std::optional<Vec2> Player::PointOn(const Node& object) {
  WatchList touchables = Touchables();
  // Smaller z is in front, so the first record that contains a point is the one a touch there
  // hits.
  std::ranges::stable_sort(touchables, {},
                           [](const WatchRecord& each) { return each->SelfObj->Position().z; });
  const auto own = std::ranges::find_if(
      touchables, [&](const WatchRecord& each) { return each->SelfObj.get() == &object; });
  if (own == touchables.end()) return std::nullopt;

  const Rect area = *(*own)->HitArea();
  std::optional<Vec2> best;
  for (int row = -kProbesPerSide; row <= kProbesPerSide; ++row) {
    for (int column = -kProbesPerSide; column <= kProbesPerSide; ++column) {
      // Probes stand a thirteenth of the size apart and stay off the edges: a width of 130 gives
      // offsets from -60 to 60 in tens.
      const Vec2 point =
          area.Center() + area.Size() * Vec2(column, row) / (2.0f * kProbesPerSide + 1);
      if (best && glm::distance(*best, area.Center()) <= glm::distance(point, area.Center()))
        continue;
      const auto isHit = [&](const WatchRecord& each) { return each->Contains(point); };
      if (Reach().Contains(point) && std::ranges::find_if(touchables, isHit) == own) best = point;
    }
  }
  return best;
}

void Player::Tap(Vec2 at) {
  Press(at);
  Lift();
}

bool Player::Tap(const Node& object) {
  const std::optional<Vec2> point = PointOn(object);
  if (point) Tap(*point);
  return point.has_value();
}

void Player::Drag(Vec2 from, Vec2 to) {
  Press(from);
  Glide(to);
  Lift();
}

bool Player::Drag(Node& object, Vec2 to) {
  std::optional<Vec2> grip = PointOn(object);
  if (!grip) return false;
  // A gliding finger runs the game, which may destroy the object; this reference then turns null
  // and ends the loop.
  const Ref<Node> held = object;
  Press(*grip);
  for (int attempt = 0; attempt <= kMostCorrections && held; ++attempt) {
    // Moving the finger by the miss keeps the grip's offset. An object at x 100 held at 110 and
    // bound for 300 sends the finger to 310; if it then stands at 290, the finger goes on to 320.
    const Vec2 miss = to - Vec2(held->Position());
    if (glm::length(miss) < kNearEnough) break;
    Glide(*grip += miss);
  }
  Lift();
  return true;
}

void Player::Press(Vec2 at) {
  stage_.Down(finger_ = ToFinger(at));
  // Set before the check, so that running out of time cannot end the play with the finger down.
  isPressed_ = true;
  StopIfOver();
}

void Player::Glide(Vec2 to) {
  const Vec2 start = finger_;
  const Vec2 end = ToFinger(to);
  // In view units: 350 take half a second's worth of steps. With no distance there are no steps,
  // and so no division by zero.
  const int steps = std::ceil(glm::distance(start, end) / (kUnitsPerSecond * Clock::kTick));
  for (int step = 1; step <= steps; ++step) {
    stage_.Move(finger_ = Lerp(start, end, 1.0f * step / steps));
    StopIfOver();
  }
  Pause(Clock::kTick);  // A dragged body follows a step later.
}

void Player::Lift() {
  Pause(kHoldSeconds);
  stage_.Up();
  isPressed_ = false;
  StopIfOver();
  Pause(kBreathSeconds);
}

// Rounds to whole ticks; under half a tick passes no time.
void Player::Pause(float seconds) {
  for (long ticks = std::lround(seconds / Clock::kTick); ticks > 0; --ticks) {
    stage_.Tick();
    StopIfOver();
  }
}

std::vector<Player::Mover>& Player::Movers() {
  // Built on first use, because PlayerOf constants in other source files register before main, in
  // an order the language does not fix between files.
  static std::vector<Mover> movers;
  return movers;
}

Player::Player(Stage& stage, float mostSeconds)
    : stage_(stage), lastTick_(Clock::TickCount() + std::lround(mostSeconds / Clock::kTick)) {}

GamesMainTouchableController* Player::FindPlayed() {
  if (GamesMainClass* level = World::Find<GamesMainClass>()) return level;
  for (GamesMainTouchableController* root : World::FindAll<GamesMainTouchableController>()) {
    for (const Mover& mover : Movers()) {
      // Tests whether there is an answer, not what it is: a scene not yet done is still one to
      // play.
      if (mover.isDone && mover.isDone(*root)) return root;
    }
  }
  return nullptr;
}

// Needs a live `level_`; callers check it first.
bool Player::IsDone() {
  if (auto* level = dynamic_cast<GamesMainClass*>(level_.get())) return level->IsWon();
  for (const Mover& mover : Movers()) {
    if (!mover.isDone) continue;
    if (const std::optional<bool> isDone = mover.isDone(*level_)) return *isDone;
  }
  return false;
}

void Player::TakeTurn() {
  const bool isLevel = dynamic_cast<GamesMainClass*>(level_.get());
  // A scene of its own is excepted, as its mover handles pop-ups.
  if (*PopUp_Controller::isPopUpOpen && (isLevel || !level_)) return ClosePopUp();
  if (level_) {
    const auto move = [this](const Mover& mover) { return mover.move(*this, *level_); };
    // Stops at the first mover that accepts the root, even if it made no move. Solve does not
    // catch this error, so it reaches the test.
    if (std::ranges::none_of(Movers(), move)) throw std::logic_error("this level has no player");
  }
  Pause(kLookSeconds);
}

// The back key would close it too, but would also leave the level.
void Player::ClosePopUp() { Tap(Reach().Min()); }

void Player::StopIfOver() {
  if (!level_) {
    // Tells a level that has gone from one not yet found, for which play keeps waiting.
    if (hasMetLevel_) throw PlayIsOver();
    level_ = FindPlayed();
    hasMetLevel_ = static_cast<bool>(level_);
  }
  if (level_ && IsDone()) throw PlayIsOver();
  if (Clock::TickCount() >= lastTick_ && !isPressed_) throw PlayIsOver();
}

}  // namespace orlo
