#include "media/module.h"

#include "media/audio_controller.h"

namespace orlo {

void RegisterMedia() { Types::Add<AudioController>(); }

}  // namespace orlo
