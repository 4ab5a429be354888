#include "engine/animation/tween.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"

namespace orlo {
namespace {

constexpr float kColorSeconds = 1;
/// Tweens between asking for a piece of memory and needing it.
constexpr std::size_t kLookAhead = 6;

/// One of a node's vectors, as a tween reads and writes it.
struct Property {
  TweenKind kind;
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

Property PositionIn(Space space) {
  if (space == Space::World) return {TweenKind::Move, &Node::Position, &Node::SetPosition};
  return {TweenKind::Move, &Node::LocalPosition, &Node::SetLocalPosition};
}

constexpr Property kAngles{TweenKind::Rotate, &Node::Angles, &Node::SetAngles};

constexpr Property kScale{TweenKind::Scale, &Node::LocalScale, &Node::SetLocalScale};

/// What the numbers given to a tween mean.
enum class Aim { Target, Offset, Factor };

/// `vector` with the named axes replaced.
Vec3 With(Vec3 vector, const Axes& axes) {
  return {axes.x.value_or(vector.x), axes.y.value_or(vector.y), axes.z.value_or(vector.z)};
}

/// The axes of `vector` that `named` has.
Axes Pick(Vec3 vector, const Axes& named) {
  const auto pick = [](float value, bool isNamed) {
    return isNamed ? std::optional(value) : std::nullopt;
  };
  return {pick(vector.x, !!named.x), pick(vector.y, !!named.y), pick(vector.z, !!named.z)};
}

/// A tween's clock and callbacks. By itself it is a value tween.
class Motion : public detail::TweenOptions {
 public:
  Motion(Node& node, TweenKind kind) : node(node), key(&node), kind(kind) {}
  virtual ~Motion() = default;

  const Ref<Node> node;
  /// The node's address, for the index; never followed.
  const Node* const key;
  const TweenKind kind;
  bool hasDistance = true;

  void SetCourse(Vec4 from, Vec4 to) {
    from_ = from;
    to_ = to;
    travel_ = to - from;
  }

  bool IsLive() const { return !isStopped_ && node; }
  bool IsAwake() const { return IsLive() && node->IsActiveInHierarchy(); }
  void Stop() { isStopped_ = true; }
  /// Whether it has to be the only running one of its kind on its node.
  virtual bool IsExclusive() const { return false; }

  void Start();
  void Advance();

 protected:
  virtual void ReadStart() {}
  virtual void Write(const Vec4& /*value*/) {}

  Vec4 from_, to_;
  /// `to_ - from_`, but for a turn that takes the short way.
  Vec4 travel_;

 private:
  void Step();

  /// Into the delay, then into the pass.
  double elapsed_ = 0;
  bool isStarted_ = false;
  bool isStopped_ = false;
  bool isReturning_ = false;
};

/// A tween of a node's position, angles or scale.
class PoseMotion : public Motion {
 public:
  PoseMotion(Node& node, Property property, Aim aim, Axes axes)
      : Motion(node, property.kind), property_(property), aim_(aim), axes_(axes) {}

  bool IsExclusive() const override { return !IsRelativeMove(); }

 private:
  bool IsRelativeMove() const { return kind == TweenKind::Move && aim_ == Aim::Offset; }
  Vec3 Read() const { return (*node.*property_.get)(); }

  void ReadStart() override {
    const Vec3 start = written_ = Read();
    const Vec3 end = aim_ == Aim::Target   ? With(start, axes_)
                     : aim_ == Aim::Offset ? start + With(Vec3(0), axes_)
                                           : start * With(Vec3(1), axes_);
    SetCourse({start, 0}, {end, 0});
    if (kind != TweenKind::Rotate || aim_ != Aim::Target) return;
    for (int axis = 0; axis < 3; ++axis) travel_[axis] = ShortestTurn(start[axis], end[axis]);
  }

  void Write(const Vec4& value) override {
    const Vec3 present = Read();
    if (IsRelativeMove()) drift_ += present - written_;
    (*node.*property_.set)(With(present, Pick(Vec3(value) + drift_, axes_)));
    if (IsRelativeMove()) written_ = Read();
  }

  const Property property_;
  const Aim aim_;
  const Axes axes_;
  /// Of a relative move: where it left the node, and how far others have moved the node since.
  Vec3 written_, drift_;
};

/// Callbacks add and stop tweens at any moment, so only the tick ever removes one.
struct Motions {
  std::vector<std::unique_ptr<Motion>> all;
  std::unordered_multimap<const Node*, Motion*> byNode;
  /// Where in `all` those begin that no tick has seen yet.
  std::size_t firstNew = 0;

  Motion& Add(std::unique_ptr<Motion> motion) {
    byNode.emplace(motion->key, motion.get());
    return *all.emplace_back(std::move(motion));
  }

  void ForEachOn(const Node& node, auto visit) {
    const auto [first, last] = byNode.equal_range(&node);
    for (auto entry = first; entry != last; ++entry) {
      if (entry->second->IsLive()) visit(*entry->second);
    }
  }

  void StopOn(const Node& node, auto matches) {
    ForEachOn(node, [&](Motion& motion) {
      if (matches(motion)) motion.Stop();
    });
  }

  void Unindex(const Motion& motion) {
    auto entry = byNode.equal_range(motion.key).first;
    while (entry->second != &motion) ++entry;
    byNode.erase(entry);
  }
};

RunLong<Motions> motions;

void Motion::Start() {
  if (IsExclusive()) {
    motions->StopOn(*node, [this](const Motion& other) {
      return other.kind == kind && other.isStarted_ && other.IsExclusive();
    });
  }
  isStarted_ = true;
  ReadStart();
  if (speed && *speed != 0) {
    time = hasDistance ? glm::length(travel_) / std::abs(*speed) : kColorSeconds;
  }
  onStart();
}

void Motion::Advance() {
  const float delta = isUnscaled ? Clock::UnscaledDelta() : Clock::Delta();
  elapsed_ += delta;
  if (!isStarted_) {
    if (elapsed_ + Clock::kSlack < delay) return;
    elapsed_ = std::max(elapsed_ - delay, 0.0);
    Start();
  }
  if (IsLive() && (delta > 0 || time <= 0)) Step();
}

void Motion::Step() {
  const bool isAtEnd = elapsed_ + Clock::kSlack >= time;
  const float progress = isAtEnd ? 1 : static_cast<float>(elapsed_ / time);
  const float share = Evaluate(ease, isReturning_ ? 1 - progress : progress);
  const Vec4 value = share == 1 ? to_ : from_ + travel_ * share;
  Write(value);
  // An update that throws must not keep the tween from ending.
  if (onUpdate) Guarded(*node, [&] { onUpdate(value); });
  if (!isAtEnd || !IsLive()) return;

  isStopped_ = loop == LoopType::None;
  isReturning_ = loop == LoopType::PingPong && !isReturning_;
  elapsed_ = std::clamp<double>(elapsed_ - time, 0, std::max(time, 0.0f));
  onComplete();
}

/// Asks for memory ahead of its use. Any address will do, also that of a node that is gone.
void Prefetch(const void* object, std::size_t size) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t at = 0; at < size; at += kCacheLine) {
    __builtin_prefetch(static_cast<const char*>(object) + at);
  }
}

TweenSetup<> StartPose(Node& node, Property property, Aim aim, Axes axes) {
  return TweenSetup<>(motions->Add(std::make_unique<PoseMotion>(node, property, aim, axes)));
}

TweenSetup<> StartFrom(Node& node, Property property, Axes from) {
  const Vec3 home = (node.*property.get)();
  (node.*property.set)(With(home, from));
  return StartPose(node, property, Aim::Target, Pick(home, from));
}

Motion& StartValue(Node& node, Vec4 from, Vec4 to) {
  Motion& motion = motions->Add(std::make_unique<Motion>(node, TweenKind::Value));
  motion.SetCourse(from, to);
  return motion;
}

}  // namespace

TweenSetup<> Tween::MoveTo(Node& node, Axes position, Space space) {
  return StartPose(node, PositionIn(space), Aim::Target, position);
}

TweenSetup<> Tween::MoveFrom(Node& node, Axes position) {
  return StartFrom(node, PositionIn(Space::World), position);
}

TweenSetup<> Tween::MoveBy(Node& node, Axes offset) {
  return StartPose(node, PositionIn(Space::World), Aim::Offset, offset);
}

TweenSetup<> Tween::RotateTo(Node& node, Axes angles) {
  return StartPose(node, kAngles, Aim::Target, angles);
}

TweenSetup<> Tween::RotateBy(Node& node, Axes angles) {
  return StartPose(node, kAngles, Aim::Offset, angles);
}

TweenSetup<> Tween::RotateFrom(Node& node, Axes angles) { return StartFrom(node, kAngles, angles); }

TweenSetup<> Tween::ScaleTo(Node& node, Axes scale) {
  return StartPose(node, kScale, Aim::Target, scale);
}

TweenSetup<> Tween::ScaleFrom(Node& node, Axes scale) { return StartFrom(node, kScale, scale); }

TweenSetup<> Tween::ScaleBy(Node& node, Axes factor) {
  return StartPose(node, kScale, Aim::Factor, factor);
}

TweenSetup<float> Tween::Value(Node& node, float from, float to) {
  return TweenSetup<float>(StartValue(node, {from, 0, 0, 0}, {to, 0, 0, 0}));
}

TweenSetup<Vec2> Tween::Value(Node& node, Vec2 from, Vec2 to) {
  return TweenSetup<Vec2>(StartValue(node, {from, 0, 0}, {to, 0, 0}));
}

TweenSetup<Vec3> Tween::Value(Node& node, Vec3 from, Vec3 to) {
  return TweenSetup<Vec3>(StartValue(node, {from, 0}, {to, 0}));
}

TweenSetup<Color> Tween::Value(Node& node, Color from, Color to) {
  Motion& motion = StartValue(node, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a});
  motion.hasDistance = false;
  return TweenSetup<Color>(motion);
}

void Tween::Stop(const Node& node) {
  motions->StopOn(node, [](const Motion&) { return true; });
}

void Tween::Stop(const Node& node, TweenKind kind) {
  motions->StopOn(node, [kind](const Motion& motion) { return motion.kind == kind; });
}

void Tween::Stop(const Node& node, std::string_view name) {
  motions->StopOn(node, [name](const Motion& motion) { return motion.name == name; });
}

void Tween::StopSubtree(Node& root) {
  for (const Node* node : root.Subtree(Inactive::Include)) Stop(*node);
}

void Tween::Tick() {
  std::vector<std::unique_ptr<Motion>>& all = motions->all;
  const std::size_t count = all.size();  // What the callbacks start waits for the next tick.

  // Those without a delay start first, so that a tween they replace takes no further step.
  for (std::size_t i = motions->firstNew; i < count; ++i) {
    Motion& motion = *all[i];
    if (motion.delay <= 0 && motion.IsAwake()) Guarded(*motion.node, [&] { motion.Start(); });
  }

  // One walk both steps and weeds, since with many tweens reaching each costs more than its step.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * kLookAhead < count) {
      Prefetch(all[i + 2 * kLookAhead].get(), sizeof(PoseMotion));
      Prefetch(all[i + kLookAhead]->key, sizeof(Node));
    }
    Motion& motion = *all[i];
    if (motion.IsAwake()) Guarded(*motion.node, [&] { motion.Advance(); });
    if (motion.IsLive()) {
      std::swap(all[kept++], all[i]);
    } else {
      motions->Unindex(motion);
    }
  }
  all.erase(all.begin() + kept, all.begin() + count);
  motions->firstNew = kept;
}

}  // namespace orlo
