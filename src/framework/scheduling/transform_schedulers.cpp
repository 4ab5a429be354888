/*
 * Turns the progress of a timer phase into increments on a node's position, angles or scale. At a
 * phase start InitChange works out the whole change in m_whole, and on each update ApplyChange
 * writes the part that m_current does not yet cover. The three schedulers supply the reading and
 * writing of their value, and the shared template does the arithmetic. A pong without a back
 * vector undoes its ping, so for a "To" change it relies on the m_whole that the ping left behind.
 */
#include "framework/scheduling/transform_schedulers.h"

#include "engine/scene/describe.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

constexpr int kX = 4;
constexpr int kY = 8;
constexpr int kZ = 16;
// The value of ScalePercentBy; the move and rotation options have no such entry.
constexpr int kPercent = 2;

// An axis with a zero divisor gives 0 instead of an infinity or NaN that would end up in the
// node's scale.
Vec3 Divided(Vec3 value, Vec3 by) {
  return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0,
          by.z != 0 ? value.z / by.z : 0};
}

}  // namespace

template <class TypeOption>
template <class T>
void VectorScheduler<TypeOption>::DescribeShared(TypeBuilder<T>& type, const char* current,
                                                 const char* whole, const char* vector,
                                                 const char* back, const char* option,
                                                 const char* local, const char* useBack) {
  type.template Base<TimeScheduler>()
      .Field(current, &VectorScheduler::m_current)
      .Field(whole, &VectorScheduler::m_whole)
      .Field(vector, &VectorScheduler::m_vector)
      .Field(back, &VectorScheduler::m_backVector)
      .Field(option, &VectorScheduler::m_typeOption)
      .Field(local, &VectorScheduler::m_isLocal)
      .Field(useBack, &VectorScheduler::m_useBackVector)
      .Field("m_useVectorsToClampInitialValues",
             &VectorScheduler::m_useVectorsToClampInitialValues);
}

template <class TypeOption>
Vec3 VectorScheduler<TypeOption>::NamedAxes(Vec3 change) const {
  // Axes that are not named get no change at all: MoveToXY is 12, which holds 4 and 8 but not 16,
  // so z becomes 0.
  const int bits = TypeBits();
  return {bits & kX ? change.x : 0, bits & kY ? change.y : 0, bits & kZ ? change.z : 0};
}

template <class TypeOption>
void VectorScheduler<TypeOption>::CheckIfCanClampInitialValues(bool p_isPing) {
  if (!m_useVectorsToClampInitialValues || !Owner() || !IsTo()) return;
  if (p_isPing) {
    const int bits = TypeBits();
    // Starting from the value read keeps the axes that the option does not name.
    Vec3 value = ReadValue();
    if (bits & kX) value.x = m_backVector.x;
    if (bits & kY) value.y = m_backVector.y;
    if (bits & kZ) value.z = m_backVector.z;
    WriteValue(value);
  } else if (m_useBackVector) {
    WriteValue(m_vector);
  }
}

template <class TypeOption>
void VectorScheduler<TypeOption>::InitChange(bool p_isPing) {
  if (!Owner()) return;
  _setUpForPing = p_isPing;
  // Has to come before the reads below, since the distance is measured from the clamped value.
  CheckIfCanClampInitialValues(p_isPing);
  m_current = Vec3(0);
  const bool towardsVector = p_isPing || m_useBackVector;
  const Vec3 v = p_isPing || !m_useBackVector ? m_vector : m_backVector;
  if (TypeBits() == 1) {
    m_whole = v;
  } else if (TypeBits() == kPercent) {
    const Vec3 now = ReadValue();
    // A factor of 1.5 takes a scale of 2 to 3, a change of 1; the pong divides 3 by 1.5 and gets a
    // change of -1. The sign is thus already in m_whole, and ApplyChange does not turn it.
    const Vec3 target = towardsVector ? now * v : Divided(now, v);
    m_whole = target - now;
  } else if (towardsVector) {
    m_whole = NamedAxes(v - ReadValue());
  }
}

template <class TypeOption>
void VectorScheduler<TypeOption>::ApplyChange(bool p_isPing, float p_timeScale) {
  if (!Owner()) return;
  const Vec3 target = m_whole * p_timeScale;
  // With a whole of 8, going from 0.25 to 0.5 writes 2. Repeating the same progress writes 0, so
  // the extra update in the finish step does no harm.
  Vec3 delta = target - m_current;
  m_current = target;
  if (!p_isPing && !m_useBackVector && TypeBits() != kPercent) delta = -delta;
  WriteValue(ReadValue() + delta);
}

template <class TypeOption>
void VectorScheduler<TypeOption>::OnPongUpdate() {
  if (!IsFinishingWholeCycle()) {
    // The time scale of a pong falls from 1 to 0, while ApplyChange expects the share already
    // done, rising from 0 to 1.
    SetAmount(false, 1 - GetTimeScale());
    return;
  }
  // A ping-pong run that is force-finished in its ping ends where its whole run would: the ping is
  // completed first, and then its pong.
  if (!_setUpForPing) InitChange(true);
  SetAmount(true, 1);
  InitChange(false);
  SetAmount(false, 1);
}

// The member bodies stand in this file and not in the header, so a scheduler over another option
// enum needs its own line here.
template class VectorScheduler<MoveTypeOptionEnum>;
template class VectorScheduler<RotationTypeOptionEnum>;
template class VectorScheduler<ScaleTypeOptionEnum>;

void MovementScheduler::Describe(TypeBuilder<MovementScheduler>& type) {
  DescribeShared(type, "m_currentDistanceMovedBy", "m_distanceToMoveBy", "m_moveVector",
                 "m_moveBackVector", "m_moveTypeOption", "m_isLocalDistance",
                 "m_useMoveBackVector");
}

Vec3 MovementScheduler::GetTransformVector() {
  Node* owner = Owner();
  if (!owner) return Vec3(0);
  return m_isLocal ? owner->LocalPosition() : owner->Position();
}

void MovementScheduler::SetTransformVector(Vec3 value) {
  Node* owner = Owner();
  if (!owner) return;
  m_isLocal ? owner->SetLocalPosition(value) : owner->SetPosition(value);
}

void RotationScheduler::Describe(TypeBuilder<RotationScheduler>& type) {
  DescribeShared(type, "m_currentDistanceRotatedBy", "m_distanceToRotateBy", "m_rotateVector",
                 "m_rotateBackVector", "m_rotationTypeOption", "m_isLocalRotation",
                 "m_useRotateBackVector");
}

Vec3 RotationScheduler::ReadValue() {
  Node* owner = Owner();
  if (!owner) return Vec3(0);
  // The angles are subtracted as plain numbers, with no shortest way round: a turn from 350 to 10
  // runs through -340 degrees, not 20.
  return m_isLocal ? owner->LocalAngles() : owner->Angles();
}

void RotationScheduler::WriteValue(Vec3 value) {
  Node* owner = Owner();
  if (!owner) return;
  m_isLocal ? owner->SetLocalAngles(value) : owner->SetAngles(value);
}

void ScaleScheduler::Describe(TypeBuilder<ScaleScheduler>& type) {
  DescribeShared(type, "m_currentScaledValueBy", "m_scaleValueBy", "m_scaleVector",
                 "m_scaleBackVector", "m_scaleTypeOption", "m_isLocalScale",
                 "m_useScaleBackVector");
}

Vec3 ScaleScheduler::ReadValue() {
  Node* owner = Owner();
  if (!owner) return Vec3(0);
  return m_isLocal ? owner->LocalScale() : owner->Scale();
}

void ScaleScheduler::WriteValue(Vec3 value) {
  Node* owner = Owner();
  if (!owner) return;
  // The world scale is written through the helper, while the local one is set on the node
  // directly.
  m_isLocal ? owner->SetLocalScale(value) : VeskUtils::SetLossyScale(owner, value);
}

}  // namespace orlo
