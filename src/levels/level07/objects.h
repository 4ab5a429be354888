#pragma once

#include <vector>

#include "engine/base/event.h"
#include "levels/common/object_pool.h"

namespace orlo {

class Label;
class objectSizeGetter;

/// One way of flying in to a start point.
struct Level_07_StartPoint_Struct {
  static void Describe(TypeBuilder<Level_07_StartPoint_Struct>& type);

  /// On each axis -1, 0 or 1: the screen edge that the object comes from, 0 for none.
  Vec2 direction{};
  /// Degrees: the directions from the point along which the object waits outside the screen.
  Vec2 showAngleRange{};
};

/// A place where an asteroid or a drone waits in a round.
class Level_07_StartPoint : public Component {
 public:
  static void Describe(TypeBuilder<Level_07_StartPoint>& type);

  std::vector<Level_07_StartPoint_Struct> list_ShowInfo;
  /// Kept with the point; the level does not read it.
  Vec2 startRotationRange{};
};

/// The base of the asteroids and drones: placed on a start point, flown in from outside the screen.
class Level_07_ObjectMain : public ObjectPoolItemList {
 public:
  using actionObjectMain = Callback<void()>;

  static void Describe(TypeBuilder<Level_07_ObjectMain>& type);

  virtual void OnMoveToStartPosStart() {}
  /// Stops the object's tweens and reports the arrival.
  virtual void OnMoveToStartPosComplete();
  /// Hidden objects wait outside the screen; the others stand on the point at once.
  virtual void Create(Level_07_StartPoint& pointStruct, int answer, bool isHide);
  /// Seconds of the fly-in; 0 when the object is already in place.
  virtual float MoveToStartPos();
  virtual void OnTouchDown() {}
  virtual void OnTouchUp() {}
  virtual void OnMove() {}

  /// Outside the screen, beyond the edge that one of the point's show records names.
  void SetStartHidePos(Level_07_StartPoint& pointStruct);

  int IAnswer() const { return iAnswer; }

  actionObjectMain OnObjectMainMoveStartPosComplete;
  Ref<Label> textMesh_FontNumber;
  Ref<objectSizeGetter> script_objectSizeGetter;
  bool isTouchMove = false;
  int iAnswer = 0;
  Vec3 startPos{};
};

/// The pool of one kind of object, which puts a round's objects on the start points of one layout.
class Level_07_ObjectControllerMain : public ObjectPoolControllerList {
 public:
  using actionObjectControllerMain = Callback<void()>;

  static void Describe(TypeBuilder<Level_07_ObjectControllerMain>& type);

  /// One object per answer, each on its own point of a randomly chosen layout.
  virtual void Generate(const std::vector<int>& list_exersise);
  virtual void MoveToStartPos();
  /// Counts an arrival; the last one raises `OnObjectControllerMainShowComplete`.
  void OnObjectMainMoveStartPosComplete();
  /// The start points of one layout, chosen at random; a new list each time.
  std::vector<Ref<Level_07_StartPoint>> GetRndPositionList();

  std::vector<Ref<Level_07_ObjectMain>>& List_Objects() { return list_Objects; }

  actionObjectControllerMain OnObjectControllerMainShowComplete;
  /// Each holds, at any depth, the start points of one layout.
  std::vector<Ref<Node>> list_PositionContainer;
  std::vector<std::vector<Ref<Level_07_StartPoint>>> list_PositionStruct;
  std::vector<Ref<Level_07_ObjectMain>> list_Objects;
  int showObjectCount = 0;
};

class Level_07_AsteroidController : public Level_07_ObjectControllerMain {
 public:
  static void Describe(TypeBuilder<Level_07_AsteroidController>& type);
};

class Level_07_Dron;

/// Brings the drones in, and takes back each with its asteroid once it has carried it away.
class Level_07_DroneController : public Level_07_ObjectControllerMain {
 public:
  using actionDroneController = Callback<void()>;

  static void Describe(TypeBuilder<Level_07_DroneController>& type);

  void Generate(const std::vector<int>& list_exersise) override;
  void MoveToStartPos() override;
  void OnDronLeaveComplete(Level_07_Dron& selfDron);

  /// The last drone of the round has left.
  actionDroneController OnDroneControllerComplete;
};

}  // namespace orlo
