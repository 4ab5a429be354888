/*
 * Rescales a block's full life to its body's mass while carrying over the fraction of life left.
 */
#include "framework/extras/block_mass_life.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/node.h"
#include "framework/extras/block.h"

namespace orlo {

void BlockMassLife::Describe(TypeBuilder<BlockMassLife>& type) {
  type.Field("m_lifePerMass", &BlockMassLife::m_lifePerMass);
}

void BlockMassLife::Calculate() {
  Block* block = node().Get<Block>();
  const RigidBody* body = node().Get<RigidBody>();
  if (!block || !body) return;
  // The share must be taken before SetMaxLife replaces the full life: 5 of 10 at mass 3 gives 0.5,
  // then 15 of 30.
  const float share =
      block->MaxLife() == 0 ? 0 : std::clamp(block->CurrentLife() / block->MaxLife(), 0.0f, 1.0f);
  block->SetMaxLife(std::max(0.0f, m_lifePerMass * body->mass));
  block->SetCurrentLife(share * block->MaxLife());
}

}  // namespace orlo
