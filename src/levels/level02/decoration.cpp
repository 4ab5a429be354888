/*
 * Turns named animation events into sound effects, through a table that pairs each event name with
 * a sound and a volume.
 */
#include "levels/level02/decoration.h"

#include "engine/animation/skeleton.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

struct Noise {
  std::string_view event;
  SOUND_TYPE sound;
  float volume;
};

constexpr Noise kNoises[] = {
    {"Welding", SOUND_TYPE::Level_02_WeldingMachine, 0.25f},
    {"HammerKnock", SOUND_TYPE::Level_02_HammerKnock, 0.25f},
    {"Crane_Move", SOUND_TYPE::Level_02_CraneMove, 0.1f},
    {"Crane_Creak", SOUND_TYPE::Level_02_CraneCreak, 0.5f},
};

}  // namespace

void Level_02_Decoration::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  const Noise* noise = std::ranges::find(kNoises, e.name, &Noise::event);
  // An event whose name is not an exact match for a row, case included, makes no sound here.
  if (noise == std::end(kNoises)) return;
  AudioController::Instance().PlaySoundEffect(noise->sound, {.volume = noise->volume});
}

}  // namespace orlo
