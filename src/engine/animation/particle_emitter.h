#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/gradient.h"
#include "engine/base/event.h"
#include "engine/base/key_curve.h"
#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace orlo {

/// Sends out small pictures that fly, turn, grow and fade. An effect of several layers is an
/// emitter with more emitters below it: what is asked of one is asked of those too. The node's pose
/// turns and scales all of it. Its random draws are its own, and leave the game's alone.
class ParticleEmitter : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleEmitter>& type);

  /// Each particle draws its own number between the two.
  struct Range {
    Range(float only = 0) : from(only), to(only) {}
    Range(float from, float to) : from(from), to(to) {}
    /// `[from, to]`, or one number.
    static Range FromData(const Data& data);

    float from, to;
  };

  /// Where particles are born.
  enum class Shape { Box, Disc, Mesh };
  enum class Ending { Stay, Deactivate, Destroy };

  // When.

  /// Plays each time that it is enabled or its node becomes active.
  bool playsAtOnce = true;
  float delay = 0;
  /// Seconds of one cycle.
  float duration = 1;
  /// Switched off, it ends after the present cycle.
  bool loops = false;
  /// Begins as if it had long been running.
  bool isWarm = false;
  /// Goes on while the game is paused.
  bool isUnscaled = false;
  /// Particles at the start of each cycle, in each second, and for each unit that the node moves.
  int burst = 0;
  float rate = 0;
  float ratePerUnit = 0;
  /// What happens to the node when the whole effect has played out.
  Ending ending = Ending::Stay;

  // Where.

  Shape shape = Shape::Disc;
  /// The shape's width and height; by default it is a point.
  Vec2 area;
  std::shared_ptr<Mesh> mesh;
  /// Particles move with the node, instead of staying behind in the world.
  bool followsNode = false;

  // At birth.

  /// Each particle takes one of the pictures, and one of the colours. The emitter swaps the real
  /// atlases in by itself.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  Range life{1};
  /// The length of the picture's longer side.
  Range size{32};
  Range speed;
  /// Degrees anticlockwise from the right. By default particles fly away from the shape's middle.
  std::optional<Range> direction;
  Range angle;
  /// Degrees a second.
  Range spin;
  /// Turns a second about its own axis, as paper falls.
  Range tumble;
  /// For code that throttles an effect; they count for particles born from now on.
  float sizeFactor = 1;
  float speedFactor = 1;

  // In flight.

  Vec2 gravity;
  /// The share of its speed that a particle loses in a second, roughly.
  float drag = 0;
  /// How far it swings to either side.
  float sway = 0;
  /// Points the picture's right side along the flight, and lengthens it by so many seconds of it.
  float streak = 0;
  /// These run from birth, 0, to death, 1.
  KeyCurve sizeOverLife = KeyCurve::Line(1, 1);
  KeyCurve alphaOverLife = KeyCurve({{0, 1}, {0.6f, 1}, {1, 0}});
  Gradient colorOverLife;

  /// This emitter has stopped emitting and its last particle has died.
  Event<> OnStopped;

  /// Starts a cycle, unless one is under way. Particles that are out live on.
  void Play();
  /// Ends the emission. Particles that are out live on.
  void Stop();
  /// Runs on by that much time, beside what the clock does.
  void Advance(float seconds);
  /// Emitting or with particles out, here or below.
  bool IsPlaying() const;

  // Of this emitter alone.

  /// Seconds into the cycle; it stays at `duration` after the last.
  float CycleTime() const { return std::clamp(time_, 0.0f, duration); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  Rect LocalBounds() const override { return Rect::Around({}, area); }
  /// Around the particles' centres.
  Rect WorldBounds() const override;
  void Draw(Canvas& canvas) override;
  const Texture* VisibleTexture() const override;

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life, size, angle, spin, tumble;
    /// Sets its sway and its tumble apart from the others'.
    float phase;
    /// The node's scale at its birth, for one that stays behind.
    float scale = 1;
    Color color;
    int sprite;
  };

  std::vector<ParticleEmitter*> Layers() const;
  void Begin();
  void Step(float seconds);
  void Simulate(float seconds);
  void Emit(float seconds, Vec2 travelled);
  void Spawn(Vec2 lag, float age);
  void Fly(Particle& particle, float seconds) const;
  void End();
  /// In a disc, towards the unit vector `side`.
  Vec2 PickPlace(Vec2 side);
  Vec2 PickPlaceOnMesh();
  float Pick(Range range) { return random_.Range(range.from, range.to); }
  Mat4 ParticlesToWorld() const;

  std::vector<Particle> particles_;
  Generator random_;
  std::optional<Vec2> lastPosition_;
  float time_ = 0;  // Negative during the delay.
  float owed_ = 0;  // The part of a particle that the rates have earned so far.
  float fan_ = 0;   // Where in the range of directions the last particle went.
  bool isEmitting_ = false;
  bool isBurstDue_ = false;
  bool isStopDue_ = false;
  bool isEndingDue_ = false;
};

}  // namespace orlo
