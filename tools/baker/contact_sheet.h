#pragma once

#include "baker/bitmap.h"

namespace orlo::baker {

/// Fills a canvas with the colour that sheets have: both light and dark art show on it.
void PaintBackdrop(cairo_t* canvas);
/// Writes a sheet's small text, starting at (x, y) on its baseline.
void PaintLabel(cairo_t* canvas, const std::string& text, double x, double y);

/// Every region of an atlas folder with its name, frame and pivot; each character is first shown
/// put together. `zoom` is pixels a unit.
Bitmap MakeContactSheet(const Path& atlasFolder, double zoom);

}  // namespace orlo::baker
