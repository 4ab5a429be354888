/*
 * Asks the node to outlast scene loads once it is created.
 */
#include "framework/core/persistent_object.h"

#include "engine/scene/node.h"

namespace orlo {

void PersistentObject::OnCreate() { node().KeepAcrossScenes(); }

}  // namespace orlo
