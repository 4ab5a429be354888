/*
 * Deals the round's objects, places them and flies them in, in the same way for asteroids and
 * drones. `Generate` pairs answers with start points at random, takes objects from the pool and
 * registers them for touch. `MoveToStartPos` must follow it, as it counts the list just filled,
 * and the last arrival then sets off `OnObjectControllerMainShowComplete`. The drone controller
 * also handles the way out: it returns a departed drone and its asteroid to their pools and
 * reports when no drone is left.
 */
#include "levels/level07/objects.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/touchable_object_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/scene_root.h"
#include "levels/level07/asteroid.h"
#include "levels/level07/dron.h"
#include "levels/level07/general.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

/// Units a second.
constexpr float kFlyInSpeed = 150;
/// How far beyond the screen edge a hidden object waits.
constexpr float kHiddenMargin = 50;
constexpr float kShowSoundDelay = 0.25f;

}  // namespace

void Level_07_StartPoint_Struct::Describe(TypeBuilder<Level_07_StartPoint_Struct>& type) {
  type.Field("direction", &Level_07_StartPoint_Struct::direction)
      .Field("showAngleRange", &Level_07_StartPoint_Struct::showAngleRange);
}

void Level_07_StartPoint::Describe(TypeBuilder<Level_07_StartPoint>& type) {
  type.Field("list_ShowInfo", &Level_07_StartPoint::list_ShowInfo)
      .Field("startRotationRange", &Level_07_StartPoint::startRotationRange);
}

// The object.

void Level_07_ObjectMain::Describe(TypeBuilder<Level_07_ObjectMain>& type) {
  type.Base<ObjectPoolItemList>()
      .Field("textMesh_FontNumber", &Level_07_ObjectMain::textMesh_FontNumber)
      .Field("script_objectSizeGetter", &Level_07_ObjectMain::script_objectSizeGetter)
      .Field("isTouchMove", &Level_07_ObjectMain::isTouchMove)
      .Method("OnMoveToStartPosStart", &Level_07_ObjectMain::OnMoveToStartPosStart)
      .Method("OnMoveToStartPosComplete", &Level_07_ObjectMain::OnMoveToStartPosComplete);
}

// Runs at the end of the fly-in, or directly from `MoveToStartPos` for an object already in place,
// so the controller counts both.
void Level_07_ObjectMain::OnMoveToStartPosComplete() {
  Tween::Stop(node());
  if (auto done = OnObjectMainMoveStartPosComplete) done();
}

void Level_07_ObjectMain::Create(Level_07_StartPoint& pointStruct, int answer, bool isHide) {
  iAnswer = answer;
  startPos = pointStruct.node().Position();
  // An object from the pool may still have the rotation of its last round.
  node().SetLocalAngles({0, 0, 0});
  if (isHide) {
    SetStartHidePos(pointStruct);
  } else {
    node().SetPosition(startPos);
  }
}

// Picks one of the point's directions and puts the object past that edge of the screen. `f` is the
// distance to go along the drawn angle, and it decides only the axis the direction leaves free, as
// the other is set outright below. With a direction of (0, 0) the distance is 0 and the object
// stays at its point.
void Level_07_ObjectMain::SetStartHidePos(Level_07_StartPoint& pointStruct) {
  const Vec2 view = UsefulFeatures::CameraSize();
  const Rect rect = script_objectSizeGetter->ObjectRect();
  const Vec2 offset = script_objectSizeGetter->Offset();
  const float w = rect.width;
  const float h = std::abs(rect.height);
  const Vec3 point = pointStruct.node().Position();

  const Level_07_StartPoint_Struct& show = Random::Pick(pointStruct.list_ShowInfo);
  const Vec2 d = show.direction;
  const float angle =
      glm::radians<float>(Random::Range(show.showAngleRange.x, show.showAngleRange.y));
  // With a view 800 wide, a width of 100, no offset, the point at x = 100 and direction (1, 0),
  // this is |500 - 100| = 400. At 30 degrees the object then waits 400 * 0.5 = 200 above its
  // point.
  const float fx = std::abs(d.x * (view.x / 2 + w + offset.x) - std::abs(d.x) * point.x);
  const float k = d.y == 1 ? 2.0f : 1.25f;
  const float fy = std::abs(d.y * (view.y / 2 + h / k + offset.y) - std::abs(d.y) * point.y);
  const float f = fx != 0 ? fx : fy;

  Vec3 hidden{point.x + f * std::cos(angle), point.y + f * std::sin(angle), point.z};
  // In the same example x becomes 400 + 50 + 50 = 500, whatever the angle.
  if (d.x != 0) hidden.x = d.x * (view.x / 2 + w / 2 + kHiddenMargin) - offset.x;
  if (d.y != 0) hidden.y = d.y * (view.y / 2 + h / 2 + kHiddenMargin) - offset.y;
  node().SetPosition(hidden);
}

// Returns the length of the flight in seconds: 300 units take 300 / 150 = 2. An object already at
// its place reports its arrival before this returns, and `OnMoveToStartPosStart` isn't called for
// it.
float Level_07_ObjectMain::MoveToStartPos() {
  const Vec2 at = node().Position();
  if (at == Vec2(startPos)) {
    OnMoveToStartPosComplete();
    return 0;
  }
  const float time = glm::distance(at, Vec2(startPos)) / kFlyInSpeed;
  Tween::MoveTo(node(), {.x = startPos.x, .y = startPos.y})
      .Time(time)
      .Ease(Ease::OutSine)
      .OnStart(this, &Level_07_ObjectMain::OnMoveToStartPosStart)
      .OnComplete(this, &Level_07_ObjectMain::OnMoveToStartPosComplete);
  return time;
}

// The controllers.

void Level_07_ObjectControllerMain::Describe(TypeBuilder<Level_07_ObjectControllerMain>& type) {
  type.Base<ObjectPoolControllerList>().Field(
      "list_PositionContainer", &Level_07_ObjectControllerMain::list_PositionContainer);
}

// Picks a container at random and collects its start points on first use, keeping them for later
// rounds. The list is returned as a copy because `Generate` erases from it.
std::vector<Ref<Level_07_StartPoint>> Level_07_ObjectControllerMain::GetRndPositionList() {
  const int index = Random::Index(list_PositionContainer.size());
  if (list_PositionStruct.empty()) list_PositionStruct.resize(list_PositionContainer.size());
  auto& points = list_PositionStruct[index];
  if (points.empty()) {
    for (Node* each : UsefulFeatures::GetChildrenListObject(*list_PositionContainer[index])) {
      if (auto* point = each->Get<Level_07_StartPoint>()) points.emplace_back(point);
    }
    if (auto* own = list_PositionContainer[index]->Get<Level_07_StartPoint>()) {
      points.insert(points.begin(), Ref<Level_07_StartPoint>(own));
    }
  }
  return points;
}

void Level_07_ObjectControllerMain::Generate(const std::vector<int>& list_exersise) {
  std::vector<Ref<Level_07_StartPoint>> positions = GetRndPositionList();
  std::vector<int> answers = list_exersise;
  // The body runs once before any test, so both lists must hold something. The loop ends early
  // when the start points run out.
  do {
    const int i = Random::Index(answers.size());
    const int j = Random::Index(positions.size());
    auto& object = getObject<Level_07_ObjectMain>();
    object.node().SetParent(&node());
    object.OnObjectMainMoveStartPosComplete = {
        this, &Level_07_ObjectControllerMain::OnObjectMainMoveStartPosComplete};
    // In the first round objects are asked to stand at their places, later to wait off the screen.
    // A drone ignores this and always starts hidden.
    object.Create(*positions[j], answers[i], GamesDifficultyAnalysis::GetRoundPlayCount() > 0);
    // The answer and the point are erased together with their use, so neither is dealt twice in a
    // round.
    answers.erase(answers.begin() + i);
    positions.erase(positions.begin() + j);
    GamesMainTouchableController::SceneTouches().AddWatchObject(
        object.node(), &object, touchType::touchTestBy_objectSizeGetter, object.isTouchMove);
    list_Objects.emplace_back(object);
  } while (list_Objects.size() < list_exersise.size() && !positions.empty() && !answers.empty());
}

void Level_07_ObjectControllerMain::MoveToStartPos() {
  // The count must be complete before the first object is sent off, since one already in place
  // reports from inside the loop.
  showObjectCount = static_cast<int>(list_Objects.size());
  // An arrival at once can change the list.
  const auto objects = list_Objects;
  for (const Ref<Level_07_ObjectMain>& object : objects) {
    if (object) object->MoveToStartPos();
  }
}

void Level_07_ObjectControllerMain::OnObjectMainMoveStartPosComplete() {
  // Fires only on the step from 1 to 0: of three objects the third arrival sets it off, and any
  // later report is ignored.
  if (showObjectCount-- == 1) {
    if (auto done = OnObjectControllerMainShowComplete) done();
  }
}

void Level_07_AsteroidController::Describe(TypeBuilder<Level_07_AsteroidController>& type) {
  type.Base<Level_07_ObjectControllerMain>();
}

void Level_07_DroneController::Describe(TypeBuilder<Level_07_DroneController>& type) {
  type.Base<Level_07_ObjectControllerMain>();
}

void Level_07_DroneController::Generate(const std::vector<int>& list_exersise) {
  Level_07_ObjectControllerMain::Generate(list_exersise);
  for (const Ref<Level_07_ObjectMain>& object : list_Objects) {
    auto* dron = object.As<Level_07_Dron>();
    if (!dron) continue;
    dron->OnDronLeaveComplete = {this, &Level_07_DroneController::OnDronLeaveComplete};
    // Resets the claw, which may come from the pool as its last catch left it.
    dron->script_DronCatcher->Init();
  }
}

void Level_07_DroneController::MoveToStartPos() {
  Level_07_ObjectControllerMain::MoveToStartPos();
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Show, {.delay = kShowSoundDelay});
}

void Level_07_DroneController::OnDronLeaveComplete(Level_07_Dron& selfDron) {
  // Erased first, so the test for an empty list below counts only the drones still to leave.
  std::erase(list_Objects, Ref<Level_07_ObjectMain>(selfDron));
  Level_07_ExerciseController& exercise = *Level_07_General::Instance()->script_ExerciseController;
  // Still the asteroid matched in `SelectRight`; it goes back to its own controller's pool, not to
  // this one.
  if (Level_07_AsteroidExercise* asteroid = selfDron.NearestAsteroid()) {
    exercise.script_AsteroidController->addObject(*asteroid, asteroid->ObjectPrefabId);
  }
  exercise.script_DroneController->addObject(selfDron, selfDron.ObjectPrefabId);
  if (list_Objects.empty()) {
    if (auto done = OnDroneControllerComplete) done();
  }
}

}  // namespace orlo
