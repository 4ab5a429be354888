/*
 * Moves the node's renderer to the layer named in the described field at start, and logs the
 * node's path and the layer name when the renderer refuses it.
 */
#include "framework/core/sorting_layer_change.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"

namespace orlo {

void SortingLayerChange::Describe(TypeBuilder<SortingLayerChange>& type) {
  type.Field("strSortingLayerName", &SortingLayerChange::strSortingLayerName);
}

void SortingLayerChange::OnStart() {
  Renderer* renderer = node().Get<Renderer>();
  if (renderer && !renderer->SetSortingLayer(strSortingLayerName)) {
    Log::Error("{}: the scene has no sorting layer \"{}\"", node().Path(), strSortingLayerName);
  }
}

}  // namespace orlo
