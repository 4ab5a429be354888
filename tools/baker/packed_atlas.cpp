/*
 * Packs cutouts onto a single page, draws that page at either density and describes it as JSON.
 * The constructor settles the page size and fills `places_` in step with `cutouts_`, in 1x pixels
 * without borders; Page and Description only read them. Cutouts with identical pixels share one
 * place on the page.
 */
#include "baker/packed_atlas.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace orlo::baker {
namespace {

/// Each region's edge is repeated this far (at 1x), so filtering never reads a neighbour.
constexpr int kBorder = 2;
/// Pages grow by this much. It is above a placeholder's side, so no page is mistaken for one.
constexpr int kPageStep = 2 * PackedAtlas::kPlaceholderSide;

/// Places the cells on a page of that width; gives its height, or 0 if they do not fit.
int Pack(std::vector<stbrp_rect>& cells, int width) {
  // With as many nodes as the page is wide, the packer need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxPictureSide, nodes.data(), width);
  if (!cells.empty() && !stbrp_pack_rects(&context, cells.data(), cells.size())) return 0;
  int bottom = 1;
  for (const stbrp_rect& cell : cells) bottom = std::max(bottom, cell.y + cell.h);
  // Rounded up to a whole step: if the step were 64, a bottom of 130 would give 192. Without cells
  // the page is one step high.
  return (bottom + kPageStep - 1) / kPageStep * kPageStep;
}

Json Rounded(std::initializer_list<double> numbers) {
  Json list = Json::array();
  for (const double number : numbers) list.push_back(std::round(number * 1000) / 1000);
  return list;
}

}  // namespace

PackedAtlas::PackedAtlas(const Path& source, std::vector<Cutout> cutouts)
    : cutouts_(std::move(cutouts)) {
  std::vector<stbrp_rect> cells;  // the id is the first cutout with those pixels
  std::vector<size_t> cellOf;
  for (int i = 0; i < std::ssize(cutouts_); ++i) {
    const Bitmap& pixels = cutouts_[i].pixels;
    const auto twin = std::ranges::find_if(
        cells, [&](const stbrp_rect& cell) { return cutouts_[cell.id].pixels == pixels; });
    // For new pixels this equals cells.size(), the index that the cell pushed below will get. It
    // must be taken before the push, which may invalidate `twin`.
    cellOf.push_back(twin - cells.begin());
    if (twin != cells.end()) continue;
    // Sizes are at 1x with a border on both sides: 100 pixels at @2x take 50 + 2 * 2 = 54.
    cells.push_back({i, pixels.width() / kDensity + 2 * kBorder,
                     pixels.height() / kDensity + 2 * kBorder, 0, 0, 0});
  }

  for (int width = kPageStep; width <= kMaxPictureSide; width += kPageStep) {
    const int height = Pack(cells, width);
    // All widths are tried and the smallest area wins; on a tie the narrower page stays.
    if (height > 0 && (width_ == 0 || width * height < width_ * height_)) {
      width_ = width;
      height_ = height;
    }
  }
  if (width_ == 0) {
    // There is at least one cell here, as an empty list fits any page. The size reported includes
    // the border.
    const stbrp_rect& largest = *std::ranges::max_element(
        cells, {}, [](const stbrp_rect& cell) { return cell.w * cell.h; });
    throw BakeError(source,
                    fmt::format("does not fit {0} x {0}; its largest region is \"{1}\", "
                                "{2} x {3}: see data-resolution",
                                kMaxPictureSide, cutouts_[largest.id].name, largest.w, largest.h));
  }

  // The loop left the cells placed for the last width it tried, so they are packed again for the
  // chosen one.
  Pack(cells, width_);
  for (const size_t index : cellOf) {
    const stbrp_rect& cell = cells[index];
    // A cell at 0 that is 54 wide becomes a place at 2 that is 50 wide.
    places_.push_back(
        {cell.x + kBorder, cell.y + kBorder, cell.w - 2 * kBorder, cell.h - 2 * kBorder});
  }
}

Bitmap PackedAtlas::Page(int density) const {
  Bitmap page(width_ * density, height_ * density);
  for (size_t i = 0; i < cutouts_.size(); ++i) {
    const PixelRect& place = places_[i];
    const Bitmap& pixels = cutouts_[i].pixels;
    // The shrunk picture matches its place exactly, as cutouts have even sides. Twins are simply
    // pasted twice onto the same spot.
    page.Paste(density == kDensity ? pixels : pixels.Shrunk(place.width, place.height),
               place.x * density, place.y * density, kBorder * density);
  }
  return page;
}

std::string PackedAtlas::Description() const {
  std::string regions;
  for (size_t i = 0; i < cutouts_.size(); ++i) {
    const Cutout& cutout = cutouts_[i];
    const Box &frame = cutout.frame, &ink = cutout.ink;
    const PixelRect& place = places_[i];
    Json region = {
        {"name", cutout.name},
        {"pixels", {place.x, place.y, place.width, place.height}},
        {"size", Rounded({frame.width, frame.height})},
        {"trim", Rounded({ink.x - frame.x, ink.y - frame.y, ink.width, ink.height})},
        {"pivot", Rounded({cutout.pivot.x - frame.x, cutout.pivot.y - frame.y})},
        {"drawing", cutout.drawing},
        {"place", Rounded({frame.x, frame.y})},
    };
    // Keys from here on are written only when they differ from the default, so a reader must
    // supply those.
    if (!cutout.part.empty()) region["part"] = cutout.part;
    if (!cutout.bone.empty()) region["bone"] = cutout.bone;
    if (!cutout.slot.empty()) region["slot"] = cutout.slot;
    if (cutout.hidden) region["hidden"] = true;
    if (cutout.additive) region["blend"] = "additive";
    // Regions are joined by hand to put each on its own line, with no comma after the last.
    regions += (i == 0 ? "\n" : ",\n") + region.dump();
  }
  return fmt::format("{{\"size\":[{},{}],\"regions\":[{}\n]}}\n", width_, height_, regions);
}

}  // namespace orlo::baker
