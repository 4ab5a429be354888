#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orlo {

/// Puts the renderer on its node on a named sorting layer when it starts.
class SortingLayerChange : public Component {
 public:
  static void Describe(TypeBuilder<SortingLayerChange>& type);

  /// A node without a renderer is left alone; a layer that the scene does not list is an error.
  void OnStart() override;

  std::string strSortingLayerName;
};

}  // namespace orlo
