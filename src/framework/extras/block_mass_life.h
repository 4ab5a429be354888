#pragma once

#include "engine/scene/component.h"

namespace orlo {

/// Makes a heavier block harder to break: beside a `Block` and its body, it sets the block's full
/// life to `m_lifePerMass` for each unit of the body's mass, keeping the share of life it has left.
/// With the default a block of mass 1 keeps the default full life of 10.
class BlockMassLife : public Component {
 public:
  static void Describe(TypeBuilder<BlockMassLife>& type);

  float LifePerMass() const { return m_lifePerMass; }
  void SetLifePerMass(float value) { m_lifePerMass = value; }

  /// Does nothing without both a block and a body.
  void Calculate();

  /// After every creation step, when the block has set its life.
  void OnStart() override { Calculate(); }

 private:
  /// How much one unit of mass of this material withstands.
  float m_lifePerMass = 10;
};

}  // namespace orlo
