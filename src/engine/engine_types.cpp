/*
 * Lists the engine's component classes for `Types` in one call, grouped by area; the engine's
 * constructor makes that call before a first scene can be opened.
 */
#include "engine/engine_types.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/bone_link.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/trail.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/render/atlas_pictures.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/line_drawer.h"
#include "engine/render/mesh.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/surface.h"

namespace orlo {

void RegisterEngineTypes() {
  Types::Add<AtlasPictures, AudioSource, Camera, Label, LineDrawer, MeshRenderer, Polyline,
             SpriteMask, SpriteRenderer>();
  Types::Add<BoneLink, Skeleton>();
  Types::Add<BezierAnchor, BezierCurve, ParticleEmitter, Trail>();
  // `Collider` itself is left out because it is abstract. Its fields still reach the three shapes
  // here, as each one's `Describe` names it as a base. A new shape needs both that base call and a
  // place in this list.
  Types::Add<BoxCollider, CircleCollider, PolygonCollider, BoxVolume, MeshVolume>();
  Types::Add<PhysicsSettings, RigidBody, Spring>();
  Types::Add<UiButton, UiEvents, UiFade, UiImage, UiPicker, UiSurface, UiTextField, UiTriggers>();
}

}  // namespace orlo
