#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "levels/common/level_controller.h"
#include "support/stage.h"

namespace orlo {

/// A child who knows the answers: it may look at the game's state, but acts only by touches.
///
/// A level's player is one file here, with one function that looks at the level and makes the next
/// move, or none. It is called again and again and keeps no state, so it wins from wherever the
/// level was left:
///
///     void MakeMove(Player& child, Level_01_General& level) {
///       for (Level_01_Star* star : Player::Touchables<Level_01_Star>()) {
///         if (!star->HasNumber() && child.Tap(star->node())) return;
///       }
///     }
///     const PlayerOf<Level_01_General> kPlayer(&MakeMove);
///
/// Every gesture runs the game, so a pointer from before it may be stale after it. When the level
/// is won or gone the gesture does not return; when the time is up, it does not return once the
/// finger is lifted, so that no drag is left held for the next play to drop where it stands.
/// Positions are in the world.
class Player {
 public:
  /// Plays until the scene's level is won, and answers whether it was within that time. It first
  /// lifts stray fingers, and it closes any pop-up. In a scene without a level it waits for one,
  /// or plays a scene of its own that has a player, such as the toys room, until that is done.
  static bool Solve(Stage& stage, float mostSeconds);
  /// As `Solve`, `stretch` seconds at a time, calling `look()` before the first and after each, so
  /// that a test can watch every phase of the play.
  static bool SolveLooking(Stage& stage, const std::function<void()>& look, float mostSeconds,
                           float stretch);

  /// What a touch could hit now: watched, active, and by a controller that listens.
  static WatchList Touchables();
  /// The handlers of those that are a `T`.
  template <class T>
  static std::vector<T*> Touchables() {
    std::vector<T*> found;
    for (const WatchRecord& record : Touchables()) {
      if (T* handler = record->SelfComponent.As<T>()) found.push_back(handler);
    }
    return found;
  }
  /// A point in view, near its middle, at which a touch hits this object and nothing in front of
  /// it.
  static std::optional<Vec2> PointOn(const Node& object);

  // Whole gestures, with a breath after each. Those that take an object answer false, and take no
  // time, if it has no `PointOn`.

  void Tap(Vec2 at);
  bool Tap(const Node& object);
  void Drag(Vec2 from, Vec2 to);
  /// Drops it with its own position at `to`, wherever it was gripped and however it was lifted.
  bool Drag(Node& object, Vec2 to);

  // Their pieces, for a level that needs a gesture of its own.

  void Press(Vec2 at);
  void Glide(Vec2 to);
  void Lift();
  void Pause(float seconds);

 private:
  template <class Level>
  friend class PlayerOf;

  struct Mover {
    /// False if the scene's root is not of its class.
    std::function<bool(Player&, GamesMainTouchableController&)> move;
    /// For a scene of its own: null if the root is not of its class, else whether it is done.
    std::function<std::optional<bool>(GamesMainTouchableController&)> isDone;
  };
  static std::vector<Mover>& Movers();
  /// The running level, or a scene of its own whose player is here.
  static GamesMainTouchableController* FindPlayed();

  Player(Stage& stage, float mostSeconds);

  void TakeTurn();
  /// Won, for a level; for a scene of its own, what its player says.
  bool IsDone();
  void ClosePopUp();
  /// Leaves the running gesture if the play is over.
  void StopIfOver();

  Stage& stage_;
  std::int64_t lastTick_;
  Ref<GamesMainTouchableController> level_;
  bool hasMetLevel_ = false;
  bool isPressed_ = false;
  /// In view units.
  Vec2 finger_;
};

/// Makes a function the player of the levels of one class; or of a scene of its own, which is no
/// level, with a test of when its play is done. Such a player plays the scene's pop-ups itself.
template <class Level>
class PlayerOf {
 public:
  explicit PlayerOf(void (*makeMove)(Player&,
                                     Level&)) requires std::derived_from<Level, GamesMainClass> {
    Player::Movers().push_back({Move(makeMove), nullptr});
  }
  PlayerOf(void (*makeMove)(Player&, Level&), bool (*isDone)(Level&)) {
    Player::Movers().push_back(
        {Move(makeMove), [isDone](GamesMainTouchableController& root) -> std::optional<bool> {
           auto* own = dynamic_cast<Level*>(&root);
           if (!own) return std::nullopt;
           return isDone(*own);
         }});
  }

 private:
  static auto Move(void (*makeMove)(Player&, Level&)) {
    return [makeMove](Player& child, GamesMainTouchableController& root) {
      auto* own = dynamic_cast<Level*>(&root);
      if (own) makeMove(child, *own);
      return own != nullptr;
    };
  }
};

}  // namespace orlo
