#include "media/module.h"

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
}

}  // namespace orlo
