/*
 * Reads atlas descriptions and makes sprites from their regions, keeping each loaded atlas by
 * name. Load reads the JSON and the placeholder texture once; MakeSprite then gives sprites that
 * draw from the placeholder. ShowPicture later swaps in the atlas's picture, finding the atlas
 * again by the name that ReadAtlas put on the placeholder.
 */
#include "engine/render/atlas.h"

#include <map>

#include "engine/base/run_long.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"

namespace orlo {
namespace {

RunLong<std::map<std::string, std::shared_ptr<const Atlas>>> loaded;

/// The description counts y down. This gives a rectangle of it as seen from `origin`, with y up.
Rect Upright(const Rect& rect, Vec2 origin) {
  // Seen from (50, 50), a rectangle at (10, 20) of 30x40 gets x = -40 and y = 50 - 20 - 40 = -10,
  // its lower edge.
  return {rect.x - origin.x, origin.y - rect.y - rect.height, rect.width, rect.height};
}

AtlasRegion ReadRegion(const Data& data, Vec2 pageSize) {
  const auto text = [&](std::string_view key, const std::string& otherwise) {
    const std::optional<Data> found = data.Find(key);
    return found ? found->AsString() : otherwise;
  };
  const Vec2 pivot = data["pivot"].AsVec2();

  AtlasRegion region;
  region.name = data["name"].AsString();
  region.bounds = Upright(Rect::Between({}, data["size"].AsVec2()), pivot);
  region.quad = Upright(data["trim"].AsRect(), pivot);
  // Shares of the page, from its lower left: on a page 1024 high, pixels 0 to 256 from the top
  // become 0.75 to 1. Being shares, they serve the placeholder and the picture alike, whatever
  // their sizes.
  region.uv = Upright(data["pixels"].AsRect(), {0, pageSize.y}).Scaled(1.0f / pageSize);
  region.drawing = data["drawing"].AsString();
  region.part = text("part", region.drawing);
  region.pivot = (data["place"].AsVec2() + pivot) * Vec2(1, -1);
  region.bone = text("bone", "");
  // Falls back on part, which itself falls back on drawing, so part must be read before this.
  region.slot = text("slot", region.part);
  // The key's presence is enough; its value is not read.
  region.isHidden = data.Find("hidden").has_value();
  region.blend = text("blend", "") == "additive" ? Blend::Additive : Blend::Alpha;
  return region;
}

Atlas ReadAtlas(const std::string& name) {
  const std::string path = std::string(Atlas::kFolder) + '/' + name;
  const Data data = Resources::ReadData(path);
  Atlas atlas{name, data["size"].AsVec2(), Texture::Load(path + ".placeholder"), {}};
  // The next lines use the placeholder, so this relies on Fail not returning.
  if (!atlas.placeholder) data.Fail("its placeholder is missing");
  atlas.placeholder->name = name;
  atlas.placeholder->isPlaceholder = true;
  for (const Data& region : data["regions"].Items()) {
    atlas.regions.push_back(ReadRegion(region, atlas.size));
  }
  return atlas;
}

}  // namespace

std::shared_ptr<const Atlas> Atlas::Load(const std::string& name) {
  std::shared_ptr<const Atlas>& atlas = (*loaded)[name];
  // If reading throws, the entry stays null and the next call tries again.
  if (!atlas) atlas = std::make_shared<Atlas>(ReadAtlas(name));
  return atlas;
}

std::shared_ptr<const Atlas> Atlas::FromData(const Data& data) {
  const std::string& name = data.AsString();
  return data.Explain([&] { return Load(name); });
}

// The pointer leads into regions, so it lasts no longer than the atlas.
const AtlasRegion* Atlas::Find(std::string_view regionName) const {
  const auto found = std::ranges::find(regions, regionName, &AtlasRegion::name);
  return found == regions.end() ? nullptr : &*found;
}

Sprite Atlas::MakeSprite(const AtlasRegion& region) const {
  return {region.name, placeholder, region.bounds, region.quad, region.uv};
}

TexturePtr Atlas::LoadPicture() const {
  return Texture::Load(std::string(kFolder) + '/' + name + (Screen::IsDense() ? "@2x" : ""));
}

void Atlas::ShowPicture(Sprite& sprite) {
  if (!sprite || !sprite.texture->isPlaceholder) return;
  // Without a picture the sprite keeps its placeholder.
  if (TexturePtr picture = Load(sprite.texture->name)->LoadPicture()) {
    sprite.texture = std::move(picture);
  }
}

}  // namespace orlo
