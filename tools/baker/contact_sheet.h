#pragma once

#include "baker/bitmap.h"

namespace orlo::baker {

/// Every region of an atlas folder with its name, frame and pivot; each character is first shown
/// put together. `zoom` is pixels a unit.
Bitmap MakeContactSheet(const Path& atlasFolder, double zoom);

}  // namespace orlo::baker
