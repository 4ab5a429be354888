#pragma once

#include "engine/render/texture.h"

namespace orlo {

class ImageUtils {
 public:
  /// Brings a texture's sides within the limits (at least 2 each), keeping its shape as far as
  /// whole pixels allow and never making a side 0. The pixels are not kept. True when resized.
  static bool ClampSize(Texture* p_texture, int p_minSize, int p_maxSize);
};

}  // namespace orlo
