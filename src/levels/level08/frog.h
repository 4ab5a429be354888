#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "framework/input/games_touchable_object.h"
#include "media/audio_ids.h"
#include "media/play_sound_class.h"

namespace orlo {

/// A frog on its place. It idles and blinks, croaks its own croak, and breaks wind at a wrong tap.
/// Skeleton tracks: 0 the croak or the wind, 1 the idle, 2 the blinks.
class Level_08_Frog : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_08_Frog>& type);

  using actionFrog = Callback<void(Level_08_Frog&)>;

  actionFrog OnFrogTap;
  Ref<Skeleton> skeletonAnimation;
  /// Its place's index, from 0.
  int frogId = 0;
  /// Taps are passed on.
  bool isAcceptTapReaction = false;
  /// Its croak; the fifth letter of the name is Cyrillic, as content has it.
  SOUND_TYPE frogСroaks = SOUND_TYPE::Frog_Croak_1;

  int FrogId() const { return frogId; }
  void FrogId(int id) { frogId = id; }
  bool IsAcceptTapReaction() const { return isAcceptTapReaction; }
  void IsAcceptTapReaction(bool flag) { isAcceptTapReaction = flag; }
  SOUND_TYPE FrogСroaks() const { return frogСroaks; }
  void FrogСroaks(SOUND_TYPE sound) { frogСroaks = sound; }

  /// Croaks after `delay`; answers the length of the croak.
  float Croak(float delay);
  void Farting();
  void OnCroak();
  void OnIdleStart();
  void OnIdleStop();
  void OnClip();
  void StartClipTimer();
  void StopClipTimer();
  /// It is croaking or breaking wind.
  bool IsBusy() const;

  void OnCreate() override;
  void OnDestroy() override;
  void OnTouchDown(WatchTouchableObjects& watchObj) override;

 private:
  void OnEvent(const Playback& entry, const AnimationEvent& e);
  void animationEventComplete(const Playback& entry);
};

/// Runs the frog task: three frogs croak in turn, and the child taps them in the same order.
class Level_08_FrogController : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_FrogController>& type);

  using actionFrogController = Callback<>;

  actionFrogController OnFrogControllerTaskComplete;
  std::vector<Template<Level_08_Frog>> list_FrogsPrefab;
  /// A frog sits at each, in this order.
  std::vector<Ref<Node>> list_PositionsGO;
  /// In place order.
  std::vector<Ref<Level_08_Frog>> list_Frogs;
  /// The frog ids to tap, in order.
  std::vector<int> list_Task;
  /// Those tapped in this attempt.
  std::vector<int> list_Answer;
  /// When the last failure was, in seconds since the scene was loaded.
  float roundFailTime = 0;

  /// Seats a frog at each place, each with a croak of its own.
  void GenerateFrog();
  /// Draws three frogs and croaks them; taps come when the last croak ends.
  void GenerateTask();
  /// Croaks the sequence from `delay` on; answers when the last croak ends.
  float PlayTask(float delay);
  void AcceptFrogReactionOnTap(bool flag);
  /// The room is left: its frogs are no longer watched.
  void RemoveFrog();

  void OnFrogTap(Level_08_Frog& frog);
  void OnGenerateTaskComplete();
  void OnStartVoicPlayComplete(const PlaySoundClass& soundClass, AUDIO_EVENT eventType);
  void AnswerTrue(Level_08_Frog& frog);
  void AnswerWrong(Level_08_Frog& frog);

 private:
  /// The sequence has been croaked again after a failure.
  void OnRepeatTaskComplete();
  Level_08_Frog* FrogOf(int id) const;
};

/// A pair of pupils that follow the finger, wherever it is on the screen.
class Level_08_FrogEye : public Component {
 public:
  static void Describe(TypeBuilder<Level_08_FrogEye>& type);

  Ref<Node> pupilLeftGO, pupilRightGO;
  Ref<Node> pupilCenterLeftGO, pupilCenterRightGO;
  /// The pupils' local rest positions.
  Vec3 startPosL{0}, startPosR{0};
  /// How far a pupil may leave its centre.
  float maxDist = 5;
  bool isTouch = false;
  float lerpKoef = 2;
  Vec3 prevPosL{0}, prevPosR{0};

  void OnTouchDown();
  /// `touchPos` in screen pixels.
  void OnMove(Vec3 touchPos);
  void OnTouchUp(Vec3 touchPos);
  Vec3 GetPos(const Node& centerPosGO, Vec3 touchPos, Vec3 prevPos) const;

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace orlo
