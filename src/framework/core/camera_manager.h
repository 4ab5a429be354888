#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace orlo {

/// Finds the camera that draws something.
class CameraManager {
 public:
  /// The enabled cameras.
  static std::vector<Camera*> CamerasInScene() { return Camera::All(); }

  /// The first of them that draws the layer, or null.
  static Camera* GetCameraThatDrawLayer(int layer) {
    for (Camera* camera : CamerasInScene()) {
      if ((camera->cullingMask >> (layer & 31)) & 1) return camera;
    }
    return nullptr;
  }

  static Camera* CameraThatDrawObject(const Node& object) {
    return GetCameraThatDrawLayer(object.layer);
  }
};

}  // namespace orlo
