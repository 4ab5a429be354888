/*
 * Drives particle emitters in two ways: a list of them is started and stopped on request, or a
 * single one is given a generated mesh to emit from.
 */
#include "levels/level02/smoke.h"

#include "engine/animation/particle_emitter.h"
#include "engine/scene/describe.h"

namespace orlo {

void Level_02_SmokeController::Describe(TypeBuilder<Level_02_SmokeController>& type) {
  type.Field("list_particles", &Level_02_SmokeController::list_particles);
}

void Level_02_SmokeController::StartEmition() {
  node().SetActive(true);
  IsEmit = true;
  for (const Ref<ParticleEmitter>& particles : list_particles) particles->Play();
}

// The node stays active, so that the puffs already out can finish.
void Level_02_SmokeController::StopEmition() {
  IsEmit = false;
  for (const Ref<ParticleEmitter>& particles : list_particles) {
    particles->loops = false;
    particles->Stop();
  }
}

void Level_02_RocketSmokeGenerator::Describe(TypeBuilder<Level_02_RocketSmokeGenerator>& type) {
  type.Base<MeshGenerator>().Field("particleSmoke", &Level_02_RocketSmokeGenerator::particleSmoke);
}

void Level_02_RocketSmokeGenerator::OnStart() {
  // The base class starts first, because the next call hands its `mf` to the emitter.
  MeshGenerator::OnStart();
  StartSmokeGeneration();
}

void Level_02_RocketSmokeGenerator::StartSmokeGeneration() {
  particleSmoke->shape = ParticleEmitter::Shape::Mesh;
  particleSmoke->mesh = mf;
  // Activated last, so that the shape and the mesh are in place when the node comes alive.
  particleSmoke->node().SetActive(true);
}

}  // namespace orlo
