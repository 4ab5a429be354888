/*
 * Plays the boy's animations by name, with their sounds, and reports how long each one lasts.
 * Requests enter through PlayAnim or the Anim methods; most end in Act, which starts the
 * animation, queues the idle to return to and utters the sound. No separate state is kept: whether
 * a request is refused, and which answer a tap gets, mostly follows from the names of the
 * animations now on the tracks. Callbacks set up in Init handle finished animations and the sounds
 * tied to animation events.
 */
#include "levels/common/boy_controller.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

using enum BoyController::ANIMATION_TYPE;

// IsAnimationPlay looks for these names as parts of the current name, so a changed name must be
// checked against the others: "click" is also found in "click2", "click1_stick" and
// "tablet_click2".
constexpr std::string_view strAnimationTrue = "approval";
constexpr std::string_view strAnimationFalse = "negation";
constexpr std::string_view strAnimationIdle = "idle";
constexpr std::string_view strAnimationTap1 = "click";
constexpr std::string_view strAnimationTap2 = "click2";
constexpr std::string_view strAnimationRadio = "radio";
constexpr std::string_view strAnimationTabletIn = "tablet_in";
constexpr std::string_view strAnimationTabletOut = "tablet_out";
constexpr std::string_view strAnimationTabletIdle = "tablet2";
constexpr std::string_view strAnimationTabletTap = "tablet_click2";
constexpr std::string_view strAnimationMenuTrue = "approval_stick";
constexpr std::string_view strAnimationMenuIdle = "idle_stick";
constexpr std::string_view strAnimationMenuTap1 = "click1_stick";
constexpr std::string_view strAnimationMenuTap2 = "click2_stick";

/// He has one mouth: none of his sounds plays over itself.
void Utter(SOUND_TYPE sound) {
  AudioController& audio = AudioController::Instance();
  if (!audio.IsSoundPlayNow(sound)) audio.PlaySoundEffect(sound);
}

}  // namespace

void BoyController::Describe(TypeBuilder<BoyController>& type) {
  type.Base<GamesTouchableObject>()
      .Field("boyAnimation", &BoyController::boyAnimation)
      .Field("wearsWorkingHelmet", &BoyController::wearsWorkingHelmet);
}

void BoyController::OnCreate() {
  if (!wearsWorkingHelmet) return;
  HideSpacesuitHelmet();
  boyAnimation->ShowPart("helmet2");
}

void BoyController::Init() {
  // Without an animation nothing is subscribed or queued; the playing methods below do not repeat
  // this check.
  if (!boyAnimation) return;
  SpriteTexturesController::ChangeSkeletonTexture(*boyAnimation);
  boyAnimation->completed.Add(this, &BoyController::OnAnimationComplete);
  boyAnimation->eventReached.Add(this, &BoyController::OnAnimationEvent);
  boyAnimation->Queue(0, strAnimationIdle, {.loop = true});
}

// Returns the length of the animation, kRefused when a running one must not be interrupted, or 0
// for a type that cannot be played from here, such as TABLET_IDLE or MENU_TAP. Callers that wait
// for the result have to tell these apart.
float BoyController::PlayAnim(ANIMATION_TYPE animType) {
  switch (animType) {
    case TRUE:
      return AnimTrue();
    case FALSE:
      return AnimFalse();
    case HAPPY:
      return AnimHappy();
    case TAP:
      return AnimTap();
    case TAP_HAND:
      return IsBusy() ? kRefused : Act(strAnimationTap1, strAnimationIdle, SOUND_TYPE::Boy_Hello);
    case RADIO:
      // Radio, tablet and menu hand requests are not checked against IsBusy() and cut into
      // whatever is playing.
      return Act(strAnimationRadio, strAnimationIdle);
    case TABLET_IN:
      // Ends in the tablet idle, which is how AnimTap later knows that the tablet is out.
      return Act(strAnimationTabletIn, strAnimationTabletIdle);
    case TABLET_OUT:
      return Act(strAnimationTabletOut, strAnimationIdle);
    case MENU_IDLE:
      return AnimIdleMenu();
    case MENU_HAND:
      return Act(strAnimationMenuTap1, strAnimationMenuIdle, SOUND_TYPE::Boy_Hello);
    default:
      return 0;
  }
}

float BoyController::AnimTrue() { return Judge(strAnimationTrue, SOUND_TYPE::Boy_Yes); }

float BoyController::AnimFalse() { return Judge(strAnimationFalse, SOUND_TYPE::Boy_No); }

float BoyController::AnimIdleMenu() {
  // Queued without a Play before it, unlike in Act; the result is the length of one round of the
  // loop.
  boyAnimation->Queue(0, strAnimationMenuIdle, {.loop = true});
  return GetAnimationTime(strAnimationMenuIdle);
}

float BoyController::AnimHappy() {
  // Judge makes the same check, but it is needed here as well: a refused request must not silence
  // Boy_Yes below.
  if (IsAnimationPlay(HAPPY)) return kRefused;
  AudioController& audio = AudioController::Instance();
  // Only with the voice off does Judge use the wordless sounds, so only then can Boy_Yes still be
  // sounding when Boy_Happy begins.
  if (!ConfigMain::IsPlayVoice() && !audio.IsSoundPlayNow(SOUND_TYPE::Boy_Happy)) {
    audio.FadeSoundOut(SOUND_TYPE::Boy_Yes, 0);
  }
  return Judge(strAnimationHappy, SOUND_TYPE::Boy_Happy);
}

float BoyController::AnimTap() {
  // TABLET_TAP is not part of IsBusy(), so it is named here to let a tablet answer play out.
  // Ordinary taps are not protected, and a second one restarts the answer.
  if (IsBusy() || IsAnimationPlay(TABLET_TAP)) return kRefused;
  // Asked before the menu and the plain answers, so that he returns to the tablet idle and keeps
  // the tablet.
  if (IsAnimationPlay(TABLET_IDLE)) {
    return Act(strAnimationTabletTap, strAnimationTabletIdle, SOUND_TYPE::Boy_Smile);
  }
  if (IsBoyMenu) {
    // Picks from three answers, the nod among them; each returns to the menu idle.
    const std::vector<std::string_view> answers = GetAnimationStringByType(MENU_TAP);
    return Act(Random::Pick(answers), strAnimationMenuIdle, SOUND_TYPE::Boy_Smile);
  }
  // Half of the taps get the hand answer with Boy_Hello, the others "click2" with Boy_Smile.
  if (UsefulFeatures::GenerateRndBool()) return PlayAnim(TAP_HAND);
  return Act(strAnimationTap2, strAnimationIdle, SOUND_TYPE::Boy_Smile);
}

float BoyController::Judge(std::string_view animation, SOUND_TYPE wordless) {
  // Joy is the one animation that a verdict may not interrupt; radio and tablet animations give
  // way to it.
  if (IsAnimationPlay(HAPPY)) return kRefused;
  return Act(animation, strAnimationIdle, ConfigMain::IsPlayVoice() ? SOUND_TYPE::NONE : wordless);
}

float BoyController::Act(std::string_view animation, std::string_view idle, SOUND_TYPE sound) {
  boyAnimation->Play(0, animation);
  // Queue puts the looping idle behind the animation that Play has just started, so he does not
  // freeze on its last frame.
  boyAnimation->Queue(0, idle, {.loop = true});
  Utter(sound);
  // The length of the animation alone, without the idle that follows.
  return GetAnimationTime(animation);
}

bool BoyController::IsBusy() const {
  // Verdicts, taps and idles are left out, so a new tap may cut them short.
  return IsAnimationPlay(HAPPY) || IsAnimationPlay(RADIO) || IsAnimationPlay(TABLET_IN) ||
         IsAnimationPlay(TABLET_OUT);
}

bool BoyController::IsAnimationPlay(ANIMATION_TYPE animType) const {
  for (const std::string_view name : GetAnimationStringByType(animType)) {
    for (int track = 0; track < boyAnimation->TrackCount(); ++track) {
      // A track can be empty and then has no current playback.
      const Playback* current = boyAnimation->Current(track);
      // Part of a name is enough: TRUE also matches while "approval_stick" plays.
      if (current && current->Name().find(name) != std::string::npos) return true;
    }
  }
  return false;
}

std::vector<std::string_view> BoyController::GetAnimationStringByType(
    ANIMATION_TYPE animType) const {
  switch (animType) {
    case TRUE:
      return {strAnimationTrue};
    case FALSE:
      return {strAnimationFalse};
    case HAPPY:
      return {strAnimationHappy};
    case TAP:
      return {strAnimationTap1, strAnimationTap2};
    case RADIO:
      return {strAnimationRadio};
    case TABLET_IN:
      return {strAnimationTabletIn};
    case TABLET_OUT:
      return {strAnimationTabletOut};
    case TABLET_IDLE:
      return {strAnimationTabletIdle};
    case MENU_IDLE:
      return {strAnimationMenuIdle};
    case MENU_TAP:
      return {strAnimationMenuTap1, strAnimationMenuTap2, strAnimationMenuTrue};
    case MENU_HAND:
      return {strAnimationMenuTap1};
    case TABLET_TAP:
      return {strAnimationTabletTap};
    // TAP_HAND ends up here too, so IsAnimationPlay(TAP_HAND) is false even while its "click"
    // animation plays.
    default:
      return {};
  }
}

float BoyController::GetAnimationTime(std::string_view animStr) const {
  return boyAnimation->DurationOf(animStr);
}

void BoyController::HideSlot(std::string_view slotName) {
  // A name that the rig does not have is ignored, so RemovePart is called only for slots that
  // exist.
  if (std::ranges::count(boyAnimation->rig->slots, slotName, &Rig::Slot::name) > 0) {
    boyAnimation->RemovePart(slotName);
  }
}

void BoyController::OnAnimationComplete(const Playback& playback) {
  // Whole names are compared here, unlike in IsAnimationPlay, so the end of "approval_stick" does
  // not count as the end of "approval". Idles and taps match nothing.
  if (playback.Name() == strAnimationHappy) {
    OnBoyJoyComplete();
  } else if (playback.Name() == strAnimationTrue) {
    OnBoyTrueComplete();
  } else if (playback.Name() == strAnimationTabletOut) {
    OnBoyTabletOutComplete();
  }
}

void BoyController::OnAnimationEvent(const Playback&, const AnimationEvent& event) {
  AudioController& audio = AudioController::Instance();
  if (event.name == "Radio") audio.PlaySoundEffect(SOUND_TYPE::Level_02_BoyRadio);
  // The talk gives way to a voice that is already speaking, while the "Radio" sound above plays in
  // any case.
  if (event.name == "RadioTalk" && !audio.IsVoicePlayNow()) {
    audio.PlaySoundEffect(SOUND_TYPE::Level_02_BoyTalk);
  }
}

}  // namespace orlo
