#include "devscenes/module.h"

#include "devscenes/debug_draw_sample.h"
#include "engine/scene/type_info.h"

namespace orlo {

void RegisterDevScenes() { Types::Add<DebugDrawSample>(); }

}  // namespace orlo
