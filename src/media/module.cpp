/*
 * Registers the media components as types and connects MuteInteraction to the sound manager
 * through two functions, one that reads a mute and one that sets it.
 */
#include "media/module.h"

#include "framework/scheduling/interactions.h"
#include "media/audio_caller.h"
#include "media/audio_controller.h"
#include "media/pictures/background_controller.h"
#include "media/pictures/plane_texture_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"
#include "media/scheduled_container_audio_caller.h"

namespace orlo {

void RegisterMedia() {
  Types::Add<AudioCaller, AudioController, AudioManager, RandomAudioCaller,
             ScheduledContainerAudioCaller>();
  Types::Add<BackGroundController, PlaneTextureController, SpriteRenderControllier,
             SpriteTexturesController, TEstSpriteReplaceMat>();
  MuteInteraction::SetAudioManager(
      {[](bool music) {
         // The manager is looked up at each call, not captured, because a later manager may have
         // taken its place.
         AudioManager& manager = AudioManager::Instance();
         // Called only for its effect: the music's source is made here if there is none yet.
         manager.BackgroundMusicSource();
         return music ? manager.BackgroundMusicIsMuted() : manager.EffectSoundIsMuted();
       },
       [](bool music, bool muted) {
         AudioManager& manager = AudioManager::Instance();
         music ? manager.SetBackgroundMusicIsMuted(muted) : manager.SetEffectSoundIsMuted(muted);
       }});
}

}  // namespace orlo
