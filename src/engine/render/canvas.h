#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace orlo {

/// Where one thing drawn shows, in tiles of the view: where it may leave a mark, and where it
/// leaves nothing of what lies beneath.
struct Footprint {
  std::vector<std::uint32_t> covers, hides;
  /// False while its texture's picture is not yet known, and the footprint only a guess.
  bool isSure = true;
};

/// What a view keeps from one frame to the next, so that what stands still is drawn once and then
/// only copied: a picture of it, and how long each thing drawn has looked the same.
struct KeptDrawing {
  std::unique_ptr<KeptPicture> picture;
  /// What the picture was cleared to.
  Color background;
  /// Of what the picture shows, in drawing order.
  std::vector<std::uint64_t> shown;
  /// Frames in a row that each thing has been drawn the same, by its digest.
  std::unordered_map<std::uint64_t, int> ages;
  /// Of what was drawn the frame before, by its digest.
  std::unordered_map<std::uint64_t, Footprint> footprints;

  /// What this view last drew over its copy of the picture, where the target still shows it.
  struct Drawn {
    std::uint64_t digest;
    std::vector<std::uint32_t> covers;
  };
  std::vector<Drawn> lastDrawn;
  /// A digest of the masks of that frame and of all that they clipped, which is never drawn again
  /// in part.
  std::uint64_t lastMasks = 0;
  /// The target and the frame that hold it; none while nothing is known.
  std::uint64_t lastTarget = 0;
  std::int64_t lastFrame = -1;
};

/// What renderers draw on. It joins neighbours that share a texture into one draw call, whatever
/// their blend, and drops quads that are out of view or faded to nothing. It draws when it goes,
/// or when it is played over a kept drawing.
class Canvas {
 public:
  /// Shows `view`, in world units, in `pixels` of the present target.
  Canvas(const Rect& view, const Rect& pixels);
  ~Canvas() { Play(); }
  Canvas(const Canvas&) = delete;

  const Rect& View() const { return view_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  /// A vertex's colour for a tint.
  static std::array<std::uint8_t, 4> Tint(Color color, Blend blend = Blend::Alpha);

  /// Between the two, what is drawn marks its opaque pixels in stencil bit `bit` and shows nothing.
  void BeginMask(int bit, float alphaCutoff);
  void EndMask();
  /// Only what falls inside the shape marked in that bit shows from now on; -1 for everywhere.
  void ClipTo(int bit);

  void DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices);
  void DrawQuad(const TexturePtr& texture, const Mat4& toWorld, const Rect& quad, const Rect& uv,
                Color color, Blend blend = Blend::Alpha);
  void DrawSprite(const Sprite& sprite, const Mat4& toWorld, Color color,
                  Blend blend = Blend::Alpha) {
    if (sprite) DrawQuad(sprite.texture, toWorld, sprite.quad, sprite.uv, color, blend);
  }

  /// Draws all that it was given over `background`, as `Play` would, in the same pixels: what
  /// has stood still for a while, with nothing that moves beneath it, comes from the kept picture,
  /// which is drawn again only when some of that changes. `onLastFrame` says that the target still
  /// holds the frame before, which this view alone drew, and that nothing else draws now: then
  /// only where something changed is drawn again; or, if that cannot be, the whole target is
  /// cleared to black first.
  void PlayOver(Color background, KeptDrawing& kept, bool onLastFrame = false);

 private:
  /// One call's triangles.
  struct Item {
    TexturePtr texture;
    std::size_t firstVertex, firstIndex;
    int clip;
    bool marksMask;
    /// Drawn as one textured quad, its corners in order round it.
    bool isQuad;
    std::uint64_t digest;
    /// In pixels of the view.
    Rect bounds;
  };
  /// One step of the drawing in order: an item, or a change of mask.
  struct Step {
    enum class Kind { Draw, BeginMask, EndMask, ClipTo } kind;
    std::size_t item = 0;
    int bit = -1;
    float alphaCutoff = 0;
  };

  /// A set of the view's tiles.
  class Tiles;
  /// How one item is drawn for a part of the view: not at all, as it is, cut to pieces (an
  /// upright quad), or through the stencil mark of that part.
  struct Plan {
    enum class Way { None, Whole, Cut, Clipped } way = Way::None;
    /// Of a cut quad, in the view's units.
    std::vector<Rect> pieces;
  };

  std::span<const Vertex> VerticesOf(std::size_t item) const;
  std::span<const std::uint16_t> IndicesOf(std::size_t item) const;
  /// Draws the chosen items in order, joining neighbours that share a texture, and with the mask
  /// steps when asked.
  void Issue(const std::vector<bool>& chosen, bool withMasks);
  /// Draws everything in order, and forgets it.
  void Play();
  Footprint FootprintOf(const Item& item, glm::ivec2 tiles) const;
  /// A digest of the mask steps and of what marks and is clipped by masks, in order.
  std::uint64_t MaskDigest() const;
  /// Neither marks a mask nor is clipped by one.
  bool IsUnmasked(const Item& item) const { return !item.marksMask && item.clip < 0; }
  /// A quad of one colour all over, with some area.
  bool IsPlainQuad(const Item& item) const;
  /// A plain quad whose sides run along x and y.
  bool IsUpright(const Item& item) const;
  /// The part of a plain quad, upright or not as `IsUpright` found it, that lies in `piece`, in
  /// the view's units, as triangles: none if it lies outside.
  void PieceOf(const Item& item, bool isUpright, const Rect& piece, std::vector<Vertex>& vertices,
               std::vector<std::uint16_t>& indices) const;
  /// Draws again only the tiles where what moves has changed since the target's frame before,
  /// over the kept picture there or, with none, the background; false if the drawing is not the
  /// same but for that, and all must be drawn.
  bool RedrawChanges(const std::vector<bool>& moves, const std::vector<const Footprint*>& prints,
                     glm::ivec2 tiles, Color background, KeptDrawing& kept);
  /// How each chosen item is drawn so that the tiles of `part` end as a whole drawing would and
  /// nothing outside them changes: where something drawn later hides a tile, what lies under it
  /// is not drawn there. Adds what the items drawn hide to `hidden`.
  std::vector<Plan> PlanDrawing(const std::vector<bool>& chosen,
                                const std::vector<const Footprint*>& prints, glm::ivec2 tiles,
                                const Tiles& part, Tiles& hidden) const;
  /// Draws the planned items in order; clipped ones through stencil bit 0.
  void DrawPlanned(const std::vector<Plan>& plans);
  /// The pixels of tiles, in the view's units.
  Rect UnitsOf(int left, int bottom, int right, int top) const;
  void Forget();

  Rect view_, pixels_;
  float pixelsPerUnit_;
  bool isMarkingMask_ = false;
  int clip_ = -1;
  std::vector<Step> steps_;
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace orlo
