#pragma once

#include "engine/scene/component.h"

namespace orlo {

/// Puts every sprite renderer and skeleton of the scene, inactive ones too, onto its atlas's real
/// picture when the scene starts. For a scene that no atlas service serves, as the framework's own
/// are; what is made later shows its own pictures.
class AtlasPictures : public Component {
 public:
  static void Describe(TypeBuilder<AtlasPictures>& type);

  void OnStart() override;
};

}  // namespace orlo
