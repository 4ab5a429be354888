#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include "engine/base/clock.h"
#include "engine/physics/rigid_body.h"

namespace orlo {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLeastMass = 1e-4f;
/// In metres. The solver cannot hold a finer shape, nor tell a smaller change of one.
constexpr float kFinest = 0.005f;

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToSolver(BodyType type) {
  constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  return kTypes[static_cast<int>(type)];
}

/// Whether the solver can take the outline whole: few corners, convex, and nowhere too fine.
bool IsSimplePiece(const Polygon& outline) {
  const std::size_t count = outline.EdgeCount();
  const float area = outline.SignedArea();
  if (count > b2_maxPolygonVertices || std::abs(area) < kFinest * kFinest) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const Segment edge = outline.Edge(i);
    const Vec2 way = edge.to - edge.from;
    const Vec2 onward = outline.Edge((i + 1) % count).to - edge.to;
    if (glm::length(way) < kFinest || Cross(way, onward) * area < 0) return false;
  }
  return true;
}

/// Filled in by hand: the solver's own setter seeks a hull, and aborts on corners almost in line.
b2PolygonShape ToSolver(const Polygon& piece) {
  b2PolygonShape shape;
  shape.m_centroid = ToSolver(piece.Centroid());
  shape.m_count = static_cast<int>(piece.EdgeCount());
  const bool isClockwise = piece.SignedArea() < 0;
  for (int i = 0; i < shape.m_count; ++i) {
    auto [from, to] = piece.Edge(isClockwise ? shape.m_count - 1 - i : i);
    if (isClockwise) std::swap(from, to);
    shape.m_vertices[i] = ToSolver(from);
    shape.m_normals[i] = ToSolver(glm::normalize(Vec2(to.y - from.y, from.x - to.x)));
  }
  return shape;
}

/// A solid collider in its body's frame, in metres.
struct Part {
  Ref<Collider> collider;
  /// An outline, or a circle's centre.
  std::vector<Vec2> points;
  float radius;
  float friction;

  bool Resembles(const Part& other) const {
    const auto isNear = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kFinest; };
    return collider == other.collider && std::abs(radius - other.radius) < kFinest &&
           friction == other.friction && std::ranges::equal(points, other.points, isNear);
  }
};

/// How a body's shapes spread its mass. The solver's own sum is not used: it aborts when rounding
/// leaves a small shape far from the body's origin without inertia.
class Spread {
 public:
  void Add(const b2Shape& shape) {
    b2MassData piece;
    shape.ComputeMass(&piece, 1);
    area_ += piece.mass;
    moment_ += FromSolver(piece.center) * piece.mass;
    inertia_ += piece.I;
  }

  b2MassData Weighing(float mass) const {
    if (area_ == 0) return {mass, b2Vec2_zero, 0};
    constexpr float kAboveRounding = 1.001f;
    const Vec2 center = moment_ / area_;
    const float inertia = std::max(inertia_ / area_, kAboveRounding * glm::dot(center, center));
    return {mass, ToSolver(center), mass * inertia};
  }

 private:
  float area_ = 0;
  Vec2 moment_;
  float inertia_ = 0;  // About the body's origin.
};

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<const Part*>(fixture->GetUserData().pointer)->collider;
}

}  // namespace

/// The solver's body for one rigid body, or for one fixed obstacle.
class Simulation::Proxy {
 public:
  Proxy(b2World& world, Component& owner, float unitsPerMetre)
      : owner_(owner), scale_(unitsPerMetre) {
    const b2BodyDef definition;
    body_ = world.CreateBody(&definition);
  }
  ~Proxy() { body_->GetWorld()->DestroyBody(body_); }

  /// A proxy that a step does not ask for is dropped.
  bool isWanted = false;

  void AddPart(Collider& collider) {
    const Shape shape = collider.WorldShape();
    Part part{collider,
              shape.IsCircle() ? std::vector{shape.Bounds().Center()} : shape.Outline().Points(),
              shape.Radius() / scale_, collider.friction};
    const Vec2 origin = owner_->node().Position();
    const Vec2 right = Direction(owner_->node().Angle());
    for (Vec2& point : part.points) {
      point = Vec2(glm::dot(right, point - origin), Cross(right, point - origin)) / scale_;
    }
    wantedParts_.push_back(std::move(part));
  }

  /// Brings the solver's body in line with the scene.
  void Push() {
    RigidBody* source = owner_.As<RigidBody>();
    if (source && source->destination_ && source->Type() == BodyType::Static) {
      source->node().SetXY(*std::exchange(source->destination_, std::nullopt));
    }
    // A body on its way to a destination shows there already; the solver is still where it was.
    const Vec3 pose = NodePose();
    const bool isGliding =
        isPlaced_ && source && source->destination_ && pose == Vec3(*source->destination_, pose_.z);
    if ((pose != pose_ || !isPlaced_) && !isGliding) {
      pose_ = pose;
      body_->SetTransform(ToSolver(Vec2(pose) / scale_), Radians(pose.z));
    }
    isPlaced_ = true;
    if (!std::ranges::equal(parts_, wantedParts_, &Part::Resembles)) RebuildFixtures();
    wantedParts_.clear();
    if (source) PushMotion(*source);
  }

  /// Brings the scene in line with the solver's body.
  void Pull() {
    RigidBody* target = owner_.As<RigidBody>();
    if (!target || target->Type() == BodyType::Static) return;
    if (!std::exchange(target->destination_, std::nullopt)) {
      target->velocity = FromSolver(body_->GetLinearVelocity()) * scale_;
    }
    target->angularVelocity = Degrees(body_->GetAngularVelocity());

    // A body at rest leaves its node exactly as it is.
    Node& node = target->node();
    const b2Vec2 position = body_->GetPosition();
    if (position != startPosition_) node.SetXY(FromSolver(position) * scale_);
    if (body_->GetAngle() != startAngle_) {
      node.SetAngles({Vec2(node.Angles()), Degrees(body_->GetAngle())});
    }
    pose_ = NodePose();
  }

 private:
  /// x, y and the angle.
  Vec3 NodePose() const { return {Vec2(owner_->node().Position()), owner_->node().Angle()}; }

  void RebuildFixtures() {
    while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);
    parts_ = std::move(wantedParts_);
    spread_ = {};
    for (const Part& part : parts_) {
      if (part.radius > 0) {
        b2CircleShape circle;
        circle.m_p = ToSolver(part.points.front());
        circle.m_radius = std::max(part.radius, kFinest);
        AddFixture(part, circle);
      } else if (const Polygon outline(part.points); !AddPiece(part, outline)) {
        for (const auto& [a, b, c] : outline.Triangulate()) AddPiece(part, Polygon({a, b, c}));
      }
    }
  }

  bool AddPiece(const Part& part, const Polygon& outline) {
    if (!IsSimplePiece(outline)) return false;
    AddFixture(part, ToSolver(outline));
    return true;
  }

  void AddFixture(const Part& part, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = part.friction;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&part);
    body_->CreateFixture(&definition);
    spread_.Add(shape);
  }

  void PushMotion(RigidBody& source) {
    body_->SetType(ToSolver(source.Type()));
    body_->SetFixedRotation(source.isRotationFrozen);

    const b2MassData mass = spread_.Weighing(std::max(source.mass, kLeastMass));
    body_->SetMassData(&mass);

    const std::optional<Vec2>& destination = source.destination_;
    const Vec2 velocity =
        destination ? (*destination - Vec2(pose_)) / Clock::kTick : source.velocity;
    body_->SetLinearVelocity(ToSolver(velocity / scale_));
    body_->SetAngularVelocity(source.isRotationFrozen ? 0 : Radians(source.angularVelocity));
    body_->SetAngularDamping(source.angularDrag);
    body_->SetLinearDamping(destination ? 0 : source.drag);
    body_->SetGravityScale(destination ? 0 : source.gravityScale);
    if (!destination) {
      body_->ApplyForce(ToSolver(source.force_ / scale_), body_->GetPosition(), true);
      body_->ApplyTorque(source.torque_ / (scale_ * scale_), true);
    }
    source.DropForces();
    startPosition_ = body_->GetPosition();
    startAngle_ = body_->GetAngle();
  }

  const Ref<Component> owner_;
  const float scale_;
  b2Body* body_;
  std::vector<Part> parts_, wantedParts_;
  Spread spread_;
  /// The node's pose when the two last agreed.
  Vec3 pose_;
  bool isPlaced_ = false;
  b2Vec2 startPosition_{0, 0};
  float startAngle_ = 0;
};

class Simulation::Filter : public b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return ColliderOf(a).CanTouch(ColliderOf(b));
  }
};

Simulation::Simulation(float unitsPerMetre)
    : unitsPerMetre_(unitsPerMetre),
      filter_(std::make_unique<Filter>()),
      world_(std::make_unique<b2World>(b2Vec2_zero)) {
  world_->SetContactFilter(filter_.get());
  world_->SetAllowSleeping(false);  // There are few bodies, and no change can then go unnoticed.
}

Simulation::~Simulation() = default;

Contacts Simulation::Step(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders,
                          Vec2 gravity) {
  for (RigidBody* body : bodies) ProxyOf(*body);
  std::vector<Collider*> obstacles;
  bool canCollide = false;
  for (Collider* collider : colliders) {
    if (collider->isTrigger) continue;
    if (RigidBody* body = collider->Body()) {
      ProxyOf(*body).AddPart(*collider);
      canCollide = true;
    } else {
      obstacles.push_back(collider);
    }
  }
  if (canCollide) {
    for (Collider* obstacle : obstacles) ProxyOf(*obstacle).AddPart(*obstacle);
  }
  std::erase_if(proxies_,
                [](auto& entry) { return !std::exchange(entry.second->isWanted, false); });

  for (const auto& [order, proxy] : proxies_) proxy->Push();
  world_->SetGravity(ToSolver(gravity / unitsPerMetre_));
  world_->Step(Clock::kTick, kVelocityIterations, kPositionIterations);
  for (const auto& [order, proxy] : proxies_) proxy->Pull();
  return FindCollisions();
}

Simulation::Proxy& Simulation::ProxyOf(Component& owner) {
  std::unique_ptr<Proxy>& proxy = proxies_[owner.CreationOrder()];
  if (!proxy) proxy = std::make_unique<Proxy>(*world_, owner, unitsPerMetre_);
  proxy->isWanted = true;
  return *proxy;
}

Contacts Simulation::FindCollisions() const {
  Contacts collisions;
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
      collisions.AddCollision(ColliderOf(contact->GetFixtureA()),
                              ColliderOf(contact->GetFixtureB()),
                              FromSolver(manifold.points[i]) * unitsPerMetre_);
    }
  }
  return collisions;
}

}  // namespace orlo
