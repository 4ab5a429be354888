/*
 * Follows a panel through showing and hiding and checks which clips its audio caller plays. The
 * container announces its states, and the caller plays the clips listed for each one, in place of
 * the clip and trigger that a plain AudioCaller would use. Sounds are read from the stage's
 * events, which are emptied between the two halves.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "framework/module.h"
#include "media/module.h"
#include "media/scheduled_container_audio_caller.h"
#include "support/stage.h"
#include "support/wav.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PanelSounds, EachStateThatThePanelAnnouncesPlaysItsClipsInOrder) {
  RegisterFramework();
  RegisterMedia();
  TemporaryFolder noContent;
  Stage stage{{.contentFolder = noContent.path()}};
  for (const char* clip : {"Bell", "Drum", "Tune"}) {
    stage.AddResource(fmt::format("Sounds/Effects/{}.opus", clip), MakeWav(1));
  }
  // Opening has two clips and Closed has one, while a state without an entry, such as Opened, is
  // silent. The scheduler takes 0.5 seconds, so the waits of 0.6 below run past its end.
  stage.Load(R"([{"name": "Panel",
    "AlphaScheduler": {"enabled": false, "m_maxTime": 0.5},
    "ScheduledContainer": {"m_closeSpecialAction": "Nothing"},
    "ScheduledContainerAudioCaller": {"m_clip": "Sounds/Effects/Tune",
      "m_soundPlayerOption": "OnStart", "m_oneSoundOfThisTypeOnly": false, "m_clipsPerStates": [
        {"m_panelState": "Opening", "m_clip": "Sounds/Effects/Bell"},
        {"m_panelState": "Opening", "m_clip": "Sounds/Effects/Drum"},
        {"m_panelState": "Closed", "m_clip": "Sounds/Effects/Tune"}]}}])");
  auto& caller = stage.Get<ScheduledContainerAudioCaller>("Panel");
  // Asking for another trigger is no error, but the option stays Custom, so that only the panel's
  // states can start a sound.
  caller.SetSoundPlayerOption(SoundTriggerEnum::OnClick);
  EXPECT_EQ(caller.SoundPlayerOption(), SoundTriggerEnum::Custom);
  stage.Tick();
  // Its own triggers play nothing, and the clip of the scene is dropped.
  EXPECT_THAT(stage.Texts("audio", "path"), IsEmpty());

  stage.Get<ScheduledContainer>("Panel").Show();
  stage.Wait(0.6f);
  EXPECT_THAT(stage.Texts("audio", "path"),
              ElementsAre("Sounds/Effects/Bell", "Sounds/Effects/Drum"));
  // Without this the two opening clips would still be in the list after the panel is hidden.
  stage.TakeEvents();
  stage.Get<ScheduledContainer>("Panel").Hide();
  stage.Wait(0.6f);
  EXPECT_THAT(stage.Texts("audio", "path"), ElementsAre("Sounds/Effects/Tune"));
}

}  // namespace
}  // namespace orlo
