#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace orlo {
namespace {

constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// Frames in a row that a thing must look the same before it goes into a kept picture.
constexpr int kSteadyFrames = 30;
/// In pixels: a smaller thing is always drawn anew. Keeping it gains little, and a twinkle that
/// rests for a moment would have the picture drawn again each time one starts to fade.
constexpr float kLeastKeptArea = 64 * 64;
/// A kept picture is worth drawing and copying only when what it holds, added up, covers more than
/// this share of the view.
constexpr float kLeastKeptCover = 0.9f;
/// Where more than this share of the view has changed, the whole frame is drawn anew: putting back
/// the kept picture piece by piece and clipping to it then cost more than it saves.
constexpr float kMostChangedShare = 0.5f;
/// In pixels: what moves is tracked by the tiles of this side that it touches.
constexpr float kTileSide = 8;

constexpr std::uint64_t kDigestStart = 14695981039346656037ull;

std::uint64_t Digest(std::uint64_t digest, const void* bytes, std::size_t size) {
  const auto* each = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < size; ++i) digest = (digest ^ each[i]) * 1099511628211ull;
  return digest;
}

template <class T>
std::uint64_t DigestOf(std::uint64_t digest, const T& value) {
  return Digest(digest, &value, sizeof(value));
}

glm::ivec2 TilesAcross(glm::ivec2 pixels) {
  return glm::max(glm::ivec2(1), glm::ivec2(glm::ceil(Vec2(pixels) / kTileSide)));
}

/// Columns [left, right) and rows [bottom, top) of the view's tiles.
struct TileBox {
  int left, bottom, right, top;
};

/// The index of a tile in a grid of `tiles`, row by row.
std::uint32_t TileIndex(glm::ivec2 tiles, int column, int row) {
  return std::uint32_t(row * tiles.x + column);
}

/// The tiles of a grid that a rectangle of pixels touches.
TileBox TileBoxOf(const Rect& bounds, glm::ivec2 tiles) {
  const auto clamped = [](float at, int count) {
    return std::clamp(int(std::floor(at / kTileSide)), 0, count - 1);
  };
  return {clamped(bounds.x, tiles.x), clamped(bounds.y, tiles.y),
          clamped(bounds.x + bounds.width, tiles.x) + 1,
          clamped(bounds.y + bounds.height, tiles.y) + 1};
}

/// Visits the tiles of a grid that a rectangle of pixels touches.
void ForEachTile(const Rect& bounds, glm::ivec2 tiles, const auto& visit) {
  const TileBox box = TileBoxOf(bounds, tiles);
  for (int row = box.bottom; row < box.top; ++row) {
    for (int column = box.left; column < box.right; ++column) visit(column, row);
  }
}

/// The tiles of `box` for which `has` holds, as few rectangles: runs along each row, each joined
/// to the run of the row before where both span the same columns.
std::vector<TileBox> BoxesOf(const TileBox& box, const auto& has) {
  std::vector<TileBox> open, next, done;
  for (int row = box.bottom; row < box.top; ++row) {
    next.clear();
    std::size_t before = 0;
    for (int column = box.left; column < box.right;) {
      if (!has(column, row)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < box.right && has(column, row)) ++column;
      // A row's runs come left to right, so the run before that matches is found walking on.
      while (before < open.size() && open[before].left < start) done.push_back(open[before++]);
      if (before < open.size() && open[before].left == start && open[before].right == column) {
        next.push_back(open[before++]);
        next.back().top = row + 1;
      } else {
        next.push_back({start, row, column, row + 1});
      }
    }
    while (before < open.size()) done.push_back(open[before++]);
    std::swap(open, next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Triangles gathered for one draw call, which share a texture.
class Batch {
 public:
  /// Adds triangles, drawing what was gathered first if their texture differs or they would not
  /// fit beside it.
  void Take(const TexturePtr& texture, std::span<const Vertex> vertices,
            std::span<const std::uint16_t> indices) {
    if (texture != texture_ || vertices_.size() + vertices.size() > kMostVertices) {
      Flush();
      texture_ = texture;
    }
    const std::size_t base = vertices_.size();
    for (const std::uint16_t index : indices) {
      indices_.push_back(static_cast<std::uint16_t>(base + index));
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  }
  /// Draws what was gathered, binding its texture first; with none, what the caller has bound.
  void Flush() {
    if (!indices_.empty()) {
      if (texture_) texture_->Bind();
      Gpu::DrawTriangles(vertices_, indices_);
    }
    vertices_.clear();
    indices_.clear();
  }

 private:
  TexturePtr texture_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

/// Keeps this frame's footprints for the next, but for those that were only guesses; only once
/// the frame is drawn, since what is drawn points into them.
void KeepSure(std::unordered_map<std::uint64_t, Footprint>& footprints, KeptDrawing& kept) {
  std::erase_if(footprints, [](const auto& each) { return !each.second.isSure; });
  kept.footprints = std::move(footprints);
}

}  // namespace

class Canvas::Tiles {
 public:
  explicit Tiles(glm::ivec2 tiles, bool all = false)
      : marked_(std::size_t(tiles.x) * tiles.y, all) {}

  bool AnyOf(const std::vector<std::uint32_t>& tiles) const {
    return std::ranges::any_of(tiles, [&](std::uint32_t tile) { return marked_[tile]; });
  }
  bool AllOf(const std::vector<std::uint32_t>& tiles) const {
    return std::ranges::all_of(tiles, [&](std::uint32_t tile) { return marked_[tile]; });
  }
  void Add(const std::vector<std::uint32_t>& tiles) {
    for (const std::uint32_t tile : tiles) marked_[tile] = true;
  }
  void Remove(const std::vector<std::uint32_t>& tiles) {
    for (const std::uint32_t tile : tiles) marked_[tile] = false;
  }
  void Clear() { marked_.assign(marked_.size(), false); }
  bool Has(std::uint32_t tile) const { return marked_[tile]; }
  std::size_t Count() const { return std::size_t(std::ranges::count(marked_, true)); }

 private:
  std::vector<bool> marked_;
};

Canvas::Canvas(const Rect& view, const Rect& pixels)
    : view_(view), pixels_(pixels), pixelsPerUnit_(pixels.height / view.height) {
  Gpu::SetView(view, pixels);
}

std::array<std::uint8_t, 4> Canvas::Tint(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

void Canvas::BeginMask(int bit, float alphaCutoff) {
  isMarkingMask_ = true;
  steps_.push_back({Step::Kind::BeginMask, 0, bit, alphaCutoff});
}

void Canvas::EndMask() {
  isMarkingMask_ = false;
  steps_.push_back({Step::Kind::EndMask});
}

void Canvas::ClipTo(int bit) {
  clip_ = bit;
  steps_.push_back({Step::Kind::ClipTo, 0, bit});
}

void Canvas::DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices) {
  const TexturePtr& drawn = texture ? texture : Texture::White();
  std::uint64_t digest = DigestOf(kDigestStart, drawn->Serial());
  digest = DigestOf(digest, drawn->filter);
  digest = DigestOf(digest, clip_);
  digest = DigestOf(digest, isMarkingMask_);
  digest = DigestOf(digest, view_);
  digest = DigestOf(digest, pixels_);
  digest = Digest(digest, vertices.data(), vertices.size_bytes());
  digest = Digest(digest, indices.data(), indices.size_bytes());

  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Vec2 scale = pixels_.Size() / view_.Size();
  // A pixel more all round, for what rounding may add.
  const Rect bounds =
      Rect::Between((low - view_.Min()) * scale - 1.0f, (high - view_.Min()) * scale + 1.0f);

  steps_.push_back({Step::Kind::Draw, items_.size()});
  items_.push_back(
      {drawn, vertices_.size(), indices_.size(), clip_, isMarkingMask_, false, digest, bounds});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

std::uint64_t Canvas::MaskDigest() const {
  std::uint64_t digest = kDigestStart;
  for (const Step& step : steps_) {
    if (step.kind == Step::Kind::Draw) {
      const Item& item = items_[step.item];
      if (!IsUnmasked(item)) digest = DigestOf(DigestOf(digest, item.digest), item.clip);
      continue;
    }
    digest = DigestOf(DigestOf(DigestOf(digest, step.kind), step.bit), step.alphaCutoff);
  }
  return digest;
}

bool Canvas::IsPlainQuad(const Item& item) const {
  if (!item.isQuad) return false;
  const Vertex* corners = vertices_.data() + item.firstVertex;
  return Cross(corners[1].position - corners[0].position,
               corners[3].position - corners[0].position) != 0 &&
         std::ranges::all_of(corners, corners + 4,
                             [&](const Vertex& each) { return each.color == corners[0].color; });
}

bool Canvas::IsUpright(const Item& item) const {
  if (!IsPlainQuad(item)) return false;
  const Vertex* corners = vertices_.data() + item.firstVertex;
  // Within a 4096th of a pixel, far under a rasterizer's finest step: a quad turned by a hair
  // is cut as upright only if that moves none of its edges or texels to the eye.
  const float step = 1 / (4096 * pixelsPerUnit_);
  const auto same = [&](float a, float b) { return std::abs(a - b) < step; };
  return same(corners[0].position.y, corners[1].position.y) &&
         same(corners[0].position.x, corners[3].position.x) &&
         !same(corners[0].position.x, corners[1].position.x) &&
         !same(corners[0].position.y, corners[3].position.y);
}

void Canvas::PieceOf(const Item& item, bool isUpright, const Rect& piece,
                     std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices) const {
  vertices.clear();
  indices.clear();
  // The quad runs from its corner 0 towards 1 and towards 3; its texture runs along both,
  // whichever way it lies in its atlas.
  const Vertex* corners = vertices_.data() + item.firstVertex;
  const Vec2 from = corners[0].position, across = corners[1].position - from,
             up = corners[3].position - from;
  const Vec2 uvAcross = corners[1].uv - corners[0].uv, uvUp = corners[3].uv - corners[0].uv;
  const float area = Cross(across, up);
  const auto vertexAt = [&](Vec2 at) {
    const Vec2 offset = at - from;
    const Vec2 share(Cross(offset, up) / area, Cross(across, offset) / area);
    return Vertex{at, corners[0].uv + share.x * uvAcross + share.y * uvUp, corners[0].color};
  };
  if (isUpright) {
    const Rect quad =
        Rect::Between(glm::min(from, from + across + up), glm::max(from, from + across + up));
    if (!quad.Overlaps(piece)) return;
    const Rect part =
        Rect::Between(glm::max(quad.Min(), piece.Min()), glm::min(quad.Max(), piece.Max()));
    if (part.width <= 0 || part.height <= 0) return;
    for (const Vec2& end :
         {part.Min(), Vec2(part.Max().x, part.y), part.Max(), Vec2(part.x, part.Max().y)}) {
      vertices.push_back(vertexAt(end));
    }
    indices.assign(std::begin(kQuadIndices), std::end(kQuadIndices));
    return;
  }
  // A turned quad meets the piece in a convex shape, whose corners are the quad's corners in the
  // piece, the piece's corners in the quad, and where the quad's sides cross the piece's. Each is
  // worked out from the quad's own corners and the piece's own lines, so that pieces side by side
  // meet exactly.
  const Vec2 quadCorners[] = {from, from + across, from + across + up, from + up};
  const Vec2 low = piece.Min(), high = piece.Max();
  const auto isInPiece = [&](Vec2 at) {
    return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
  };
  std::vector<Vec2> points;
  for (const Vec2& corner : quadCorners) {
    if (isInPiece(corner)) points.push_back(corner);
  }
  for (const Vec2& corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
    const Vec2 offset = corner - from;
    const Vec2 share(Cross(offset, up) / area, Cross(across, offset) / area);
    if (share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1) points.push_back(corner);
  }
  for (std::size_t side = 0; side < 4; ++side) {
    const Vec2 a = quadCorners[side], b = quadCorners[(side + 1) % 4];
    for (int axis = 0; axis < 2; ++axis) {
      for (const float line : {low[axis], high[axis]}) {
        if ((a[axis] - line) * (b[axis] - line) >= 0 || a[axis] == b[axis]) continue;
        const float along = (line - a[axis]) / (b[axis] - a[axis]);
        Vec2 at = a + (b - a) * along;
        at[axis] = line;
        const int other = 1 - axis;
        if (at[other] >= low[other] && at[other] <= high[other]) points.push_back(at);
      }
    }
  }
  if (points.size() < 3) return;
  Vec2 middle(0);
  for (const Vec2& point : points) middle += point;
  middle /= float(points.size());
  std::ranges::sort(points, {},
                    [&](Vec2 point) { return std::atan2(point.y - middle.y, point.x - middle.x); });
  for (const Vec2& point : points) vertices.push_back(vertexAt(point));
  for (std::size_t corner = 1; corner + 1 < vertices.size(); ++corner) {
    indices.insert(indices.end(), {0, std::uint16_t(corner), std::uint16_t(corner + 1)});
  }
}

void Canvas::DrawQuad(const TexturePtr& texture, const Mat4& toWorld, const Rect& quad,
                      const Rect& uv, Color color, Blend blend) {
  if (ToByte(color.a) == 0 || !view_.Overlaps(quad.Transformed(toWorld))) return;
  const auto tint = Tint(color, blend);
  const auto corner = [&](float x, float y) {
    const Vec2 local = quad.Min() + quad.Size() * Vec2(x, y);
    return Vertex{TransformPoint(toWorld, {local, 0}), uv.Min() + uv.Size() * Vec2(x, y), tint};
  };
  const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  DrawTriangles(texture, corners, kQuadIndices);
  items_.back().isQuad = true;
}

Footprint Canvas::FootprintOf(const Item& item, glm::ivec2 tiles) const {
  Footprint print;
  const auto tileOf = [&](int column, int row) { return TileIndex(tiles, column, row); };
  const Vertex* corners = vertices_.data() + item.firstVertex;
  const Vec2 scale = pixels_.Size() / view_.Size();
  const auto toPixels = [&](Vec2 position) { return (position - view_.Min()) * scale; };
  const Vec2 origin = item.isQuad ? toPixels(corners[0].position) : Vec2();
  const Vec2 across = item.isQuad ? toPixels(corners[1].position) - origin : Vec2();
  const Vec2 up = item.isQuad ? toPixels(corners[3].position) - origin : Vec2();
  const float area = Cross(across, up);
  if (!item.isQuad || std::abs(area) < 1) {
    ForEachTile(item.bounds, tiles,
                [&](int column, int row) { print.covers.push_back(tileOf(column, row)); });
    return print;
  }
  const Texture& texture = *item.texture;
  print.isSure = texture.IsCoverKnown();
  const Vec2 texels(texture.Width(), texture.Height());
  const Vec2 uvOrigin = corners[0].uv * texels, uvAcross = corners[1].uv * texels - uvOrigin,
             uvUp = corners[3].uv * texels - uvOrigin;
  const bool isOpaque =
      item.clip < 0 && std::ranges::all_of(corners, corners + 4,
                                           [](const Vertex& each) { return each.color[3] == 255; });
  ForEachTile(item.bounds, tiles, [&](int column, int row) {
    // Where the tile's corners lie across and up the quad, from 0 to 1.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(column, row), Vec2(column + 1, row), Vec2(column, row + 1),
                               Vec2(column + 1, row + 1)}) {
      const Vec2 offset = corner * kTileSide - origin;
      const Vec2 share(Cross(offset, up) / area, Cross(across, offset) / area);
      low = glm::min(low, share);
      high = glm::max(high, share);
    }
    if (high.x < 0 || high.y < 0 || low.x > 1 || low.y > 1) return;
    const Vec2 from = glm::clamp(low, 0.0f, 1.0f), to = glm::clamp(high, 0.0f, 1.0f);
    Rect shown = Rect::Between(uvOrigin + uvAcross * from.x + uvUp * from.y,
                               uvOrigin + uvAcross * from.x + uvUp * from.y);
    for (const Vec2& share : {Vec2(to.x, from.y), Vec2(from.x, to.y), to}) {
      shown = shown.Including(uvOrigin + uvAcross * share.x + uvUp * share.y);
    }
    // A texel more all round, which smooth sampling reaches.
    const Texture::Cover cover =
        texture.CoverOf(Rect::Between(shown.Min() - 1.0f, shown.Max() + 1.0f));
    if (cover.isClear) return;
    print.covers.push_back(tileOf(column, row));
    const bool isInside = low.x >= 0 && low.y >= 0 && high.x <= 1 && high.y <= 1;
    if (isOpaque && isInside && cover.isOpaque) print.hides.push_back(tileOf(column, row));
  });
  return print;
}

std::span<const Vertex> Canvas::VerticesOf(std::size_t item) const {
  const std::size_t end =
      item + 1 == items_.size() ? vertices_.size() : items_[item + 1].firstVertex;
  return std::span(vertices_).subspan(items_[item].firstVertex, end - items_[item].firstVertex);
}

std::span<const std::uint16_t> Canvas::IndicesOf(std::size_t item) const {
  const std::size_t end = item + 1 == items_.size() ? indices_.size() : items_[item + 1].firstIndex;
  return std::span(indices_).subspan(items_[item].firstIndex, end - items_[item].firstIndex);
}

void Canvas::Issue(const std::vector<bool>& chosen, bool withMasks) {
  Batch batch;
  for (const Step& step : steps_) {
    if (step.kind != Step::Kind::Draw) {
      if (!withMasks) continue;
      batch.Flush();
      if (step.kind == Step::Kind::BeginMask) Gpu::BeginMask(step.bit, step.alphaCutoff);
      if (step.kind == Step::Kind::EndMask) Gpu::EndMask();
      if (step.kind == Step::Kind::ClipTo) Gpu::ClipTo(step.bit);
      continue;
    }
    if (chosen[step.item]) {
      batch.Take(items_[step.item].texture, VerticesOf(step.item), IndicesOf(step.item));
    }
  }
  batch.Flush();
}

void Canvas::Play() {
  if (!steps_.empty()) {
    Gpu::SetView(view_, pixels_);
    Issue(std::vector<bool>(items_.size(), true), true);
  }
  Forget();
}

void Canvas::Forget() {
  steps_.clear();
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

bool Canvas::RedrawChanges(const std::vector<bool>& moves,
                           const std::vector<const Footprint*>& prints, glm::ivec2 tiles,
                           Color background, KeptDrawing& kept) {
  // What masks clip is drawn whole or not at all: it must be as it was, and lie where nothing
  // else changed.
  const bool hasMasks =
      std::ranges::any_of(steps_, [](const Step& step) { return step.kind != Step::Kind::Draw; });
  if (hasMasks && MaskDigest() != kept.lastMasks) return false;
  std::vector<KeptDrawing::Drawn> drawn;
  for (std::size_t each = 0; each < items_.size(); ++each) {
    if (moves[each] && IsUnmasked(items_[each])) {
      drawn.push_back({items_[each].digest, prints[each]->covers});
    }
  }
  // What is drawn both times must come in the same order; what changed is what either frame drew
  // and the other did not.
  std::unordered_map<std::uint64_t, int> counts;
  for (const KeptDrawing::Drawn& each : kept.lastDrawn) ++counts[each.digest];
  for (const KeptDrawing::Drawn& each : drawn) --counts[each.digest];
  const auto isInBoth = [&](const KeptDrawing::Drawn& each) { return counts[each.digest] == 0; };
  std::vector<std::uint64_t> before, now;
  for (const KeptDrawing::Drawn& each : kept.lastDrawn) {
    if (isInBoth(each)) before.push_back(each.digest);
  }
  for (const KeptDrawing::Drawn& each : drawn) {
    if (isInBoth(each)) now.push_back(each.digest);
  }
  if (before != now) return false;
  Tiles changed(tiles);
  for (const auto* list : {&kept.lastDrawn, &drawn}) {
    for (const KeptDrawing::Drawn& each : *list) {
      if (!isInBoth(each)) changed.Add(each.covers);
    }
  }
  if (float(changed.Count()) > kMostChangedShare * float(tiles.x * tiles.y)) return false;
  for (std::size_t each = 0; hasMasks && each < items_.size(); ++each) {
    if (IsUnmasked(items_[each])) continue;
    bool touches = false;
    ForEachTile(items_[each].bounds, tiles, [&](int column, int row) {
      touches = touches || changed.Has(TileIndex(tiles, column, row));
    });
    if (touches) return false;
  }
  kept.lastDrawn = std::move(drawn);

  Tiles hidden(tiles);
  const std::vector<Plan> plans = PlanDrawing(moves, prints, tiles, changed, hidden);
  // Quads of the view's own picture, for the texture that the caller binds, in a tint.
  const auto quadsOf = [&](const std::vector<TileBox>& boxes,
                           std::array<std::uint8_t, 4> tint = {255, 255, 255, 255}) {
    Batch quads;
    for (const TileBox& box : boxes) {
      const Rect run = UnitsOf(box.left, box.bottom, box.right, box.top);
      const Vec2 ends[] = {run.Min(), Vec2(run.Max().x, run.y), run.Max(),
                           Vec2(run.x, run.Max().y)};
      std::array<Vertex, 4> corners;
      for (std::size_t corner = 0; corner < 4; ++corner) {
        corners[corner] = {ends[corner], (ends[corner] - view_.Min()) / view_.Size(), tint};
      }
      quads.Take(nullptr, corners, kQuadIndices);
    }
    return quads;
  };
  const TileBox all{0, 0, tiles.x, tiles.y};
  const auto tileOf = [&](int column, int row) { return TileIndex(tiles, column, row); };
  // Whatever a mask of the frame before left on, this frame's drawing starts unclipped.
  Gpu::SetView(view_, pixels_);
  Gpu::ClipTo(-1);
  if (std::ranges::any_of(plans, [](const Plan& plan) { return plan.way == Plan::Way::Clipped; })) {
    Gpu::BeginMask(0, 0);
    Texture::White()->Bind();
    quadsOf(BoxesOf(all, [&](int column, int row) {
      return changed.Has(tileOf(column, row));
    })).Flush();
    Gpu::EndMask();
  }
  // The kept picture, or the background, goes back where nothing drawn over it hides it.
  Gpu::SetBlending(false);
  const std::vector<TileBox> ground = BoxesOf(all, [&](int column, int row) {
    return changed.Has(tileOf(column, row)) && !hidden.Has(tileOf(column, row));
  });
  if (kept.picture) {
    kept.picture->Bind();
    quadsOf(ground).Flush();
  } else {
    Texture::White()->Bind();
    quadsOf(ground, Tint(background)).Flush();
  }
  Gpu::SetBlending(true);
  DrawPlanned(plans);
  return true;
}

Rect Canvas::UnitsOf(int left, int bottom, int right, int top) const {
  const Vec2 unitsPerPixel = view_.Size() / pixels_.Size();
  const Vec2 low = Vec2(left, bottom) * kTileSide,
             high = glm::min(Vec2(right, top) * kTileSide, pixels_.Size());
  return Rect::Between(view_.Min() + low * unitsPerPixel, view_.Min() + high * unitsPerPixel);
}

std::vector<Canvas::Plan> Canvas::PlanDrawing(const std::vector<bool>& chosen,
                                              const std::vector<const Footprint*>& prints,
                                              glm::ivec2 tiles, const Tiles& part,
                                              Tiles& hidden) const {
  std::vector<Plan> plans(items_.size());
  Tiles covered(tiles);
  const auto tileOf = [&](int column, int row) { return TileIndex(tiles, column, row); };
  // From the top down, so that what is drawn later is known to hide what lies beneath.
  for (std::size_t each = items_.size(); each-- > 0;) {
    if (!chosen[each] || !prints[each]) continue;
    const std::vector<std::uint32_t>& covers = prints[each]->covers;
    const auto shows = [&](std::uint32_t tile) { return part.Has(tile) && !hidden.Has(tile); };
    const std::size_t shown = std::size_t(std::ranges::count_if(covers, shows));
    if (shown == 0) continue;
    Plan& plan = plans[each];
    const bool isWithin = part.AllOf(covers);
    const Item& item = items_[each];
    const TileBox bounds = TileBoxOf(item.bounds, tiles);
    // In tiles: an upright quad's box, or the area of a turned one, which is less than its box.
    float area = float(bounds.right - bounds.left) * float(bounds.top - bounds.bottom);
    const bool isPlain = IsPlainQuad(item);
    if (isPlain && !IsUpright(item)) {
      const Vertex* corners = vertices_.data() + item.firstVertex;
      area = std::abs(Cross(corners[1].position - corners[0].position,
                            corners[3].position - corners[0].position)) *
             pixelsPerUnit_ * pixelsPerUnit_ / (kTileSide * kTileSide);
    }
    if (!isPlain) {
      plan.way = isWithin ? Plan::Way::Whole : Plan::Way::Clipped;
    } else if (isWithin && float(shown) * 4 > area * 3) {
      // Cutting a quad that mostly shows saves too little.
      plan.way = Plan::Way::Whole;
    } else {
      plan.way = Plan::Way::Cut;
      covered.Add(covers);
      for (const TileBox& box : BoxesOf(bounds, [&](int column, int row) {
             return covered.Has(tileOf(column, row)) && shows(tileOf(column, row));
           })) {
        plan.pieces.push_back(UnitsOf(box.left, box.bottom, box.right, box.top));
      }
      covered.Remove(covers);
    }
    hidden.Add(prints[each]->hides);
  }
  return plans;
}

void Canvas::DrawPlanned(const std::vector<Plan>& plans) {
  Gpu::ClipTo(-1);
  Batch batch;
  std::vector<Vertex> pieceVertices;
  std::vector<std::uint16_t> pieceIndices;
  bool isClipping = false;
  for (std::size_t each = 0; each < items_.size(); ++each) {
    const Plan& plan = plans[each];
    if (plan.way == Plan::Way::None) continue;
    const Item& item = items_[each];
    if (const bool clips = plan.way == Plan::Way::Clipped; clips != isClipping) {
      batch.Flush();
      Gpu::ClipTo(clips ? 0 : -1);
      isClipping = clips;
    }
    if (plan.way != Plan::Way::Cut) {
      batch.Take(item.texture, VerticesOf(each), IndicesOf(each));
      continue;
    }
    const bool isUpright = IsUpright(item);
    for (const Rect& piece : plan.pieces) {
      PieceOf(item, isUpright, piece, pieceVertices, pieceIndices);
      if (!pieceIndices.empty()) batch.Take(item.texture, pieceVertices, pieceIndices);
    }
  }
  batch.Flush();
  if (isClipping) Gpu::ClipTo(-1);
}

void Canvas::PlayOver(Color background, KeptDrawing& kept, bool onLastFrame) {
  const std::uint64_t target = Gpu::TargetSerial();
  const std::int64_t frame = Gpu::FrameNumber();
  const bool holdsLastFrame =
      onLastFrame && kept.lastTarget == target && kept.lastFrame + 1 == frame;
  kept.lastFrame = -1;
  const auto clearAround = [&] {
    if (onLastFrame) Gpu::ClearTarget(kBlack);
  };
  std::unordered_map<std::uint64_t, int> ages;
  for (const Item& item : items_) {
    const auto before = kept.ages.find(item.digest);
    ages[item.digest] = before == kept.ages.end() ? 1 : before->second + 1;
  }
  kept.ages = std::move(ages);

  const glm::ivec2 size(glm::round(pixels_.Size()));
  // With no picture kept, and too little standing still to keep one, all is drawn as it comes,
  // and no footprint is needed; but where the target may hold the frame before, the footprints
  // show what changed, which alone is then drawn.
  if (!kept.picture && !onLastFrame) {
    float steady = 0;
    for (const Item& item : items_) {
      const float area = item.bounds.width * item.bounds.height;
      if (!item.marksMask && item.clip < 0 && kept.ages[item.digest] >= kSteadyFrames &&
          area >= kLeastKeptArea) {
        steady += area;
      }
    }
    if (steady < kLeastKeptCover * float(size.x * size.y)) {
      kept.shown.clear();
      kept.footprints.clear();
      clearAround();
      Gpu::SetView(view_, pixels_);
      Gpu::Clear(background);
      return Play();
    }
  }
  const glm::ivec2 tiles = TilesAcross(size);
  std::unordered_map<std::uint64_t, Footprint> footprints;
  std::vector<const Footprint*> prints(items_.size(), nullptr);
  for (std::size_t each = 0; each < items_.size(); ++each) {
    const Item& item = items_[each];
    if (item.marksMask) continue;
    auto known = footprints.find(item.digest);
    if (known == footprints.end()) {
      const auto before = kept.footprints.find(item.digest);
      Footprint print =
          before != kept.footprints.end() ? std::move(before->second) : FootprintOf(item, tiles);
      known = footprints.emplace(item.digest, std::move(print)).first;
    }
    prints[each] = &known->second;
  }

  // Where no masks are at work, what is drawn later hides what lies beneath it tile by tile.
  const bool hasMasks =
      std::ranges::any_of(steps_, [](const Step& step) { return step.kind != Step::Kind::Draw; });
  const auto drawInFull = [&](const std::vector<bool>& chosen) {
    if (hasMasks) return Issue(chosen, true);
    Tiles hiddenAbove(tiles);
    DrawPlanned(PlanDrawing(chosen, prints, tiles, Tiles(tiles, true), hiddenAbove));
  };

  // What is drawn later, opaque all over a tile, hides what lies in it: a thing that lies only in
  // such tiles, or that leaves no mark at all, is not drawn.
  std::vector<bool> isHidden(items_.size(), false);
  Tiles hidden(tiles);
  for (std::size_t each = items_.size(); each-- > 0;) {
    if (!prints[each]) continue;
    isHidden[each] = hidden.AllOf(prints[each]->covers);
    hidden.Add(prints[each]->hides);
  }

  // Where the target still holds the frame before, over the same ground, only what changed since
  // is drawn again; else what this frame draws over its ground is noted for the next.
  const auto drawsOnlyChanges = [&](const std::vector<bool>& drawn, bool isOnSameGround) {
    if (!onLastFrame) return false;
    kept.lastTarget = target;
    kept.lastFrame = frame;
    if (isOnSameGround && holdsLastFrame && RedrawChanges(drawn, prints, tiles, background, kept)) {
      KeepSure(footprints, kept);
      Forget();
      return true;
    }
    kept.lastDrawn.clear();
    for (std::size_t each = 0; each < items_.size(); ++each) {
      if (drawn[each] && prints[each] && IsUnmasked(items_[each])) {
        kept.lastDrawn.push_back({items_[each].digest, prints[each]->covers});
      }
    }
    kept.lastMasks = MaskDigest();
    return false;
  };

  // What is kept is drawn before all that moves, so it must lie under nothing that moves: what
  // a thing that moves covers, drawn after it, moves too. What is clipped always moves.
  Tiles moving(tiles);
  std::vector<bool> isKept(items_.size(), false);
  bool isValid = kept.picture && kept.picture->Width() == size.x &&
                 kept.picture->Height() == size.y && kept.background == background &&
                 !kept.shown.empty();
  if (isValid) {
    std::size_t next = 0;
    for (std::size_t each = 0; each < items_.size(); ++each) {
      const Item& item = items_[each];
      if (!prints[each] || isHidden[each]) continue;
      if (item.clip < 0 && next < kept.shown.size() && item.digest == kept.shown[next] &&
          !moving.AnyOf(prints[each]->covers)) {
        isKept[each] = true;
        ++next;
      } else {
        moving.Add(prints[each]->covers);
      }
    }
    isValid = next == kept.shown.size();
  }
  if (!isValid) {
    moving.Clear();
    isKept.assign(isKept.size(), false);
    std::vector<std::uint64_t> shown;
    float cover = 0;
    for (std::size_t each = 0; each < items_.size(); ++each) {
      const Item& item = items_[each];
      if (!prints[each] || isHidden[each]) continue;
      if (item.clip < 0 && kept.ages[item.digest] >= kSteadyFrames &&
          item.bounds.width * item.bounds.height >= kLeastKeptArea &&
          !moving.AnyOf(prints[each]->covers)) {
        isKept[each] = true;
        shown.push_back(item.digest);
        cover += item.bounds.width * item.bounds.height;
      } else {
        moving.Add(prints[each]->covers);
      }
    }
    if (cover < kLeastKeptCover * float(size.x * size.y)) {
      // All is drawn over the background: where the frame before was drawn so too, only what
      // changed since.
      const bool wasOverBackground = !kept.picture && kept.background == background;
      kept.picture.reset();
      kept.shown.clear();
      kept.background = background;
      std::vector<bool> drawn(items_.size());
      for (std::size_t each = 0; each < items_.size(); ++each) drawn[each] = !isHidden[each];
      if (drawsOnlyChanges(drawn, wasOverBackground)) return;
      clearAround();
      Gpu::SetView(view_, pixels_);
      Gpu::Clear(background);
      drawInFull(std::vector<bool>(items_.size(), true));
      // Only now: the footprints drawn by go with it.
      KeepSure(footprints, kept);
      return Forget();
    }
    if (!kept.picture || kept.picture->Width() != size.x || kept.picture->Height() != size.y) {
      kept.picture = std::make_unique<KeptPicture>(size.x, size.y);
    }
    kept.picture->BeginDrawing();
    Gpu::SetView(view_, Rect::Between({}, Vec2(size)));
    Gpu::Clear(background);
    Issue(isKept, false);
    kept.picture->EndDrawing();
    kept.shown = std::move(shown);
    kept.background = background;
  }
  std::vector<bool> moves(items_.size());
  for (std::size_t each = 0; each < items_.size(); ++each) {
    moves[each] = !isKept[each] && !isHidden[each];
  }
  if (drawsOnlyChanges(moves, isValid)) return;
  clearAround();
  Gpu::SetView(view_, pixels_);
  if (!kept.picture->CopyTo(pixels_)) {
    Gpu::SetBlending(false);
    kept.picture->Bind();
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    const Vertex corners[] = {{view_.Min(), {0, 0}, white},
                              {{view_.Max().x, view_.Min().y}, {1, 0}, white},
                              {view_.Max(), {1, 1}, white},
                              {{view_.Min().x, view_.Max().y}, {0, 1}, white}};
    Gpu::DrawTriangles(corners, kQuadIndices);
    Gpu::SetBlending(true);
  }
  drawInFull(moves);
  KeepSure(footprints, kept);
  Forget();
}

}  // namespace orlo
