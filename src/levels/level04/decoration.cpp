/*
 * Turns the starts, ends and events of named animations into sounds. Plain cues go through a table
 * that maps an event to one sound. Cues that loop or fade are handled one by one, because a later
 * event has to end what an earlier one began.
 */
#include "levels/level04/decoration.h"

#include "media/audio_catalogues.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

using enum SOUND_TYPE;

/// The events that only play a sound.
constexpr std::pair<std::string_view, SOUND_TYPE> kEventSounds[] = {
    {"Chair_Spring", Level_04_ChairSpring},
    {"Chair_Hello", Menu_Bear_Hello},
    {"Chair_Fall", Level_04_ChairFall},
    {"Robot_WakeUp", Level_04_Robot_WakeUp},
};

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

void Level_04_Decoration::OnAnimationStart(const Playback& entry) {
  if (entry.Name() == "Planet_Tap") Sound().PlaySoundEffect(Level_04_Balloon_Destroy);
}

void Level_04_Decoration::OnAnimationComplete(const Playback& entry) {
  if (entry.Name() != "Chair_Tap_1") return;
  // A third of the catalogue's volume, read at play time so that it follows a change there.
  const float softly = SoundDefines::GetVolume(Level_04_ChairFall) / 3;
  Sound().PlaySoundEffect(Level_04_ChairFall, {.volume = softly});
}

void Level_04_Decoration::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  for (const auto& [name, sound] : kEventSounds) {
    if (e.name == name) Sound().PlaySoundEffect(sound);
  }
  if (e.name == "InterferenceStart") {
    // Loops until InterferenceStop arrives, so an animation with the first event needs the second
    // too.
    Sound().PlaySoundEffect(Common_DisplayInterference, {.isLoop = true});
  } else if (e.name == "InterferenceStop") {
    Sound().FadeSoundOut(Common_DisplayInterference, 0, 1);
  } else if (e.name == "Robot_Start") {
    Sound().PlaySoundEffect(Level_04_RobotStart, {.isLoop = true});
    // Silenced right after its start, so that the fade begins from nothing.
    Sound().SetVolume(Level_04_RobotStart, 0);
    Sound().FadeSoundIn(Level_04_RobotStart, 0);
  } else if (e.name == "Robot_End") {
    Sound().FadeSoundOut(Level_04_RobotStart, 0);
    Sound().PlaySoundEffect(Level_04_RobotEnd);
  }
}

}  // namespace orlo
