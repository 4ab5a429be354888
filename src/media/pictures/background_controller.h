#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace orlo {

/// Shows one of its pictures, chosen at random, as high as the camera's view.
///
///     "MeshRenderer": {"mesh": "Plane"},
///     "BackGroundController": {"pngName": ["Night"], "soringLayer": -10}
class BackGroundController : public Component {
 public:
  static void Describe(TypeBuilder<BackGroundController>& type);

  /// If the chosen picture is missing, the present one stays.
  void GenerateBg();
  /// Releases its picture from the atlas cache.
  void RemoveTexture();
  Ref<Renderer> SelfRender();

  void OnStart() override;

  /// Whether it chooses a picture by itself, at its start.
  bool isLoadInLoad = false;
  /// The picture's height over the view's.
  float scale = 1;
  std::string prefixPath = "Images/Bg/";
  /// By default the main camera.
  Ref<Camera> usingCamera;
  /// The renderer's sorting order.
  int soringLayer = 0;
  std::vector<std::string> pngName;

 private:
  TexturePtr texture;
  Ref<Renderer> selfRender;
};

}  // namespace orlo
