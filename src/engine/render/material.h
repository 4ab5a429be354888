#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace orlo {

class Data;
struct Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend { Alpha, Additive };

/// How a renderer's triangles are filled. Renderers may share one.
struct Material {
  /// A new material of a built-in kind: "Sprite", "Skeleton", "Particles" or "Additive"; else null.
  static MaterialPtr Named(std::string_view kind, TexturePtr texture = nullptr);
  /// A kind's name, or `{"kind", "texture": resource path, "color"}`. With `"atlas": name`
  /// the texture is that atlas's placeholder.
  static MaterialPtr FromData(const Data& data);
  /// The resource "Materials/name", made anew at each call; null when there is none. Throws a
  /// `ContentError` when it is wrong.
  static MaterialPtr Load(std::string_view name);

  std::string name;
  Blend blend = Blend::Alpha;
  TexturePtr texture;
  Color color;
};

}  // namespace orlo
