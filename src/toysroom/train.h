#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/ease.h"
#include "engine/base/event.h"
#include "engine/base/key_curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/routine.h"
#include "framework/input/object_size_getter.h"
#include "toysroom/cabinet_item.h"

namespace orlo {

class ToysRoom_Toy;

/// The moving parts of a transport, which follow its drive.
class ToysRoom_Transport_Animation : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_Transport_Animation>& type);

  void Init() { InitVirtual(); }
  void OnMoveStart();
  void OnMoveUpdate(Vec3 pos);
  void OnMoveComplete() { OnMoveCompleteVirtual(); }
  /// From the last step's position; never negative.
  float GetMoveShift(Vec2 curPos) const;

  virtual void OnMoveCompleteVirtual() {}
  virtual void OnMoveStartVirtual() {}
  virtual void OnMoveUpdateVirtual(Vec3) {}
  virtual void InitVirtual() {}

 protected:
  Vec3 prevPos{0};
};

/// The pipe squashes and the cab bobs along a curve, by distance driven.
class ToysRoom_Transport_Train_Body : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_Transport_Train_Body>& type);

  Ref<Node> pipeTransform;
  Ref<Node> cabineTransform;
  /// Repeats: its time grows for as long as the train drives.
  KeyCurve animationCurve;
  float progressKoef = 1;
  float pipeSkaleKoef = 1;
  float cabineMoveKoef = 1;

  void Init();
  void OnMoveUpdate(float shift);
  void OnMoveStop();

 private:
  float time = 0;
  Vec3 capineStartLocalPos{0};
  Vec2 pipeStartScale{1};
};

/// The coupling rod, stretched from its pivot to a point on a wheel.
class ToysRoom_Transport_Train_Stick : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_Transport_Train_Stick>& type);

  Ref<SpriteRenderer> selfSprite;
  Ref<Node> point;

  void OnUpdatePos();
};

/// The train's door, whose animations' ends drive the train on.
class ToysRoom_Transport_Train_Door : public Component {
 public:
  enum class DOOR_STATE { open = 0, open_prcess = 1, close = 2, close_process = 3 };
  using actionTrainDoor = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_Transport_Train_Door>& type);

  actionTrainDoor OnTrainDoorOpen, OnTrainDoorClose;
  Ref<Skeleton> skeletonAnimation;

  DOOR_STATE DoorState() const { return doorState; }

  void Init();
  void Open();
  void Close();
  void animationEventComplete(const Playback& entry);

  void OnDestroy() override;

 private:
  DOOR_STATE doorState = DOOR_STATE::close;
};

class ToysRoom_Transport_Animation_Train : public ToysRoom_Transport_Animation {
 public:
  static void Describe(TypeBuilder<ToysRoom_Transport_Animation_Train>& type);

  Ref<ToysRoom_Transport_Train_Door> script_Door;
  Ref<ToysRoom_Transport_Train_Stick> script_Stick;
  Ref<ToysRoom_Transport_Train_Body> script_Body;
  std::vector<Ref<Node>> list_Whells;

  void InitVirtual() override;
  void OnMoveUpdateVirtual(Vec3 pos) override;
  void OnMoveCompleteVirtual() override;
  /// Two degrees counter-clockwise a unit driven, whichever way.
  void WhellRotation(float shift);
  void DoorOpen() { script_Door->Open(); }
  void DoorClose() { script_Door->Close(); }
};

/// A seat for one kind of toy.
struct ToysRoom_Transport_Main_PositionStruct {
  static void Describe(TypeBuilder<ToysRoom_Transport_Main_PositionStruct>& type);

  std::string name;
  TOY_TYPE toyType = TOY_TYPE::none;
  Ref<Node> positionTransform;
};

/// A transport that drives in from the right, stops, takes a toy and drives out to the left,
/// where the toy goes back to its shelf.
class ToysRoom_Transport_Main : public Component {
 public:
  enum class DESTANATION_TYPE { start = 0, middle = 1, end = 2 };

  static void Describe(TypeBuilder<ToysRoom_Transport_Main>& type);

  /// The one in the room.
  static inline Ref<ToysRoom_Transport_Main> instance;

  Ref<ToysRoom_Transport_Animation> script_TransportAnimation;
  Ref<objectSizeGetter> script_objectSizeGetter;
  std::vector<ToysRoom_Transport_Main_PositionStruct> list_PositionStruct;

  ToysRoom_Toy* Script_Toy() const { return script_Toy.get(); }

  void Init();
  void MoveTo(DESTANATION_TYPE destanationPoint) { MoveToVirtual(destanationPoint); }
  void OnMoveStart(DESTANATION_TYPE destanationPoint);
  void OnMoveUpdate(Vec3 pos);
  void OnMoveComplete(DESTANATION_TYPE destanationPoint);
  Node* GetToyPos(TOY_TYPE toyType);
  bool AddToy(ToysRoom_Toy& toy);
  void OnAddToyComplete();
  void MoveToEndCoroutine();
  void MoveToEndCoroutineStop() { StopRoutines("OnMoveToEndCoroutine"); }

  virtual void OnAddToyCompleteVirtual() {}
  virtual Routine OnMoveToEndCoroutine();
  virtual void OnMoveCompleteVirtual(DESTANATION_TYPE destanationPoint);
  virtual void OnMoveStartVirtual(DESTANATION_TYPE) {}
  virtual void OnMoveUpdateVirtual(Vec3 pos);
  virtual Ease GetDestanationEaseType(DESTANATION_TYPE destanationPoint);
  virtual float GetDestanationDelay(DESTANATION_TYPE) { return 0; }
  virtual float GetDestanationSpeed(DESTANATION_TYPE) { return 100; }
  virtual Vec3 GetDestanationPosition(DESTANATION_TYPE destanationPoint);
  virtual void MoveToVirtual(DESTANATION_TYPE destanationPoint);
  virtual bool IsCanAddToy() { return !script_Toy; }
  virtual void InitVirtual() {}

  void OnCreate() override { instance = this; }

 protected:
  Ref<ToysRoom_Toy> script_Toy;
};

/// The toy train.
class ToysRoom_Transport_Main_Train : public ToysRoom_Transport_Main {
 public:
  static void Describe(TypeBuilder<ToysRoom_Transport_Main_Train>& type);

  void InitVirtual() override;
  Vec3 GetDestanationPosition(DESTANATION_TYPE destanationPoint) override;
  float GetDestanationDelay(DESTANATION_TYPE destanationPoint) override;
  bool IsCanAddToy() override;
  void MoveToVirtual(DESTANATION_TYPE destanationPoint) override;
  void OnTrainDoorClose();
  void OnMoveCompleteVirtual(DESTANATION_TYPE destanationPoint) override;
  void OnTrainDoorOpen();
  Routine OnMoveToEndCoroutine() override;
  void OnAddToyCompleteVirtual() override;

 private:
  Ref<ToysRoom_Transport_Animation_Train> script_AnimationTrain;
};

/// Sends a train whenever a toy lies about, one at a time.
class ToysRoom_Transport_Controller : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_Transport_Controller>& type);

  static inline Ref<ToysRoom_Transport_Controller> instance;

  Template<ToysRoom_Transport_Main> prefab_Transport;

  /// A toy off its shelf, riding the train included.
  bool IsHasFreeToy();
  void CreateTransport();
  void Init() {}

  void OnCreate() override { instance = this; }
};

}  // namespace orlo
