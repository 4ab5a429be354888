/*
 * Plays a memory game with frogs: they croak a random sequence, which the player repeats by
 * tapping them. GenerateFrog must come before GenerateTask, which plays the sequence and then
 * opens the frogs to taps. A tapped frog only reports to the controller, which compares the tap
 * with the next entry of the task and answers with a croak or another animation; enough mistakes
 * close the taps, replay the sequence and start the answer afresh. Separately, the eye component
 * turns a pair of pupils towards the pointer.
 */
#include "levels/level08/frog.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/level_controller.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

// One-shots, the idle and the blinks have separate tracks, so a blink can play over the idle
// without replacing it.
constexpr int kTrackOneShot = 0;
constexpr int kTrackIdle = 1;
constexpr int kTrackEyes = 2;
constexpr float kLeastIdleScale = 0.5f;
constexpr float kLeastBlinkPause = 4;
constexpr float kLongestBlinkPause = 12;
constexpr int kBlinkCount = 3;
constexpr int kTaskLength = 3;
/// Every this many mistakes of a round the sequence is croaked again.
constexpr int kMistakesToFail = 3;
constexpr float kPraiseDelay = 1;
/// A replay that follows the failure sooner than this waits so long first.
constexpr float kReplayPause = 1.5f;
constexpr float kLeastLerp = 2;
constexpr float kMostLerp = 5;
constexpr float kPupilBackDelay = 0.5f;
constexpr float kPupilBackSpeed = 100;
constexpr float kRadiansPerDegree = 0.017453292f;

const SOUND_TYPE kCroaks[] = {SOUND_TYPE::Frog_Croak_1, SOUND_TYPE::Frog_Croak_2,
                              SOUND_TYPE::Frog_Croak_3, SOUND_TYPE::Frog_Croak_4,
                              SOUND_TYPE::Frog_Croak_5, SOUND_TYPE::Frog_Croak_6};

AudioController& Sound() { return AudioController::Instance(); }

GamesMainClass* Level() {
  // Gives null when the scene's controller is of another type, so callers test the result before
  // use.
  return dynamic_cast<GamesMainClass*>(GamesMainTouchableController::instance.get());
}

}  // namespace

// A frog.

void Level_08_Frog::Describe(TypeBuilder<Level_08_Frog>& type) {
  using Self = Level_08_Frog;
  type.Base<GamesTouchableObject>()
      .Field("skeletonAnimation", &Self::skeletonAnimation)
      .Field("frogId", &Self::frogId)
      .Field("isAcceptTapReaction", &Self::isAcceptTapReaction)
      .Field("frogСroaks", &Self::frogСroaks)
      .Method("OnCroak", &Self::OnCroak)
      .Method("OnClip", &Self::OnClip);
}

void Level_08_Frog::OnCreate() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
  skeletonAnimation->eventReached.Add(this, &Level_08_Frog::OnEvent);
  skeletonAnimation->completed.Add(this, &Level_08_Frog::animationEventComplete);
  OnIdleStart();
}

void Level_08_Frog::OnDestroy() {
  if (!skeletonAnimation) return;
  skeletonAnimation->eventReached.Remove(this, &Level_08_Frog::OnEvent);
  skeletonAnimation->completed.Remove(this, &Level_08_Frog::animationEventComplete);
}

void Level_08_Frog::OnIdleStart() {
  // A random pace keeps several frogs from breathing in unison.
  skeletonAnimation->Play(kTrackIdle, "Idle",
                          {.loop = true, .timeScale = Random::Range(kLeastIdleScale, 1.0f)});
  // Idling and blinking start and stop together; OnIdleStop is the counterpart.
  StartClipTimer();
}

void Level_08_Frog::StartClipTimer() {
  CallAfter("OnClip", Random::Range(kLeastBlinkPause, kLongestBlinkPause), &Level_08_Frog::OnClip);
}

void Level_08_Frog::StopClipTimer() { CancelCalls("OnClip"); }

void Level_08_Frog::OnClip() {
  // The number completes the animation's name: a draw of 2 plays Eye_Clip_02.
  skeletonAnimation->Play(kTrackEyes, "Eye_Clip_0" + std::to_string(Random::Int(1, kBlinkCount)),
                          {.loop = false});
  // Each blink books the next with a fresh random pause, so the chain runs until StopClipTimer
  // cancels it.
  StartClipTimer();
}

void Level_08_Frog::OnIdleStop() {
  // The timer goes first, else a blink could come up in the middle of a croak.
  StopClipTimer();
  skeletonAnimation->StopAll();
}

float Level_08_Frog::Croak(float delay) {
  CallAfter("OnCroak", delay, &Level_08_Frog::OnCroak);
  // The length of the croak alone, without the delay. PlayTask adds these up to place the frogs
  // one after another.
  return skeletonAnimation->DurationOf("Croak");
}

void Level_08_Frog::OnCroak() {
  OnIdleStop();
  skeletonAnimation->Play(kTrackOneShot, "Croak", {.loop = false});
}

void Level_08_Frog::Farting() {
  OnIdleStop();
  skeletonAnimation->Play(kTrackOneShot, "Farting", {.loop = false});
}

void Level_08_Frog::OnEvent(const Playback&, const AnimationEvent& e) {
  // The sound waits for the mouth to open in the animation, so it stays in step with the picture.
  if (e.name == "OnMouthOpen") Sound().PlaySoundEffect(frogСroaks);
  if (e.name == "OnFarting") Sound().PlaySoundEffect(SOUND_TYPE::Level_08_FrogFarting);
}

void Level_08_Frog::animationEventComplete(const Playback& entry) {
  // The idle and the blinks complete too, and are ignored here; only the end of a one-shot brings
  // the idle back, since OnIdleStop had cleared the tracks.
  if (entry.Name() == "Croak" || entry.Name() == "Farting") OnIdleStart();
}

bool Level_08_Frog::IsBusy() const {
  const Playback* current = skeletonAnimation->Current(kTrackOneShot);
  if (!current) return false;
  const bool isOwn = current->Name() == "Croak" || current->Name() == "Farting";
  // A finished animation may still be the track's current one, so the name alone does not prove
  // that the frog is busy.
  return isOwn && !current->IsComplete();
}

void Level_08_Frog::OnTouchDown(WatchTouchableObjects&) {
  // Taps during the frog's own one-shot are dropped, so a quick double tap on a croaking frog does
  // not count as two answers.
  if (!isAcceptTapReaction || IsBusy()) return;
  if (auto call = OnFrogTap) call(*this);
}

// The task.

void Level_08_FrogController::Describe(TypeBuilder<Level_08_FrogController>& type) {
  using Self = Level_08_FrogController;
  type.Field("list_FrogsPrefab", &Self::list_FrogsPrefab)
      .Field("list_PositionsGO", &Self::list_PositionsGO)
      .Method("OnGenerateTaskComplete", &Self::OnGenerateTaskComplete)
      .Method("OnRepeatTaskComplete", &Self::OnRepeatTaskComplete);
}

void Level_08_FrogController::GenerateFrog() {
  std::vector<SOUND_TYPE> croaks(std::begin(kCroaks), std::end(kCroaks));
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  for (std::size_t k = 0; k < list_PositionsGO.size(); ++k) {
    Level_08_Frog& frog = Instantiate(*Random::Pick(list_FrogsPrefab), &node());
    frog.node().SetPosition(list_PositionsGO[k]->Position());
    // The id is the index of the place. Tasks and answers are lists of these ids, and FrogOf turns
    // an id back into a frog.
    frog.frogId = static_cast<int>(k);
    frog.OnFrogTap = {this, &Level_08_FrogController::OnFrogTap};
    // No two frogs share a croak; a seventh place would find none left.
    if (!croaks.empty()) {
      const int index = Random::Index(croaks.size());
      frog.frogСroaks = croaks[index];
      // Taking the used croak out of the local list is what keeps them distinct; every call of
      // GenerateFrog starts with all six.
      croaks.erase(croaks.begin() + index);
    }
    touches.AddWatchObject(frog.node(), &frog, frog.selfTouchType, false);
    list_Frogs.push_back(frog);
  }
}

Level_08_Frog* Level_08_FrogController::FrogOf(int id) const {
  for (const Ref<Level_08_Frog>& frog : list_Frogs) {
    if (frog && frog->frogId == id) return frog.get();
  }
  return nullptr;
}

void Level_08_FrogController::GenerateTask() {
  // The range comes from the frogs already made, so the list must be filled by now.
  list_Task =
      UsefulFeatures::GenerateRandomList(0, static_cast<int>(list_Frogs.size()), kTaskLength);
  const float croaked = PlayTask(0);
  // Waits for the whole sequence to end before taps are let in.
  CallAfter("OnGenerateTaskComplete", croaked, &Level_08_FrogController::OnGenerateTaskComplete);
}

float Level_08_FrogController::PlayTask(float delay) {
  float t = delay;
  for (int id : list_Task) {
    // Each frog's delay is the sum of those before it. With croaks of 1 second and a delay of 0,
    // three frogs start at 0, 1 and 2, and the result is 3, the moment the last one falls silent.
    // An id without a frog takes no time.
    if (Level_08_Frog* frog = FrogOf(id)) t += frog->Croak(t);
  }
  return t;
}

void Level_08_FrogController::OnGenerateTaskComplete() {
  AcceptFrogReactionOnTap(true);
  Sound().PlayVoice(VOICE_TYPE::LEVEL_08_TASK_1_TAP);
  if (GamesMainClass* level = Level()) level->TaskHelpTimerStart();
}

void Level_08_FrogController::AcceptFrogReactionOnTap(bool flag) {
  for (const Ref<Level_08_Frog>& frog : list_Frogs) {
    if (frog) frog->isAcceptTapReaction = flag;
  }
}

void Level_08_FrogController::RemoveFrog() {
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  for (const Ref<Level_08_Frog>& frog : list_Frogs) {
    // Only ends the touch watching set up in GenerateFrog; the frogs stay in the list and in the
    // scene.
    if (frog) touches.RemoveWatchObject(frog->node());
  }
}

void Level_08_FrogController::OnFrogTap(Level_08_Frog& frog) {
  // Comes before the answer is judged, because the last right answer and a failed round stop the
  // timer again.
  if (GamesMainClass* level = Level()) level->TaskHelpTimerStart();
  list_Answer.push_back(frog.frogId);
  const std::size_t at = list_Answer.size() - 1;
  // Compares just the newest tap, as the earlier entries have already been found right.
  if (at < list_Task.size() && list_Task[at] == frog.frogId) {
    AnswerTrue(frog);
  } else {
    AnswerWrong(frog);
  }
}

void Level_08_FrogController::AnswerTrue(Level_08_Frog& frog) {
  GamesMainClass* level = Level();
  frog.Croak(0);
  if (level && level->script_BoyController) level->script_BoyController->AnimTrue();
  Sound().PlayVoice(VOICE_TYPE::TRUE, {.delay = kPraiseDelay});
  // The sequence is not finished yet, so the frogs stay open for the next tap.
  if (list_Answer.size() < list_Task.size()) return;

  if (level) level->TaskHelpTimerStop();
  list_Answer.clear();
  AcceptFrogReactionOnTap(false);
  // Comes last, so a listener that begins a new task at once finds the answer empty and its own
  // changes are not undone here.
  if (auto call = OnFrogControllerTaskComplete) call();
}

void Level_08_FrogController::AnswerWrong(Level_08_Frog& frog) {
  frog.Farting();
  GamesDifficultyAnalysis::AddMistake();
  // Takes back only the wrong tap. For the task 2, 0, 1 and the taps 2, 1 the answer returns to
  // just 2, and the next tap is again compared with 0.
  list_Answer.pop_back();
  // The mistake has been added above, so the count includes this one: the third and the sixth of a
  // round go on, the others leave the player to try again.
  if (GamesDifficultyAnalysis::RoundMistakeCount() % kMistakesToFail != 0) return;

  // Read again when the voice ends, to tell how long ago the round failed.
  roundFailTime = Clock::SinceSceneLoad();
  GamesMainClass* level = Level();
  if (level && level->script_BoyController) level->script_BoyController->AnimFalse();
  if (level) level->TaskHelpTimerStop();
  // Closed until OnRepeatTaskComplete, so that taps cannot mix with the replay.
  AcceptFrogReactionOnTap(false);
  // Unlike a single mistake, a failure drops the right taps too, since the player hears the
  // sequence from its beginning.
  list_Answer.clear();
  Sound().PlayVoice(VOICE_TYPE::FALSE, {.delay = kPraiseDelay});
  Sound().PlayVoice(VOICE_TYPE::LEVEL_08_TASK_1_FROG_LISTEN,
                    {.isAddToStack = true,
                     .callback = {this, &Level_08_FrogController::OnStartVoicPlayComplete}});
}

void Level_08_FrogController::OnStartVoicPlayComplete(const PlaySoundClass& soundClass,
                                                      AUDIO_EVENT eventType) {
  // The callback gets other events as well; the replay must start once, at the end of this one
  // line.
  if (eventType != AUDIO_EVENT::play_complete ||
      soundClass.selfVoiceType != VOICE_TYPE::LEVEL_08_TASK_1_FROG_LISTEN) {
    return;
  }
  // If the round failed at 10 seconds and the voice ends at 10.8, only 0.8 have passed, so the
  // first croak waits another 1.5. At 12 seconds it would start at once.
  const bool isSoon = Clock::SinceSceneLoad() - roundFailTime < kReplayPause;
  const float croaked = PlayTask(isSoon ? kReplayPause : 0);
  Sound().PlayVoice(VOICE_TYPE::LEVEL_08_TASK_1_FROG_REPEAT, {.delay = croaked});
  // On the game's clock, not on the voice's start: a voice faded in its delay never starts, and
  // with narration off it would start at once, while the frogs still croak.
  CallAfter("OnRepeatTaskComplete", croaked, &Level_08_FrogController::OnRepeatTaskComplete);
}

void Level_08_FrogController::OnRepeatTaskComplete() {
  AcceptFrogReactionOnTap(true);
  if (GamesMainClass* level = Level()) level->TaskHelpTimerStart();
}

// The eyes.

void Level_08_FrogEye::Describe(TypeBuilder<Level_08_FrogEye>& type) {
  using Self = Level_08_FrogEye;
  type.Field("pupilLeftGO", &Self::pupilLeftGO)
      .Field("pupilRightGO", &Self::pupilRightGO)
      .Field("pupilCenterLeftGO", &Self::pupilCenterLeftGO)
      .Field("pupilCenterRightGO", &Self::pupilCenterRightGO)
      .Field("maxDist", &Self::maxDist);
}

void Level_08_FrogEye::OnStart() {
  // Drawn once per pair of eyes, so some follow the pointer more lazily than others.
  lerpKoef = Random::Range(kLeastLerp, kMostLerp);
  // The rest positions, to which OnTouchUp sends the pupils back.
  startPosL = pupilLeftGO->LocalPosition();
  startPosR = pupilRightGO->LocalPosition();
  prevPosL = startPosL;
  prevPosR = startPosR;
}

void Level_08_FrogEye::OnUpdate() {
  // The mouse where there is one, else the first finger.
  const Touch* touch = Input::MouseTouch();
  if (!touch && !Input::Touches().empty()) touch = &Input::Touches().front();
  if (!touch) {
    // The touch has vanished without a final phase; this counts as a release, once, so the pupils
    // do not stay turned aside.
    if (isTouch) {
      isTouch = false;
      OnTouchUp(Vec3(0));
    }
    return;
  }
  const Vec3 at(touch->position, 0);
  if (touch->phase == TouchPhase::Began) {
    OnTouchDown();
    isTouch = true;
  } else if (touch->IsOver()) {
    // Cleared before the check below, so OnMove does not pull at the pupils after their way back
    // has been set up.
    isTouch = false;
    OnTouchUp(at);
  }
  if (isTouch) OnMove(at);
}

void Level_08_FrogEye::OnTouchDown() {
  // The pupils may be halfway back from the last touch, so following starts from where they are
  // now and does not jump.
  prevPosL = pupilLeftGO->LocalPosition();
  prevPosR = pupilRightGO->LocalPosition();
  Tween::Stop(*pupilLeftGO);
  Tween::Stop(*pupilRightGO);
}

void Level_08_FrogEye::OnMove(Vec3 touchPos) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 point = camera->ScreenToWorld(touchPos);
  prevPosL = GetPos(*pupilCenterLeftGO, point, prevPosL);
  pupilLeftGO->SetLocalPosition(prevPosL);
  prevPosR = GetPos(*pupilCenterRightGO, point, prevPosR);
  pupilRightGO->SetLocalPosition(prevPosR);
}

Vec3 Level_08_FrogEye::GetPos(const Node& centerPosGO, Vec3 touchPos, Vec3 prevPos) const {
  const Vec3 centre = centerPosGO.Position();
  const float angle = UsefulFeatures::GetAngle(centre, touchPos);
  // The pupil goes as far as the pointer, but no further than maxDist, which keeps it inside the
  // eye: with a limit of 10, a pointer 4 away gives 4 and one 300 away gives 10.
  const float r = std::min(glm::distance(Vec2(centre), Vec2(touchPos)), maxDist);
  const float turn = (angle + 90) * kRadiansPerDegree;
  const Vec3 local = centerPosGO.LocalPosition();
  const Vec3 target(local.x + r * std::cos(turn), local.y + r * std::sin(turn), local.z);
  // Covers a share of the remaining way each frame: 0.02 seconds at a factor of 5 gives a tenth.
  // The cap at 1 keeps a long frame from carrying the pupil past its target.
  return glm::mix(prevPos, target, std::min(Clock::Delta() * lerpKoef, 1.0f));
}

void Level_08_FrogEye::OnTouchUp(Vec3) {
  // Ignores where the touch ended, so OnUpdate can pass a zero vector when there is no touch left.
  Tween::MoveTo(*pupilLeftGO, {.x = startPosL.x, .y = startPosL.y}, Space::Local)
      .Delay(kPupilBackDelay)
      .Speed(kPupilBackSpeed);
  Tween::MoveTo(*pupilRightGO, {.x = startPosR.x, .y = startPosR.y}, Space::Local)
      .Delay(kPupilBackDelay)
      .Speed(kPupilBackSpeed);
}

}  // namespace orlo
