#include "engine/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

void RegisterEngineTypes() {
  Types::Add<AudioSource, Camera, Label, MeshRenderer, SpriteRenderer>();
}

}  // namespace orlo
