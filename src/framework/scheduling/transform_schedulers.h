#pragma once

#include "engine/base/math.h"
#include "framework/scheduling/time_scheduler.h"

namespace orlo {

// The bits 4, 8 and 16 name the x, y and z axes of a "To" change.

enum class MoveTypeOptionEnum {
  MoveBy = 1,
  MoveToX = 4,
  MoveToY = 8,
  MoveToXY = 12,
  MoveToZ = 16,
  MoveToXZ = 20,
  MoveToYZ = 24,
  MoveToXYZ = 28
};

enum class RotationTypeOptionEnum {
  RotateBy = 1,
  RotateToX = 4,
  RotateToY = 8,
  RotateToXY = 12,
  RotateToZ = 16,
  RotateToXZ = 20,
  RotateToYZ = 24,
  RotateToXYZ = 28
};

enum class ScaleTypeOptionEnum {
  ScaleBy = 1,
  ScalePercentBy = 2,
  ScaleToX = 4,
  ScaleToY = 8,
  ScaleToXY = 12,
  ScaleToZ = 16,
  ScaleToXZ = 20,
  ScaleToYZ = 24,
  ScaleToXYZ = 28
};

/// A timer that changes one vector of its `Owner` over each phase: in the ping by or to a vector,
/// in the pong back again or on to a second vector. Only each tick's increment is written, so
/// changes that others make meanwhile stay and add up.
template <class TypeOption>
class VectorScheduler : public TimeScheduler {
 public:
  bool UseVectorsToClampInitialValues() const { return m_useVectorsToClampInitialValues; }
  void SetUseVectorsToClampInitialValues(bool value) { m_useVectorsToClampInitialValues = value; }
  /// Snaps the value to the vectors at a phase start, for "To" changes, when asked to.
  void CheckIfCanClampInitialValues(bool p_isPing);

 protected:
  VectorScheduler() { SetCancelOnClick(false); }

  /// The fields that the three classes share, under each class's own names.
  template <class T>
  static void DescribeShared(TypeBuilder<T>& type, const char* current, const char* whole,
                             const char* vector, const char* back, const char* option,
                             const char* local, const char* useBack);

  virtual Vec3 ReadValue() = 0;
  virtual void WriteValue(Vec3 value) = 0;

  /// The set-up at the start of each phase.
  void InitChange(bool p_isPing);
  /// Brings the change of the phase to `p_timeScale` of the whole.
  void ApplyChange(bool p_isPing, float p_timeScale);
  /// Applies the progress of a tick, through the subclass's own operation.
  virtual void SetAmount(bool p_isPing, float p_timeScale) = 0;

  void OnPingStart() override { InitChange(true); }
  void OnPongStart() override { InitChange(false); }
  void OnPingUpdate() override { SetAmount(true, GetTimeScale()); }
  void OnPongUpdate() override;

  int TypeBits() const { return static_cast<int>(m_typeOption); }
  bool IsTo() const { return TypeBits() >= 4; }
  Vec3 NamedAxes(Vec3 change) const;

  Vec3 m_current{0};
  Vec3 m_whole{0};
  Vec3 m_vector{0};
  Vec3 m_backVector{0};
  TypeOption m_typeOption = static_cast<TypeOption>(1);
  bool m_isLocal = false;
  bool m_useBackVector = false;
  bool m_useVectorsToClampInitialValues = false;

 private:
  /// The direction of the latest set-up.
  bool _setUpForPing = false;
};

/// Moves its `Owner`: its local position, or with `m_isLocalDistance` clear, its world position.
class MovementScheduler : public VectorScheduler<MoveTypeOptionEnum> {
 public:
  static void Describe(TypeBuilder<MovementScheduler>& type);

  Vec3 CurrentDistanceMovedBy() const { return m_current; }
  void SetCurrentDistanceMovedBy(Vec3 value) { m_current = value; }
  Vec3 DistanceToMoveBy() const { return m_whole; }
  void SetDistanceToMoveBy(Vec3 value) { m_whole = value; }
  Vec3 MoveVector() const { return m_vector; }
  void SetMoveVector(Vec3 value) { m_vector = value; }
  Vec3 MoveBackVector() const { return m_backVector; }
  void SetMoveBackVector(Vec3 value) { m_backVector = value; }
  MoveTypeOptionEnum MoveTypeOption() const { return m_typeOption; }
  void SetMoveTypeOption(MoveTypeOptionEnum value) { m_typeOption = value; }
  bool IsLocalDistance() const { return m_isLocal; }
  void SetIsLocalDistance(bool value) { m_isLocal = value; }
  bool UseMoveBackVector() const { return m_useBackVector; }
  void SetUseMoveBackVector(bool value) { m_useBackVector = value; }

  void InitDistanceToMoveBy(bool p_isPing) { InitChange(p_isPing); }
  virtual Vec3 GetTransformVector();
  virtual void SetTransformVector(Vec3 value);
  virtual void SetAmountToMove(bool p_isPing, float p_timeScale) {
    ApplyChange(p_isPing, p_timeScale);
  }

 protected:
  Vec3 ReadValue() override { return GetTransformVector(); }
  void WriteValue(Vec3 value) override { SetTransformVector(value); }
  void SetAmount(bool p_isPing, float p_timeScale) override {
    SetAmountToMove(p_isPing, p_timeScale);
  }
};

/// Turns its `Owner`: its local or world angles, in degrees, as three plain numbers.
class RotationScheduler : public VectorScheduler<RotationTypeOptionEnum> {
 public:
  static void Describe(TypeBuilder<RotationScheduler>& type);

  Vec3 CurrentDistanceRotatedBy() const { return m_current; }
  void SetCurrentDistanceRotatedBy(Vec3 value) { m_current = value; }
  Vec3 DistanceToRotateBy() const { return m_whole; }
  void SetDistanceToRotateBy(Vec3 value) { m_whole = value; }
  Vec3 RotateVector() const { return m_vector; }
  void SetRotateVector(Vec3 value) { m_vector = value; }
  Vec3 RotateBackVector() const { return m_backVector; }
  void SetRotateBackVector(Vec3 value) { m_backVector = value; }
  RotationTypeOptionEnum RotationTypeOption() const { return m_typeOption; }
  void SetRotationTypeOption(RotationTypeOptionEnum value) { m_typeOption = value; }
  bool IsLocalRotation() const { return m_isLocal; }
  void SetIsLocalRotation(bool value) { m_isLocal = value; }
  bool UseRotateBackVector() const { return m_useBackVector; }
  void SetUseRotateBackVector(bool value) { m_useBackVector = value; }

  void InitRotationToMoveBy(bool p_isPing) { InitChange(p_isPing); }
  virtual void SetAmountToRotate(bool p_isPing, float p_timeScale) {
    ApplyChange(p_isPing, p_timeScale);
  }

 protected:
  Vec3 ReadValue() override;
  void WriteValue(Vec3 value) override;
  void SetAmount(bool p_isPing, float p_timeScale) override {
    SetAmountToRotate(p_isPing, p_timeScale);
  }
};

/// Scales its `Owner`: its local scale, or with `m_isLocalScale` clear, its world scale.
class ScaleScheduler : public VectorScheduler<ScaleTypeOptionEnum> {
 public:
  static void Describe(TypeBuilder<ScaleScheduler>& type);

  ScaleScheduler() { m_isLocal = true; }

  Vec3 CurrentScaledValueBy() const { return m_current; }
  void SetCurrentScaledValueBy(Vec3 value) { m_current = value; }
  Vec3 ScaleValueBy() const { return m_whole; }
  void SetScaleValueBy(Vec3 value) { m_whole = value; }
  Vec3 ScaleVector() const { return m_vector; }
  void SetScaleVector(Vec3 value) { m_vector = value; }
  Vec3 ScaleBackVector() const { return m_backVector; }
  void SetScaleBackVector(Vec3 value) { m_backVector = value; }
  ScaleTypeOptionEnum ScaleTypeOption() const { return m_typeOption; }
  void SetScaleTypeOption(ScaleTypeOptionEnum value) { m_typeOption = value; }
  bool IsLocalScale() const { return m_isLocal; }
  void SetIsLocalScale(bool value) { m_isLocal = value; }
  bool UseScaleBackVector() const { return m_useBackVector; }
  void SetUseScaleBackVector(bool value) { m_useBackVector = value; }

  void InitScaleValueBy(bool p_isPing) { InitChange(p_isPing); }
  virtual void SetAmountToScale(bool p_isPing, float p_timeScale) {
    ApplyChange(p_isPing, p_timeScale);
  }

 protected:
  Vec3 ReadValue() override;
  void WriteValue(Vec3 value) override;
  void SetAmount(bool p_isPing, float p_timeScale) override {
    SetAmountToScale(p_isPing, p_timeScale);
  }
};

}  // namespace orlo
