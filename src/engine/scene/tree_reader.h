#pragma once

#include "engine/base/data.h"
#include "engine/scene/node.h"

namespace orlo {

// Both throw a `ContentError` and leave nothing behind when the description is wrong.
// docs/content.md has the format.

/// A dormant holder whose children are the scene's roots.
Node& ReadScene(const Data& scene);

/// The dormant tree of one node's description.
Node& ReadTree(const Data& description);

}  // namespace orlo
