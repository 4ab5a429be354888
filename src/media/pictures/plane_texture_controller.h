#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace orlo {

/// Shows a picture in the current language, or else in English, at one unit a pixel. Its node has
/// a `MeshRenderer` with a "Plane", and stands upright at the angles (90, 0, 0).
class PlaneTextureController : public Component {
 public:
  static void Describe(TypeBuilder<PlaneTextureController>& type);

  /// If the picture is missing, the present one stays.
  void UpdateImage();
  /// Loads the picture if none is shown yet.
  const TexturePtr& UsesTexture();

  void OnStart() override { UsesTexture(); }
  void OnDestroy() override;

  /// Whether the picture exists for each language, as "name-en", "name-de" and so on.
  bool IsUseLangPrefix = true;
  /// Under "Images/".
  std::string pngName;
  Vec2 localScale{1, 1};

 private:
  TexturePtr LoadPicture() const;

  TexturePtr usesTexture;
};

}  // namespace orlo
