/*
 * Hands the debug drawing sample and the test components to `Types` in a single call.
 */
#include "devscenes/module.h"

#include "devscenes/debug_draw_sample.h"
#include "devscenes/test_components.h"
#include "engine/scene/type_info.h"

namespace orlo {

void RegisterDevScenes() {
  Types::Add<DebugDrawSample, Level_10_Test, TestGarbageBoom, TestMeshRenderer, TestScreenShot,
             TestSkeleton, TestSprite>();
}

}  // namespace orlo
