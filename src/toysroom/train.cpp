/*
 * Runs the toy train as a chain of callbacks. While a toy is off its shelf the controller creates
 * one transport, a tween drives it in from the right, and the ends of the door's animations move
 * it to the next step. A toy taken aboard, or a wait with no free toy, closes the door, and the
 * closed door starts the drive out to the left. Each tween step also reaches the moving parts,
 * which work from the distance covered. At the far end the toy goes to the cabinet and the shared
 * instance is cleared before a successor is requested.
 */
#include "toysroom/train.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "toysroom/cabinet.h"
#include "toysroom/toys.h"
#include "toysroom/toys_room.h"

namespace orlo {
namespace {

using DESTANATION_TYPE = ToysRoom_Transport_Main::DESTANATION_TYPE;
using DOOR_STATE = ToysRoom_Transport_Train_Door::DOOR_STATE;

// The start, middle and end positions share this height and depth, so a drive changes x alone.
constexpr float kRoadY = -271, kRoadZ = -8;
constexpr float kTrainStopX = -23;
constexpr float kSeatReach = 50;
constexpr float kSeatSpeed = 200;
constexpr float kSeatLift = 0.1f;
constexpr float kLeaveDelay = 1;
constexpr float kEmptyWait = 2;
constexpr float kWheelTurnPerUnit = 2;
/// Beyond the rod's pivot, so the rod covers the crank pin.
constexpr float kRodOverhang = 17;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

// The moving parts.

void ToysRoom_Transport_Animation::Describe(TypeBuilder<ToysRoom_Transport_Animation>&) {}

// Sets the origin for the first shift of a drive. Without it that shift would be measured from
// wherever prevPos was left, which is the zero vector on a new transport.
void ToysRoom_Transport_Animation::OnMoveStart() {
  prevPos = node().Position();
  OnMoveStartVirtual();
}

// The hook runs while prevPos still holds the previous step, because GetMoveShift measures from
// it. Storing pos first would make the shift 0 and freeze the wheels and the bobbing.
void ToysRoom_Transport_Animation::OnMoveUpdate(Vec3 pos) {
  OnMoveUpdateVirtual(pos);
  prevPos = pos;
}

// Depth is left out: from (10, 0) to (7, 4) the shift is 5, whatever the z values.
float ToysRoom_Transport_Animation::GetMoveShift(Vec2 curPos) const {
  return glm::distance(Vec2(prevPos), curPos);
}

void ToysRoom_Transport_Train_Body::Describe(TypeBuilder<ToysRoom_Transport_Train_Body>& type) {
  using Self = ToysRoom_Transport_Train_Body;
  type.Field("pipeTransform", &Self::pipeTransform)
      .Field("cabineTransform", &Self::cabineTransform)
      .Field("animationCurve", &Self::animationCurve)
      .Field("progressKoef", &Self::progressKoef)
      .Field("pipeSkaleKoef", &Self::pipeSkaleKoef)
      .Field("cabineMoveKoef", &Self::cabineMoveKoef);
}

// Records the rest pose that OnMoveUpdate offsets from and OnMoveStop returns to, so it must run
// before the first drive.
void ToysRoom_Transport_Train_Body::Init() {
  capineStartLocalPos = cabineTransform->LocalPosition();
  pipeStartScale = Vec2(pipeTransform->LocalScale());
}

// Here time adds up distance, not seconds, so the bobbing slows down with the train. The pose is
// computed from the rest pose at each step, so errors do not build up. With both pose coefficients
// at 1, a rest scale of (1, 1) and a curve value of 0.1, the pipe scales to (0.9, 1.1) and the cab
// sits 0.1 higher.
void ToysRoom_Transport_Train_Body::OnMoveUpdate(float shift) {
  time += progressKoef * shift;
  const float a = animationCurve.Evaluate(time);
  pipeTransform->SetLocalScale(
      {pipeStartScale.x - a * pipeSkaleKoef, pipeStartScale.y + a * pipeSkaleKoef, 1});
  cabineTransform->SetLocalPosition(
      {capineStartLocalPos.x, capineStartLocalPos.y + a * cabineMoveKoef, capineStartLocalPos.z});
}

// Puts the curve back to its beginning for the next drive and eases both parts to rest from
// whatever pose the last step left.
void ToysRoom_Transport_Train_Body::OnMoveStop() {
  time = 0;
  Tween::ScaleTo(*pipeTransform, Axes::XY(pipeStartScale))
      .Time(kSettleSeconds)
      .Ease(Ease::InOutSine);
  Tween::MoveTo(*cabineTransform, Axes::XY(Vec2(capineStartLocalPos)), Space::Local)
      .Time(kSettleSeconds)
      .Ease(Ease::InOutSine);
}

void ToysRoom_Transport_Train_Stick::Describe(TypeBuilder<ToysRoom_Transport_Train_Stick>& type) {
  type.Field("selfSprite", &ToysRoom_Transport_Train_Stick::selfSprite)
      .Field("point", &ToysRoom_Transport_Train_Stick::point);
}

// Turns the rod towards the point and sets its width from their distance in the plane: 60 apart
// gives a width of 77. The sprite's height is kept.
void ToysRoom_Transport_Train_Stick::OnUpdatePos() {
  const Vec3 from = node().Position(), to = point->Position();
  const float d = glm::distance(Vec2(from), Vec2(to));
  const float a = UsefulFeatures::GetAngle(from, to);
  node().SetAngles({0, 0, a - 90});
  selfSprite->size = Vec2(d + kRodOverhang, selfSprite->Size().y);
}

void ToysRoom_Transport_Train_Door::Describe(TypeBuilder<ToysRoom_Transport_Train_Door>& type) {
  type.Field("skeletonAnimation", &ToysRoom_Transport_Train_Door::skeletonAnimation);
}

// One handler serves both animations and tells them apart by the name of the finished entry.
void ToysRoom_Transport_Train_Door::Init() {
  skeletonAnimation->completed.AddOnce(this,
                                       &ToysRoom_Transport_Train_Door::animationEventComplete);
}

// Detaches the handler so that the skeleton does not call a destroyed door. The test covers a
// skeleton that has gone first.
void ToysRoom_Transport_Train_Door::OnDestroy() {
  if (skeletonAnimation) {
    skeletonAnimation->completed.Remove(this,
                                        &ToysRoom_Transport_Train_Door::animationEventComplete);
  }
}

// The door counts as open only when the animation has ended, so IsCanAddToy refuses a toy offered
// while it is still opening.
void ToysRoom_Transport_Train_Door::Open() {
  skeletonAnimation->Play(0, "Open");
  doorState = DOOR_STATE::open_prcess;
}

// Leaves the open state at once, so toys are refused from the start of the closing animation.
void ToysRoom_Transport_Train_Door::Close() {
  skeletonAnimation->Play(0, "Close");
  doorState = DOOR_STATE::close_process;
}

// The state changes before the callback because the handlers act on it: closing leads to
// MoveToVirtual, which would play Close again instead of driving off if it still saw
// close_process.
void ToysRoom_Transport_Train_Door::animationEventComplete(const Playback& entry) {
  if (entry.Name() == "Open") {
    doorState = DOOR_STATE::open;
    if (auto call = OnTrainDoorOpen) call();
  } else if (entry.Name() == "Close") {
    doorState = DOOR_STATE::close;
    if (auto call = OnTrainDoorClose) call();
  }
}

void ToysRoom_Transport_Animation_Train::Describe(
    TypeBuilder<ToysRoom_Transport_Animation_Train>& type) {
  using Self = ToysRoom_Transport_Animation_Train;
  type.Base<ToysRoom_Transport_Animation>()
      .Field("script_Door", &Self::script_Door)
      .Field("script_Stick", &Self::script_Stick)
      .Field("script_Body", &Self::script_Body)
      .Field("list_Whells", &Self::list_Whells);
}

// The body has to record its rest pose before a drive changes it. The rod is fitted once here so
// that it is already in place before the first step.
void ToysRoom_Transport_Animation_Train::InitVirtual() {
  script_Body->Init();
  script_Door->Init();
  script_Stick->OnUpdatePos();
}

void ToysRoom_Transport_Animation_Train::OnMoveUpdateVirtual(Vec3 pos) {
  const float s = GetMoveShift(Vec2(pos));
  script_Body->OnMoveUpdate(s);
  WhellRotation(s);
  // Fitted after the wheels have turned, since its end point rides on one of them; done earlier,
  // the rod would trail a step behind.
  script_Stick->OnUpdatePos();
}

void ToysRoom_Transport_Animation_Train::OnMoveCompleteVirtual() { script_Body->OnMoveStop(); }

// Adds to the present angle, so the wheels carry on from where the last drive left them. A shift
// of 10 turns them by 20 degrees.
void ToysRoom_Transport_Animation_Train::WhellRotation(float shift) {
  for (const Ref<Node>& wheel : list_Whells) {
    wheel->SetLocalAngle(wheel->LocalAngles().z + kWheelTurnPerUnit * shift);
  }
}

// The transport.

void ToysRoom_Transport_Main_PositionStruct::Describe(
    TypeBuilder<ToysRoom_Transport_Main_PositionStruct>& type) {
  using Self = ToysRoom_Transport_Main_PositionStruct;
  type.Field("name", &Self::name)
      .Field("toyType", &Self::toyType)
      .Field("positionTransform", &Self::positionTransform);
}

// OnMoveToEndCoroutine is registered through a pointer to a virtual member, so the name reaches a
// subclass's override without a second registration.
void ToysRoom_Transport_Main::Describe(TypeBuilder<ToysRoom_Transport_Main>& type) {
  using Self = ToysRoom_Transport_Main;
  type.Field("script_TransportAnimation", &Self::script_TransportAnimation)
      .Field("script_objectSizeGetter", &Self::script_objectSizeGetter)
      .Field("list_PositionStruct", &Self::list_PositionStruct)
      .Method("OnMoveStart", &Self::OnMoveStart)
      .Method("OnMoveUpdate", &Self::OnMoveUpdate)
      .Method("OnMoveComplete", &Self::OnMoveComplete)
      .Method("OnAddToyComplete", &Self::OnAddToyComplete)
      .Method("OnMoveToEndCoroutine", &Self::OnMoveToEndCoroutine);
}

// Must finish before the first MoveTo: it puts the node at the point where the drive begins, and
// InitVirtual sets up what a subclass needs for driving.
void ToysRoom_Transport_Main::Init() {
  script_TransportAnimation->Init();
  node().SetPosition(GetDestanationPosition(DESTANATION_TYPE::start));
  InitVirtual();
}

// The drive starts from wherever the node is now. The destination is captured by value because the
// start and completion callbacks run after this method has returned.
void ToysRoom_Transport_Main::MoveToVirtual(DESTANATION_TYPE destanationPoint) {
  const Vec3 to = GetDestanationPosition(destanationPoint);
  Tween::Value(node(), node().Position(), to)
      .Delay(GetDestanationDelay(destanationPoint))
      .Speed(GetDestanationSpeed(destanationPoint))
      .Ease(GetDestanationEaseType(destanationPoint))
      .OnStart(this, [this, destanationPoint] { OnMoveStart(destanationPoint); })
      .OnUpdate(this, &ToysRoom_Transport_Main::OnMoveUpdate)
      .OnComplete(this, [this, destanationPoint] { OnMoveComplete(destanationPoint); });
}

void ToysRoom_Transport_Main::OnMoveStart(DESTANATION_TYPE destanationPoint) {
  OnMoveStartVirtual(destanationPoint);
  script_TransportAnimation->OnMoveStart();
}

void ToysRoom_Transport_Main::OnMoveUpdate(Vec3 pos) {
  OnMoveUpdateVirtual(pos);
  script_TransportAnimation->OnMoveUpdate(pos);
}

void ToysRoom_Transport_Main::OnMoveUpdateVirtual(Vec3 pos) { node().SetPosition(pos); }

void ToysRoom_Transport_Main::OnMoveComplete(DESTANATION_TYPE destanationPoint) {
  OnMoveCompleteVirtual(destanationPoint);
  script_TransportAnimation->OnMoveComplete();
}

// Reaching the end finishes the transport's life; arrivals elsewhere are left to subclasses. The
// toy may be missing, since a train can also leave empty.
void ToysRoom_Transport_Main::OnMoveCompleteVirtual(DESTANATION_TYPE destanationPoint) {
  if (destanationPoint != DESTANATION_TYPE::end) return;
  if (ToysRoom_Toy* toy = script_Toy.get()) {
    // Undoes the AddUnprocessedObject call made in AddToy when the toy was seated.
    GamesMainTouchableController::SceneTouches().RemoveUnprocessedObject(toy->node());
    ToysRoom_CabinetScrollController::instance->AddToyInstantly(*toy);
  }
  // CreateTransport takes a set instance for a transport still in the room and would create no
  // successor, so it is cleared first. The toy is handed over before that, so IsHasFreeToy looks
  // at the shelves after the handover.
  instance = nullptr;
  ToysRoom_Transport_Controller::instance->CreateTransport();
  orlo::Destroy(node());
}

// The transport slows into its stop and gathers speed from rest when it leaves.
Ease ToysRoom_Transport_Main::GetDestanationEaseType(DESTANATION_TYPE destanationPoint) {
  switch (destanationPoint) {
    case DESTANATION_TYPE::middle:
      return Ease::OutSine;
    case DESTANATION_TYPE::end:
      return Ease::InSine;
    default:
      return Ease::Linear;
  }
}

// The outer points lie half the view plus half the transport from x 0. With a view 1000 wide and a
// transport 400 wide that is 700, so a transport centred on its node has its near edge at 500,
// just at the edge of a view centred on 0.
Vec3 ToysRoom_Transport_Main::GetDestanationPosition(DESTANATION_TYPE destanationPoint) {
  const float cw = UsefulFeatures::CameraSize().x;
  const float tw = script_objectSizeGetter->ObjectRect().width;
  switch (destanationPoint) {
    case DESTANATION_TYPE::start:
      return {(cw + tw) / 2, kRoadY, kRoadZ};
    case DESTANATION_TYPE::middle:
      return {0, kRoadY, kRoadZ};
    case DESTANATION_TYPE::end:
      return {-(cw + tw) / 2, kRoadY, kRoadZ};
  }
  return {0, 0, 0};
}

// The first seat of the type wins. Null means that this transport has no place for such a toy, and
// AddToy then refuses it.
Node* ToysRoom_Transport_Main::GetToyPos(TOY_TYPE toyType) {
  for (const ToysRoom_Transport_Main_PositionStruct& seat : list_PositionStruct) {
    if (seat.toyType == toyType) return seat.positionTransform.get();
  }
  return nullptr;
}

// A refusal returns before the first change, so the toy is left as it was. The reach is measured
// in the plane and includes its limit: an offset of (30, 40) is exactly 50 and is accepted.
bool ToysRoom_Transport_Main::AddToy(ToysRoom_Toy& toy) {
  if (!IsCanAddToy()) return false;
  Node* seat = GetToyPos(toy.toyType);
  if (!seat) return false;
  if (glm::distance(Vec2(toy.node().Position()), Vec2(seat->Position())) > kSeatReach) return false;
  // Set before the slide begins, so IsCanAddToy already refuses a second toy while this one is
  // moving.
  script_Toy = &toy;
  GamesMainTouchableController::SceneTouches().AddUnprocessedObject(toy.node());
  const Vec3 at = toy.node().Position();
  toy.node().SetPosition({at.x, at.y, at.z + kSeatLift});
  toy.node().SetParent(seat);
  // Read after SetParent, so the offset is in the seat's own coordinates; an offset of 50 takes
  // 0.25 seconds. The tween moves x and y alone, which keeps the lift in z until the slide ends.
  const float slide = glm::length(Vec2(toy.node().LocalPosition())) / kSeatSpeed;
  Tween::ScaleTo(toy.node(), {.x = 1, .y = 1}).Time(slide);
  Tween::MoveTo(toy.node(), {.x = 0, .y = 0}, Space::Local)
      .Time(slide)
      .OnComplete(this, &ToysRoom_Transport_Main::OnAddToyComplete);
  return true;
}

// Clears the remaining z offset. The hook runs even if the toy has gone, so the train still
// leaves.
void ToysRoom_Transport_Main::OnAddToyComplete() {
  if (script_Toy) script_Toy->node().SetLocalPosition({0, 0, 0});
  OnAddToyCompleteVirtual();
}

// Stops a pending run first, so there is one countdown and it starts over at its full length.
void ToysRoom_Transport_Main::MoveToEndCoroutine() {
  StopRoutines("OnMoveToEndCoroutine");
  StartRoutine("OnMoveToEndCoroutine");
}

// The base transport does not leave by itself; the single wait is what makes this body a
// coroutine.
Routine ToysRoom_Transport_Main::OnMoveToEndCoroutine() { co_await Wait::NextTick(); }

// The train.

void ToysRoom_Transport_Main_Train::Describe(TypeBuilder<ToysRoom_Transport_Main_Train>& type) {
  type.Base<ToysRoom_Transport_Main>();
}

// Needs a ToysRoom_Transport_Animation_Train as the transport's animation. It must run before
// MoveToVirtual, which reads the door through the pointer set here.
void ToysRoom_Transport_Main_Train::InitVirtual() {
  script_AnimationTrain =
      dynamic_cast<ToysRoom_Transport_Animation_Train*>(script_TransportAnimation.get());
  script_AnimationTrain->script_Door->OnTrainDoorOpen = {
      this, &ToysRoom_Transport_Main_Train::OnTrainDoorOpen};
  script_AnimationTrain->script_Door->OnTrainDoorClose = {
      this, &ToysRoom_Transport_Main_Train::OnTrainDoorClose};
}

Vec3 ToysRoom_Transport_Main_Train::GetDestanationPosition(DESTANATION_TYPE destanationPoint) {
  if (destanationPoint == DESTANATION_TYPE::middle) return {kTrainStopX, kRoadY, kRoadZ};
  return ToysRoom_Transport_Main::GetDestanationPosition(destanationPoint);
}

// A loaded train stands for a second behind its closed door. An empty one has already waited in
// OnMoveToEndCoroutine.
float ToysRoom_Transport_Main_Train::GetDestanationDelay(DESTANATION_TYPE destanationPoint) {
  return destanationPoint == DESTANATION_TYPE::end && script_Toy ? kLeaveDelay : 0;
}

bool ToysRoom_Transport_Main_Train::IsCanAddToy() {
  return script_AnimationTrain->script_Door->DoorState() == DOOR_STATE::open && !script_Toy;
}

// Drives only with the door closed. Otherwise it closes the door and drops the destination, and
// OnTrainDoorClose then asks for the end. Leaving therefore passes through here twice: once to
// close the door, once to drive.
void ToysRoom_Transport_Main_Train::MoveToVirtual(DESTANATION_TYPE destanationPoint) {
  if (script_AnimationTrain->script_Door->DoorState() == DOOR_STATE::close) {
    ToysRoom_Transport_Main::MoveToVirtual(destanationPoint);
  } else {
    script_AnimationTrain->DoorClose();
  }
}

void ToysRoom_Transport_Main_Train::OnTrainDoorClose() { MoveToVirtual(DESTANATION_TYPE::end); }

void ToysRoom_Transport_Main_Train::OnMoveCompleteVirtual(DESTANATION_TYPE destanationPoint) {
  ToysRoom_Transport_Main::OnMoveCompleteVirtual(destanationPoint);
  if (destanationPoint == DESTANATION_TYPE::middle) script_AnimationTrain->DoorOpen();
}

// The toys may have been put back while the train was driving in. If one is still out, no
// countdown starts and the door stays open for it.
void ToysRoom_Transport_Main_Train::OnTrainDoorOpen() {
  if (!ToysRoom_Transport_Controller::instance->IsHasFreeToy()) MoveToEndCoroutine();
}

// Asks again after the wait, because a toy may have come off its shelf meanwhile; the train then
// stays.
Routine ToysRoom_Transport_Main_Train::OnMoveToEndCoroutine() {
  co_await Wait::Seconds(kEmptyWait);
  if (!ToysRoom_Transport_Controller::instance->IsHasFreeToy()) {
    MoveToVirtual(DESTANATION_TYPE::end);
  }
}

void ToysRoom_Transport_Main_Train::OnAddToyCompleteVirtual() {
  MoveToVirtual(DESTANATION_TYPE::end);
}

// The controller.

void ToysRoom_Transport_Controller::Describe(TypeBuilder<ToysRoom_Transport_Controller>& type) {
  type.Field("prefab_Transport", &ToysRoom_Transport_Controller::prefab_Transport);
}

// A toy counts as free if it has no shelf item or if its shelf item is not holding a toy. Empty
// entries are skipped, and without a room the answer is no.
bool ToysRoom_Transport_Controller::IsHasFreeToy() {
  ToysRoom_General* room = ToysRoom_General::Instance();
  if (!room) return false;
  for (const Ref<ToysRoom_Toy>& toy : room->script_CabinetController->List_Toys()) {
    if (!toy) continue;
    ToysRoom_CabinetScrollItem* shelf = toy->Script_CabinetScrollItem();
    if (!shelf || !shelf->script_CabinetScrollItemToyController->CollectToy()) return true;
  }
  return false;
}

// A transport already in the room is kept and its countdown to an empty departure is cancelled.
// Otherwise one is created, provided that a toy is free.
void ToysRoom_Transport_Controller::CreateTransport() {
  if (ToysRoom_Transport_Main* transport = ToysRoom_Transport_Main::instance.get()) {
    transport->MoveToEndCoroutineStop();
    return;
  }
  if (!IsHasFreeToy()) return;
  auto& transport = Instantiate(*prefab_Transport, &node());
  ToysRoom_General::Dress(transport.node());
  // Init places the train off screen and connects its door, both of which the drive to the middle
  // relies on.
  transport.Init();
  transport.MoveToVirtual(DESTANATION_TYPE::middle);
}

}  // namespace orlo
