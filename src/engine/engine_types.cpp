#include "engine/engine_types.h"

#include "engine/animation/bone_link.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

void RegisterEngineTypes() {
  Types::Add<AudioSource, Camera, Label, MeshRenderer, SpriteRenderer>();
  Types::Add<BoneLink, Skeleton>();
}

}  // namespace orlo
