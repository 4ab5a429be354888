/*
 * Flies, births and draws particles. On each late update Step hands the time to Simulate, which
 * moves and culls the particles that are out and then has Emit and Spawn add new ones; Draw turns
 * each into a pose and a tint. Begin arms the flags that Emit and Step later use up: the burst,
 * the OnStopped event and the ending. Play, Stop and Advance reach the enabled layers, whereas the
 * clock steps an emitter by itself. Positions are in the node's space when followsNode is set, and
 * in the world's otherwise.
 */
#include "engine/animation/particle_emitter.h"

#include "engine/base/clock.h"
#include "engine/base/run_long.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/scene/describe.h"

namespace orlo {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kFanJitter = 0.015f;
constexpr float kSwaysPerSecond = 0.7f;
/// How much darker a tumbling picture is when seen edge on.
constexpr float kTumbleShade = 0.3f;

/// The engine's own small atlas. It stays loaded, or each short burst would decode it anew.
constexpr std::string_view kCommonAtlas = "Particles";
RunLong<TexturePtr> commonPicture;

void SwapInPicture(Sprite& sprite) {
  if (!sprite || !sprite.texture->isPlaceholder) return;
  const bool isCommon = sprite.texture->name == kCommonAtlas;
  Atlas::ShowPicture(sprite);
  if (isCommon) commonPicture = sprite.texture;
}

}  // namespace

ParticleEmitter::Range ParticleEmitter::Range::FromData(const Data& data) {
  const Vec2 ends = data.AsVec2();
  return {ends.x, ends.y};
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
  using Self = ParticleEmitter;
  type.Base<Renderer>()
      .Field("playsAtOnce", &Self::playsAtOnce)
      .Field("delay", &Self::delay)
      .Field("duration", &Self::duration)
      .Field("loops", &Self::loops)
      .Field("isWarm", &Self::isWarm)
      .Field("isUnscaled", &Self::isUnscaled)
      .Field("burst", &Self::burst)
      .Field("rate", &Self::rate)
      .Field("ratePerUnit", &Self::ratePerUnit)
      .Field("ending", &Self::ending)
      .Field("shape", &Self::shape)
      .Field("area", &Self::area)
      .Field("mesh", &Self::mesh)
      .Field("followsNode", &Self::followsNode)
      .Field("sprites", &Self::sprites)
      .Field("colors", &Self::colors)
      .Field("life", &Self::life)
      .Field("size", &Self::size)
      .Field("speed", &Self::speed)
      .Field("direction", &Self::direction)
      .Field("angle", &Self::angle)
      .Field("spin", &Self::spin)
      .Field("tumble", &Self::tumble)
      .Field("gravity", &Self::gravity)
      .Field("drag", &Self::drag)
      .Field("sway", &Self::sway)
      .Field("streak", &Self::streak)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("alphaOverLife", &Self::alphaOverLife)
      .Field("colorOverLife", &Self::colorOverLife);
}

void ParticleEmitter::Play() {
  for (ParticleEmitter* layer : Layers()) layer->Begin();
}

void ParticleEmitter::Stop() {
  for (ParticleEmitter* layer : Layers()) layer->isEmitting_ = false;
}

void ParticleEmitter::Advance(float seconds) {
  for (ParticleEmitter* layer : Layers()) layer->Step(seconds);
}

bool ParticleEmitter::IsPlaying() const {
  return std::ranges::any_of(Layers(), [](const ParticleEmitter* layer) {
    return layer->isEmitting_ || !layer->particles_.empty();
  });
}

void ParticleEmitter::OnCreate() {
  random_ = Generator(Generator(Random::RunSeed()).Next() ^ Generator(CreationOrder()).Next());
  fan_ = Pick({0, 1});
  for (Sprite& sprite : sprites) SwapInPicture(sprite);
}

void ParticleEmitter::OnEnable() {
  if (playsAtOnce) Begin();
}

void ParticleEmitter::OnLateUpdate() { Step(isUnscaled ? Clock::UnscaledDelta() : Clock::Delta()); }

void ParticleEmitter::OnDisable() {
  particles_.clear();
  // With the flags down, an effect cut short raises no OnStopped and has no ending, and Begin can
  // start afresh on the next enable.
  isEmitting_ = isStopDue_ = isEndingDue_ = false;
}

std::vector<ParticleEmitter*> ParticleEmitter::Layers() const {
  std::vector<ParticleEmitter*> layers = node().GetAllBelow<ParticleEmitter>();
  std::erase_if(layers, [](const ParticleEmitter* layer) { return !layer->IsEnabled(); });
  return layers;
}

void ParticleEmitter::Begin() {
  if (isEmitting_) return;
  isEmitting_ = isBurstDue_ = isStopDue_ = isEndingDue_ = true;
  time_ = -delay;
  owed_ = 0;
  // Without a last position, a jump made since the last playing does not count as travel, and Step
  // knows that warming is due.
  lastPosition_.reset();
}

void ParticleEmitter::Step(float seconds) {
  if (seconds > 0) {
    // Warming waits for the first step, by when a new effect has been put in its place.
    if (isWarm && isEmitting_ && !lastPosition_) {
      // The run covers the longest life that a particle can draw. Simulate sets lastPosition_, so
      // this happens once for each Begin.
      for (float warmed = 0; warmed < life.to; warmed += Clock::kTick) Simulate(Clock::kTick);
    }
    Simulate(seconds);
  }
  if (isEmitting_ || !particles_.empty()) return;
  // The flag drops before the event, so a listener may call Play, which sets it again. IsPlaying
  // then holds the ending back, as it also does while a layer below is still playing.
  if (std::exchange(isStopDue_, false)) OnStopped.Raise();
  if (isEndingDue_ && !IsPlaying()) End();
}

void ParticleEmitter::Simulate(float seconds) {
  // Old particles fly before new ones are born, since Spawn already flies each newborn by its own
  // age. Culling first also makes room under kMostParticles.
  for (Particle& particle : particles_) Fly(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!isEmitting_) return;

  const Vec2 position = node().Position();
  const Vec2 travelled = position - std::exchange(lastPosition_, position).value_or(position);
  time_ += seconds;
  if (time_ <= 0) return;
  Emit(seconds, travelled);

  // Such an effect has nothing more to emit after its burst, so it stops at once instead of
  // waiting out the duration.
  const bool isOnlyABurst = rate == 0 && ratePerUnit == 0 && !loops;
  if (time_ + Clock::kSlack < duration && !isOnlyABurst) return;
  isEmitting_ = isBurstDue_ = loops;
  // What ran over goes to the next cycle: with a duration of 1, a time of 1.02 leaves 0.02. The
  // max serves a cycle that ended early, within kSlack.
  time_ = loops ? std::max(time_ - duration, 0.0f) : duration;
}

void ParticleEmitter::Emit(float seconds, Vec2 travelled) {
  if (std::exchange(isBurstDue_, false)) {
    for (int i = 0; i < burst; ++i) Spawn({}, 0);
  }
  // Births are spread over the step's time and way, so that a stream shows no clumps.
  const float earned = rate * seconds + ratePerUnit * glm::length(travelled);
  // The fraction carried over is below 1, so a birth comes due only when something was earned, and
  // the division is never by 0.
  for (owed_ = std::min<float>(owed_ + earned, kMostParticles); owed_ >= 1;) {
    // At a rate of 30, a step of 0.1 earns 3. With 0.5 carried over, the births are 2.5/3, 1.5/3
    // and 0.5/3 of the step old, and 0.5 is carried on.
    const float lateness = --owed_ / earned;
    Spawn(travelled * lateness, seconds * lateness);
  }
}

void ParticleEmitter::Spawn(Vec2 lag, float age) {
  if (particles_.size() >= kMostParticles) return;
  // Each birth fills the widest gap that the others left, so that no burst comes out lopsided.
  fan_ = glm::fract(fan_ + std::numbers::phi_v<float> + Pick({-kFanJitter, kFanJitter}));
  const Range arc = direction.value_or(Range(0, 360));
  Vec2 heading = Direction(Lerp(arc.from, arc.to, fan_));
  // Without a direction, a disc's particle is born on the side that it will fly to; with one,
  // place and heading are drawn apart.
  const Vec2 place = PickPlace(direction ? Direction(Pick({0, 360})) : heading);
  // A birth in the very middle keeps its heading from the fan, as a zero vector cannot be
  // normalised.
  if (!direction && place != Vec2(0)) heading = glm::normalize(place);

  // A life of at least one tick keeps Draw from dividing by 0. The draws are made in the order
  // written, so moving a field changes what a seed yields.
  Particle particle{.position = place,
                    .velocity = heading * (Pick(speed) * speedFactor),
                    .life = std::max(Pick(life), Clock::kTick),
                    .size = Pick(size) * sizeFactor,
                    .angle = Pick(angle),
                    .spin = Pick(spin),
                    .tumble = Pick(tumble),
                    .phase = Pick({0, 1}),
                    .color = colors.empty() ? kWhite : colors[random_.Index(colors.size())],
                    .sprite = random_.Index(sprites.size())};
  if (!followsNode) {
    const Mat4& toWorld = node().WorldMatrix();
    particle.position = Vec2(TransformPoint(toWorld, {place, 0})) - lag;
    particle.velocity = toWorld * Vec4(particle.velocity, 0, 0);
    particle.angle += node().Angle();
    particle.scale = glm::length(Vec2(toWorld[0]));
  }
  Fly(particle, age);
  particles_.push_back(particle);
}

void ParticleEmitter::Fly(Particle& particle, float seconds) const {
  // Drag divides, because a factor of 1 - drag * seconds could turn the flight round on a long
  // step: drag 4 over 0.5 seconds divides by 3, where that factor would be -1.
  particle.velocity =
      (particle.velocity + gravity * (particle.scale * seconds)) / (1 + drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
  if (sway == 0) return;
  const float turn = 2 * kPi * kSwaysPerSecond;
  // This adds up the slope of a sine of height sway, so the particle swings about its path. It
  // stays out of velocity, so drag and streak do not feel it.
  particle.position.x += sway * particle.scale * turn * seconds *
                         std::cos(turn * particle.age + 2 * kPi * particle.phase);
}

void ParticleEmitter::End() {
  isEndingDue_ = false;
  if (ending == Ending::Deactivate) node().SetActive(false);
  if (ending == Ending::Destroy) Destroy(node());
}

Vec2 ParticleEmitter::PickPlace(Vec2 side) {
  switch (shape) {
    case Shape::Box:
      return area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    case Shape::Mesh:
      return PickPlaceOnMesh();
    case Shape::Disc:
      break;
  }
  // The area within a radius grows with its square, hence the root: a draw of 0.25 lands at half
  // the radius, within which lies a quarter of the disc.
  return area / 2.0f * side * std::sqrt(Pick({0, 1}));
}

// Every triangle is as likely as any other, so a strip of slivers along a line emits evenly.
Vec2 ParticleEmitter::PickPlaceOnMesh() {
  if (!mesh || mesh->triangles.size() < 3) return {};
  const int first = 3 * random_.Index(mesh->triangles.size() / 3);
  const auto corner = [&](int i) { return Vec2(mesh->vertices[mesh->triangles[first + i]]); };
  const Vec2 onFarEdge = Lerp(corner(1), corner(2), Pick({0, 1}));
  return Lerp(corner(0), onFarEdge, std::sqrt(Pick({0, 1})));
}

Mat4 ParticleEmitter::ParticlesToWorld() const {
  return followsNode ? node().WorldMatrix() : Mat4(1);
}

Rect ParticleEmitter::WorldBounds() const {
  if (particles_.empty()) return Renderer::WorldBounds();
  Rect bounds = Rect::Around(particles_.front().position, {});
  for (const Particle& particle : particles_) bounds = bounds.Including(particle.position);
  return bounds.Transformed(ParticlesToWorld());
}

void ParticleEmitter::Draw(Canvas& canvas) {
  if (sprites.empty()) return;
  const Mat4 toWorld = ParticlesToWorld();
  for (const Particle& particle : particles_) {
    const Sprite& sprite = sprites[particle.sprite % sprites.size()];
    const float t = particle.age / particle.life;
    const float length = particle.size * particle.scale * sizeOverLife.Evaluate(t);
    if (length <= 0) continue;

    Vec2 right = Direction(particle.angle);
    Vec2 extent(length);
    Color tint = TintedColor() * particle.color * colorOverLife.At(t);
    tint.a *= alphaOverLife.Evaluate(t);
    // The flight's direction replaces the particle's own angle. At 200 units a second, a streak of
    // 0.1 adds 20 units.
    if (const float pace = glm::length(particle.velocity); streak > 0 && pace > 0) {
      right = particle.velocity / pace;
      extent.x += pace * streak;
    }
    if (particle.tumble != 0) {
      const float facing = std::cos(2 * kPi * (particle.tumble * particle.age + particle.phase));
      extent.y *= facing;
      // Edge on, the colour falls to 0.7 of itself. The alpha is put back, as the product dims it
      // too.
      tint = (tint * (1 - kTumbleShade * (1 - std::abs(facing)))).WithAlpha(tint.a);
    }

    // For a sprite of 64 by 32 and a length of 32 both scales are 0.5, which keeps its
    // proportions.
    const Vec2 scale = extent / std::max(sprite.bounds.width, sprite.bounds.height);
    const Mat4 pose(Vec4(right * scale.x, 0, 0), Vec4(Vec2(-right.y, right.x) * scale.y, 0, 0),
                    Vec4(0, 0, 1, 0), Vec4(particle.position, 0, 1));
    canvas.DrawSprite(sprite, toWorld * pose, tint, MaterialBlend());
  }
}

const Texture* ParticleEmitter::VisibleTexture() const {
  return particles_.empty() || sprites.empty() ? nullptr : sprites.front().texture.get();
}

}  // namespace orlo
