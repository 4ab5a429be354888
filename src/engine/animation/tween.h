#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/tween_setup.h"
#include "engine/scene/node.h"

namespace orlo {

/// The coordinates that a tween drives: `{.x = 1, .y = 1}`. It leaves the others alone.
struct Axes {
  std::optional<float> x = {}, y = {}, z = {};

  static Axes XY(Vec2 v) { return {v.x, v.y}; }
  static Axes XYZ(Vec3 v) { return {v.x, v.y, v.z}; }
};

/// Whether a position is measured in the world or in the node's parent.
enum class Space { World, Local };

enum class TweenKind { Move, Rotate, Scale, Value };

/// Changes over time. Each call starts one, and the rest of the statement sets it up:
///
///     Tween::ScaleTo(node(), {.x = 1, .y = 1}).Time(0.5f).Ease(Ease::OutBack)
///         .OnComplete(this, &Level_01_Star::StartAnimation);
///     Tween::Value(node(), 0, 1).Speed(2).OnUpdate(this, &Lamp::OnColorUpdate);
///
/// - Nothing calls back inside the starting call. When the delay ends, the tween reads its start
///   values and replaces a running move, rotation or scaling of its own kind on that node.
/// - Tweens run in creation order, rest while their node is inactive, and die with it.
/// - A tween that is replaced or stopped calls nothing more.
class Tween {
 public:
  // A from-tween jumps to the given values within the call, and returns to those it found.

  static TweenSetup<> MoveTo(Node& node, Axes position, Space space = Space::World);
  /// In the world, as are the other moves and turns.
  static TweenSetup<> MoveFrom(Node& node, Axes position);
  /// Adds to whatever else moves the node, so it neither replaces nor is replaced.
  static TweenSetup<> MoveBy(Node& node, Axes offset);

  /// Degrees in the world, the short way round.
  static TweenSetup<> RotateTo(Node& node, Axes angles);
  /// Degrees in the world, as many turns as they make.
  static TweenSetup<> RotateBy(Node& node, Axes angles);
  /// Degrees in the world; it turns back the short way.
  static TweenSetup<> RotateFrom(Node& node, Axes angles);

  /// The local scale.
  static TweenSetup<> ScaleTo(Node& node, Axes scale);
  static TweenSetup<> ScaleFrom(Node& node, Axes scale);
  static TweenSetup<> ScaleBy(Node& node, Axes factor);

  /// Hands each value to `OnUpdate`. Any number of them run side by side on one node.
  static TweenSetup<float> Value(Node& node, float from, float to);
  static TweenSetup<Vec2> Value(Node& node, Vec2 from, Vec2 to);
  static TweenSetup<Vec3> Value(Node& node, Vec3 from, Vec3 to);
  /// A colour has no distance: given a speed, it takes a second.
  static TweenSetup<Color> Value(Node& node, Color from, Color to);

  // Stopping includes tweens that still wait out their delay, and is fine inside a callback.

  static void Stop(const Node& node);
  static void Stop(const Node& node, TweenKind kind);
  static void Stop(const Node& node, std::string_view name);
  static void StopSubtree(Node& root);

  /// For the engine's loop.
  static void Tick();
};

}  // namespace orlo
