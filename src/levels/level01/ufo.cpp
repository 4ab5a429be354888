/*
 * Carries out an abduction as a chain of tweens and timed calls, each booking the next. The saucer
 * flies in along a curve, beams the animal up, leaves sideways, comes back, sets down a new animal
 * and flies off along the same curve. The dispatcher shapes that curve around the animal before it
 * starts the saucer. The curve must stay as it is until the saucer has gone, since both flights
 * read it.
 */
#include "levels/level01/ufo.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr int kFlightTrack = 0;
constexpr int kRayTrack = 1;

constexpr float kFlightSeconds = 5;
constexpr float kFarScale = 0.3f;
/// As long as the beam is drawn.
constexpr float kHoverHeight = 250;

/// For the beam to come on or go off.
constexpr float kRaySeconds = 1.5f;
constexpr float kBeamingSeconds = 2;
constexpr float kAboardScale = 0.35f;

constexpr float kSideSpeed = 300;
constexpr float kOutOfSightSeconds = 2;
constexpr float kSettleSeconds = 0.5f;

float DrawSwerve() {
  const int width = Random::Int(150, 249);
  return width * UsefulFeatures::GetSign();
}

}  // namespace

// The saucer.

void Level_01_Ufo::Describe(TypeBuilder<Level_01_Ufo>& type) {
  type.Field("skeletonAnimation", &Level_01_Ufo::skeletonAnimation)
      .Field("script_AnimalsController", &Level_01_Ufo::script_AnimalsController);
}

void Level_01_Ufo::GetAnimal(BezierCurve& approach, float time, Level_01_Animals& target) {
  path = approach;
  animal = target;
  // The kind and the place are kept apart from the animal, which is destroyed on board, because
  // its successor needs both.
  animalType = target.selfAnimalType;
  pointGO = target.PointGO;
  skeletonAnimation->Play(kFlightTrack, "Move", {.loop = true});
  PlayFlySound();
  Fly(0, 1).Time(time).OnComplete(this, &Level_01_Ufo::OnGetAnimalMoveComplete);
}

void Level_01_Ufo::OnGetAnimalMoveComplete() {
  ShowRay();
  // Gives the beam time to come on before the animal rises.
  CallAfter("AnimalsMoveUp", kRaySeconds, &Level_01_Ufo::AnimalsMoveUp);
}

void Level_01_Ufo::AnimalsMoveUp() {
  BeamAnimal(node().Position().y, kAboardScale, Ease::InSine)
      .OnComplete(this, &Level_01_Ufo::OnAnimalsMoveUpComplete);
}

void Level_01_Ufo::OnAnimalsMoveUpComplete() {
  HideRay();
  // By now the animal is up at the saucer and shrunk to 0.35. From here until AddAnimal there is
  // none to work on.
  Destroy(animal->node());
  // A whole view's width from the middle is twice as far out as the edge. The delay lets the beam
  // go off first.
  Tween::MoveTo(node(), {.x = UsefulFeatures::CameraSize().x * UsefulFeatures::GetSign()})
      .Delay(kRaySeconds)
      .Speed(kSideSpeed)
      .Ease(Ease::InSine)
      .OnComplete(this, &Level_01_Ufo::OnMoveToSideComplete);
}

void Level_01_Ufo::OnMoveToSideComplete() {
  // Goes back to the x of the animal's place, so that the new animal can be lowered straight down.
  Tween::MoveTo(node(), {.x = pointGO->Position().x})
      .Delay(kOutOfSightSeconds)
      .Speed(kSideSpeed)
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_01_Ufo::OnMoveToSideBackComplete);
}

void Level_01_Ufo::OnMoveToSideBackComplete() {
  CallAfter("AddAnimal", kSettleSeconds, &Level_01_Ufo::AddAnimal);
}

void Level_01_Ufo::AddAnimal() {
  ShowRay();
  animal =
      script_AnimalsController->GetAnimal(script_AnimalsController->GetAnimalsType(animalType));
  // Hands on the place, so that this animal can be taken and replaced in its turn.
  animal->PointGO = pointGO;
  // It starts at the saucer but at the depth of its place, since the way down changes only y.
  animal->node().SetPosition({Vec2(node().Position()), pointGO->Position().z});
  // The size at which the last animal came aboard; the way down brings it back to 1.
  animal->node().SetLocalScale(Vec3(kAboardScale));
  CallAfter("AnimalsMoveDown", kRaySeconds, &Level_01_Ufo::AnimalsMoveDown);
}

void Level_01_Ufo::AnimalsMoveDown() {
  BeamAnimal(pointGO->Position().y, 1, Ease::OutSine)
      .OnComplete(this, &Level_01_Ufo::OnAnimalsMoveDownComplete);
}

void Level_01_Ufo::OnAnimalsMoveDownComplete() {
  HideRay();
  // Waits until the animal stands in its place at full size.
  Level_01_AnimalsController::Watch(*animal);
  // The way in, backwards. The sound hangs on the start of the tween, so it waits out the delay
  // with it.
  Fly(1, 0)
      .Delay(kRaySeconds)
      .Time(kFlightSeconds)
      .OnStart(this, &Level_01_Ufo::PlayFlySound)
      .OnComplete(this, &Level_01_Ufo::OnMoveAwayComplete);
}

TweenSetup<float> Level_01_Ufo::Fly(float from, float to) {
  return Tween::Value(node(), from, to)
      .Ease(Ease::OutSine)
      .OnUpdate(this, &Level_01_Ufo::OnMoveUpdate);
}

void Level_01_Ufo::OnMoveUpdate(float val) {
  // The scale follows the path: 0.3 at its far end, 0.65 halfway and 1 above the animal.
  node().SetLocalScale(Vec3(Lerp(kFarScale, 1.0f, val)));
  node().SetPosition(path->PointAt(val));
}

void Level_01_Ufo::PlayFlySound() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_Ufo_Fly);
}

void Level_01_Ufo::ShowRay() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_Ufo_Ray_Show);
  // The beam has a track of its own, so the looping "Move" goes on beneath it.
  skeletonAnimation->Play(kRayTrack, "Ray_Show");
}

void Level_01_Ufo::HideRay() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_Ufo_Ray_Hide);
  skeletonAnimation->Play(kRayTrack, "Ray_Hide");
}

TweenSetup<> Level_01_Ufo::BeamAnimal(float y, float scale, Ease ease) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_Ufo_Catch);
  Tween::ScaleTo(animal->node(), {.x = scale, .y = scale}).Time(kBeamingSeconds).Ease(ease);
  // Only the move is returned, for the caller to hang the next step on. The scaling takes the same
  // time, so its end needs no watching.
  return Tween::MoveTo(animal->node(), {.y = y}).Time(kBeamingSeconds).Ease(ease);
}

// Its dispatcher.

void Level_01_UfoController::Describe(TypeBuilder<Level_01_UfoController>& type) {
  type.Field("script_Ufo", &Level_01_UfoController::script_Ufo)
      .Field("pathCurve", &Level_01_UfoController::pathCurve);
}

void Level_01_UfoController::OnStart() {
  SpriteTexturesController::ChangeSkeletonTexture(*script_Ufo->skeletonAnimation);
  // Has to be set before the first flight, whose end is reported through it.
  script_Ufo->OnUfoComplete = {this, &Level_01_UfoController::OnUfoComplete};
}

void Level_01_UfoController::CatchAnimal(Level_01_Animals& animal) {
  isBusy = true;
  GeneratePath(animal.node().Position());
  script_Ufo->GetAnimal(*pathCurve, kFlightSeconds, animal);
}

void Level_01_UfoController::GeneratePath(Vec2 pos) {
  const auto& anchors = pathCurve->anchors;
  // Each call draws its own side, so the two bends may fall on the same side of the animal or on
  // both. Their heights stay as the scene has them.
  anchors.at(0)->node().SetX(pos.x + DrawSwerve());
  anchors.at(1)->node().SetX(pos.x - DrawSwerve());
  // The end of the approach is straight above the animal: one at a height of 100 puts the saucer
  // at 350. The curve needs at least three anchors.
  anchors.at(2)->node().SetXY({pos.x, pos.y + kHoverHeight});
}

}  // namespace orlo
