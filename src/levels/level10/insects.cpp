/*
 * Runs the task in which insects come into the garden and are tapped away. Show draws how many
 * flies and bugs to make, and GeneateInsect hooks each one to the controller, sends it off and has
 * it watched for touches. A tap leads from OnTouchDown through FallDown to OnFallDownComplete,
 * which reports back to the controller before the node is destroyed. The controller's list_Insects
 * holds those not yet gone, and the task completes when a report empties it.
 */
#include "levels/level10/insects.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/task_manager.h"
#include "levels/level10/garden.h"
#include "levels/level10/general.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using Insect = Level_10_InsectMain;
using Insects = Level_10_InsectsController;

constexpr int kFewestFlies = 3, kMostFlies = 5;
constexpr int kFewestBugs = 1, kMostBugs = 2;
constexpr float kBuzzFadeSeconds = 0.25f;
// Margin outside the view for starting places. Flies use it above the top and beyond the sides as
// well.
constexpr float kBelowView = 50;
constexpr float kFallBelowView = 100;
constexpr float kFallSpeed = 500;
/// Flies landing above this come in from the top.
constexpr float kHighLanding = 100;

AudioController& Sound() { return AudioController::Instance(); }
Level_10_General& Level() { return *Level_10_General::Instance(); }
Vec2 View() { return UsefulFeatures::CameraSize(); }

}  // namespace

// Any insect.

void Insect::Describe(TypeBuilder<Insect>& type) {
  type.Base<GamesTouchableObject>()
      .Field("skeletonAnimation", &Insect::skeletonAnimation)
      .Field("selfInsecrType", &Insect::selfInsecrType)
      .Field("isDead", &Insect::isDead)
      .Method("FallDown", &Insect::FallDown)
      .Method("OnFallDownComplete", &Insect::OnFallDownComplete)
      .Method("OnMoveToStartComplete", &Insect::OnMoveToStartComplete);
}

void Insect::OnCreate() { SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation); }

void Insect::OnTouchDown(WatchTouchableObjects&) {
  if (isDead) return;
  Level_10_General& level = Level();
  level.TaskHelpTimerStart();
  level.script_TaskController->Complete(*this);
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_BugSquash);
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(node());
  // Ends a flight in that is still running. Left going, it would pull against the fall, and a
  // bug's would end in OnMoveToStartComplete, which plays another clip over the destroy clip.
  Tween::Stop(node());
  Skeleton& skeleton = *skeletonAnimation;
  skeleton.StopAll();
  skeleton.Play(0, "Destroy");
  // The destroy clip's track time, 0 now: the fall begins next frame.
  const Playback* destroy = skeleton.Current(0);
  CallAfter("FallDown", destroy ? destroy->time : 0);
}

// The time comes from the target alone, not from the insect's height: in a view 640 high the
// target is -420 and the fall takes 0.84 seconds from anywhere, so higher insects drop faster. The
// turn uses the same time and ends with the fall.
void Insect::FallDown() {
  const float target = -View().y / 2 - kFallBelowView;
  const float time = std::abs(target) / kFallSpeed;
  Tween::MoveTo(node(), {.y = target})
      .Time(time)
      .Ease(Ease::InSine)
      .OnComplete(this, &Insect::OnFallDownComplete);
  const float turn = static_cast<float>(Random::Int(20, 64) * UsefulFeatures::GetSign());
  Tween::RotateTo(node(), {.z = node().LocalAngle() + turn}).Time(time).Ease(Ease::InSine);
}

void Insect::OnFallDownComplete() {
  Tween::Stop(node());
  // The report comes before Destroy, because the controller finds its entry by comparing against
  // this very object.
  if (auto call = OnInsectDestroy) call(*this);
  Destroy(&node());
}

// A bug.

void Level_10_Bug::Describe(TypeBuilder<Level_10_Bug>& type) {
  type.Base<Insect>().Method("Eat", &Level_10_Bug::Eat);
}

// centerPoint has to be set first, since SetStartPos works out the start from it. The tween names
// only x and y; z is already right from the start position.
void Level_10_Bug::MoveToStart(Vec3 pos) {
  centerPoint = pos;
  SetStartPos();
  skeletonAnimation->Play(0, "Fly", {.loop = true, .timeScale = Random::Range(0.8f, 1.2f)});
  Tween::MoveTo(node(), {.x = pos.x, .y = pos.y})
      .Speed(static_cast<float>(Random::Int(50, 74)))
      .Ease(Ease::OutSine)
      .OnComplete(this, &Level_10_Bug::OnMoveToStartComplete);
}

// Starts 50 to 199 to one side of the landing place and just under the view, turned towards its
// goal. For a landing x of 100, a draw of 80 and a negative sign, the start x is 20.
void Level_10_Bug::SetStartPos() {
  const float x =
      centerPoint.x + static_cast<float>(Random::Int(50, 199) * UsefulFeatures::GetSign());
  const Vec3 start{x, -View().y / 2 - kBelowView, centerPoint.z};
  node().SetPosition(start);
  node().SetLocalAngle(UsefulFeatures::GetAngle(start, centerPoint));
}

// Eating is first booked here, on landing, so a bug doesn't eat while it is still flying in.
void Level_10_Bug::OnMoveToStartComplete() {
  skeletonAnimation->Play(0, "Fly_Complete");
  StartEatTimer();
}

void Level_10_Bug::StartEatTimer() { CallAfter("Eat", Random::Range(3, 7)); }

// Each meal books the next one, which keeps the bug eating until OnTouchDown cancels the call.
void Level_10_Bug::Eat() {
  skeletonAnimation->Play(0, "Eat");
  StartEatTimer();
}

void Level_10_Bug::OnTouchDown(WatchTouchableObjects& watchObj) {
  // A pending Eat would play its clip on track 0 over the destroy clip and book yet another meal.
  CancelCalls("Eat");
  Insect::OnTouchDown(watchObj);
}

// A fly.

void Level_10_Fly::Describe(TypeBuilder<Level_10_Fly>& type) { type.Base<Insect>(); }

// Body and wings run on separate tracks with separately drawn speeds, so flies don't move in step.
// No completion is hooked up: both clips loop on after landing, which makes the hover.
void Level_10_Fly::MoveToStart(Vec3 pos) {
  centerPoint = pos;
  SetStartPos();
  skeletonAnimation->Play(0, "BodyFly", {.loop = true, .timeScale = Random::Range(0.75f, 1.25f)});
  skeletonAnimation->Play(1, "WingFly", {.loop = true, .timeScale = Random::Range(0.75f, 1.25f)});
  Tween::MoveTo(node(), {.x = pos.x, .y = pos.y})
      .Speed(static_cast<float>(Random::Int(75, 124)))
      .Ease(Ease::OutSine);
}

void Level_10_Fly::SetStartPos() {
  Vec3 scale = node().LocalScale();
  if (centerPoint.x < 0) {
    // The mirroring flips whatever scale the node has, so a second call for a fly on the left
    // would undo it. The sign also picks the side the fly enters from further down.
    scale.x = -scale.x;
    node().SetLocalScale(scale);
  }
  Vec3 start{0, 0, centerPoint.z};
  if (centerPoint.y > kHighLanding) {
    start.x = centerPoint.x + static_cast<float>(Random::Int(-150, 149));
    start.y = View().y / 2 + kBelowView;
  } else {
    // With an unmirrored prefab and a view 1000 wide, a fly landing at x -200 enters from -550,
    // and one landing at x 200 from 550.
    start.x = (scale.x < 0 ? -1.0f : 1.0f) * (View().x / 2 + kBelowView);
    start.y = centerPoint.y + static_cast<float>(Random::Int(-50, 49));
  }
  node().SetPosition(start);
}

// The task.

void Insects::Describe(TypeBuilder<Insects>& type) {
  type.Base<Level_10_TaskManager>()
      .Field("flyPointsContainerGO", &Insects::flyPointsContainerGO)
      .Field("prefab_Fly", &Insects::prefab_Fly)
      .Field("prefab_Bug", &Insects::prefab_Bug);
}

void Insects::OnCreate() {
  list_FlyPoints.clear();
  if (!flyPointsContainerGO) return;
  for (Node* point : flyPointsContainerGO->Subtree(Inactive::Include)) {
    // The subtree includes the container itself, which is not a landing point.
    if (point != flyPointsContainerGO.get()) list_FlyPoints.emplace_back(point);
  }
}

void Insects::Show() {
  GeneateFly(Random::Int(kFewestFlies, kMostFlies));
  GeneateBug(Random::Int(kFewestBugs, kMostBugs));
  const VOICE_TYPE voice = GamesTaskMeneger::GetTutorialVoice();
  if (!Sound().IsVoicePlayNow(voice)) Sound().PlayVoice(voice);
  Sound().PlaySoundEffect(SOUND_TYPE::Level_10_Bugs, {.isLoop = true});
  // Silenced before the fade, so the loop doesn't start with a burst at its normal volume.
  Sound().SetVolume(SOUND_TYPE::Level_10_Bugs, 0);
  Sound().FadeSoundIn(SOUND_TYPE::Level_10_Bugs, kBuzzFadeSeconds);
  Level().TaskHelpTimerStart();
}

// A used point is erased, so no two flies share one and the points limit the count: five flies
// asked for with four points left gives four. Points are not put back for later calls.
void Insects::GeneateFly(int count) {
  for (int i = 0; i < count && !list_FlyPoints.empty(); ++i) {
    const int index = Random::Index(list_FlyPoints.size());
    GeneateInsect(*prefab_Fly, list_FlyPoints[index]->Position());
    list_FlyPoints.erase(list_FlyPoints.begin() + index);
  }
}

// The count is capped by the pots, so two bugs with one pot gives one. A drawn pot without a plant
// or without bug places is passed over and not replaced, so fewer bugs may come.
void Insects::GeneateBug(int count) {
  const auto& pots = Level().script_GardenController->list_PotController;
  if (pots.empty()) return;
  const int potCount = static_cast<int>(pots.size());
  for (const int index :
       UsefulFeatures::GenerateRandomList(0, potCount, std::min(count, potCount))) {
    const Level_10_Plant* plant = pots[index]->script_Plant.get();
    if (!plant || plant->list_BugsPosition.empty()) continue;
    const Node& place = *Random::Pick(plant->list_BugsPosition);
    Level_10_InsectMain& bug = GeneateInsect(*prefab_Bug, place.Position());
    // Set after GeneateInsect, because parenting there keeps the world pose and may change the
    // local scale.
    bug.node().SetLocalScale(place.LocalScale());
  }
}

// The callback is in place before the insect can be touched, and the parent is set before
// MoveToStart positions it. Touch is watched from the start of the flight, so an insect can be
// squashed before it lands.
Insect& Insects::GeneateInsect(const Insect& prefab, Vec3 pos) {
  Insect& insect = Instantiate(prefab);
  list_Insects.emplace_back(&insect);
  insect.OnInsectDestroy = {this, &Insects::OnInsectDestroy};
  insect.node().SetParent(&node(), Keep::WorldPose);
  insect.MoveToStart(pos);
  GamesMainTouchableController::SceneTouches().AddWatchObject(insect.node(), &insect,
                                                              insect.selfTouchType, false);
  return insect;
}

// Runs once an insect has fallen out of view, not at the tap, so the task ends after the last
// fall.
void Insects::OnInsectDestroy(Insect& insect) {
  std::erase_if(list_Insects, [&](const Ref<Insect>& each) { return each.get() == &insect; });
  if (!list_Insects.empty()) return;
  Sound().FadeSoundOut(SOUND_TYPE::Level_10_Bugs, kBuzzFadeSeconds);
  Level().TaskHelpTimerStop();
  if (auto call = OnTaskComplete) call();
}

}  // namespace orlo
