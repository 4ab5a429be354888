#pragma once

#include "engine/scene/component.h"

namespace orlo {

/// A component whose node, with its whole tree, survives scene loads.
class PersistentObject : public Component {
 public:
  void OnCreate() override;
};

}  // namespace orlo
