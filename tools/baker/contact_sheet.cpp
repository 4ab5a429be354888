/*
 * Cuts and packs every edition of an atlas folder, then draws the cutouts on one sheet of fixed
 * width. AddCells turns cutouts into cells, LayOut gives each cell its corner and yields the
 * sheet's height, and PaintCell draws them, so the three must run in that order. Cells only point
 * at cutouts owned by the packed atlases, which therefore have to live until painting ends.
 */
#include "baker/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/core.h>

#include "baker/atlas_source.h"
#include "baker/packed_atlas.h"

namespace orlo::baker {
namespace {

constexpr int kSheetWidth = 1600;
constexpr double kGap = 14;
constexpr double kFontSize = 12;
// An estimate of a letter's width, as the layout is made before there is a canvas to measure text
// on.
constexpr double kLetterWidth = 0.62 * kFontSize;
constexpr double kLabelHeight = 18;
/// Larger things are shrunk to this, or one sky would fill the sheet.
constexpr double kMaxCellSide = 760;

/// One labelled picture on the sheet; without cutouts, a heading.
struct Cell {
  std::string label;
  std::span<const Cutout> cutouts = {};
  Box frame = {};
  double zoom = 1;
  Point corner = {};
};

// Needs at least one cutout; with none the infinities would remain in the result.
Box Union(std::span<const Cutout> cutouts) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Cutout& cutout : cutouts) {
    left = std::min(left, cutout.frame.x);
    top = std::min(top, cutout.frame.y);
    right = std::max(right, cutout.frame.x + cutout.frame.width);
    bottom = std::max(bottom, cutout.frame.y + cutout.frame.height);
  }
  return {left, top, right - left, bottom - top};
}

// Works through the cutouts one drawing at a time. It counts a drawing's cutouts and takes that
// many from the front, so those of one drawing must be adjacent. A drawing with several gets a
// cell with all of them together, then one for each part, labelled like "/arm".
void AddCells(std::vector<Cell>& cells, std::span<const Cutout> cutouts, double zoom) {
  const auto add = [&](const std::string& name, std::span<const Cutout> shown) {
    const Box frame = Union(shown);
    // The longer side is held to kMaxCellSide: a frame of 1520 x 400 at zoom 1 is shown at 760 /
    // 1520 = 0.5.
    cells.push_back({fmt::format("{} {:.0f}x{:.0f}", name, frame.width, frame.height), shown, frame,
                     std::min(zoom, kMaxCellSide / std::max(frame.width, frame.height))});
  };
  while (!cutouts.empty()) {
    const size_t count = std::ranges::count(cutouts, cutouts[0].drawing, &Cutout::drawing);
    if (count > 1) add(cutouts[0].drawing, cutouts.first(count));
    for (const Cutout& cutout : cutouts.first(count)) {
      add(count > 1 ? '/' + cutout.part : cutout.name, {&cutout, 1});
    }
    cutouts = cutouts.subspan(count);
  }
}

/// Sets the cells in rows, like words; gives the height of the sheet.
int LayOut(std::vector<Cell>& cells) {
  Point pen{kGap, kGap};
  double bottom = 0;
  for (Cell& cell : cells) {
    // A heading claims the whole sheet width, so it starts a new row and also pushes the next cell
    // onto another.
    const double width = cell.cutouts.empty() ? kSheetWidth
                                              : std::max(cell.frame.width * cell.zoom,
                                                         cell.label.size() * kLetterWidth);
    // `bottom` is the lowest edge so far, so a new row clears the tallest cell above it.
    if (pen.x + width > kSheetWidth - kGap) pen = {kGap, std::ceil(bottom) + kGap};
    cell.corner = pen;
    pen.x += std::ceil(width) + kGap;
    bottom = std::max(bottom, pen.y + kLabelHeight + cell.frame.height * cell.zoom);
  }
  return bottom + kGap;
}

/// Both light and dark art show on this colour.
void PaintBackdrop(cairo_t* canvas) {
  cairo_set_source_rgb(canvas, 0.27, 0.26, 0.45);
  cairo_paint(canvas);
}

void PaintLabel(cairo_t* canvas, const std::string& text, double x, double y) {
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_set_font_size(canvas, kFontSize);
  cairo_move_to(canvas, x, y);
  cairo_show_text(canvas, text.c_str());
  // Showing text leaves a current point behind, which would otherwise carry over into the next
  // path.
  cairo_new_path(canvas);
}

void PaintCutout(cairo_t* canvas, const Cutout& cutout) {
  cairo_save(canvas);
  cairo_translate(canvas, cutout.ink.x, cutout.ink.y);
  // Maps bitmap pixels to drawing units: 100 pixels covering 50 units are scaled by 0.5.
  cairo_scale(canvas, cutout.ink.width / cutout.pixels.width(),
              cutout.ink.height / cutout.pixels.height());
  cairo_set_operator(canvas, cutout.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(canvas, cutout.pixels.AsSurface().get(), 0, 0);
  cairo_paint(canvas);
  cairo_restore(canvas);
}

void PaintCell(cairo_t* canvas, const Cell& cell) {
  PaintLabel(canvas, cell.label, cell.corner.x, cell.corner.y + kFontSize);
  cairo_save(canvas);
  cairo_translate(canvas, cell.corner.x, cell.corner.y + kLabelHeight);
  cairo_scale(canvas, cell.zoom, cell.zoom);
  // Brings the frame's corner to the cell's. With frame.x -20, zoom 2 and the picture at 14, unit
  // 0 lands at 14 + 20 * 2 = 54.
  cairo_translate(canvas, -cell.frame.x, -cell.frame.y);
  cairo_rectangle(canvas, cell.frame.x, cell.frame.y, cell.frame.width, cell.frame.height);
  cairo_set_source_rgba(canvas, 1, 1, 1, 0.08);
  cairo_fill(canvas);

  const bool alone = cell.cutouts.size() == 1;
  for (const Cutout& cutout : cell.cutouts) {
    // A hidden part is left out of the assembled character but still shown in its own cell.
    if (alone || !cutout.hidden) PaintCutout(canvas, cutout);
  }
  if (alone) {
    const Point pivot = cell.cutouts[0].pivot;
    // Dividing by the zoom keeps the dot at 2 sheet pixels whatever the scale.
    cairo_arc(canvas, pivot.x, pivot.y, 2 / cell.zoom, 0, 2 * M_PI);
    cairo_set_source_rgb(canvas, 1, 0, 0.3);
    cairo_fill(canvas);
  }
  cairo_restore(canvas);
}

}  // namespace

Bitmap MakeContactSheet(const Path& atlasFolder, double zoom) {
  const AtlasSource source(atlasFolder);
  std::vector<PackedAtlas> atlases;
  // The cells keep spans into these atlases, so room is reserved to keep them from being relocated
  // as more are added.
  atlases.reserve(source.editions().size());
  std::vector<Cell> cells;
  for (const AtlasSource::Edition& edition : source.editions()) {
    const PackedAtlas& atlas = atlases.emplace_back(atlasFolder, source.Cut(edition));
    cells.push_back({fmt::format("{}: {} regions on {} x {}", edition.name, atlas.cutouts().size(),
                                 atlas.width(), atlas.height())});
    AddCells(cells, atlas.cutouts(), zoom);
  }

  Bitmap sheet(kSheetWidth, LayOut(cells));
  const Canvas canvas = sheet.AsCanvas();
  PaintBackdrop(canvas.get());
  for (const Cell& cell : cells) PaintCell(canvas.get(), cell);
  return sheet;
}

}  // namespace orlo::baker
