#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/platform/resources.h"
#include "engine/render/gpu.h"

namespace orlo {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20, kPngHeaderSize = 24;
/// In texels: the side of a cell of the map of what is clear and what is opaque.
constexpr int kCellSide = 16;
constexpr std::uint8_t kSomeNotClear = 1, kSomeNotOpaque = 2;

int textureCount = 0;
std::uint64_t lastSerial = 0;
RunLong<TexturePtr> white;
RunLong<std::map<std::string, std::weak_ptr<Texture>>> loaded;

int BigEndianAt(std::string_view bytes, std::size_t at) {
  unsigned number = 0;
  for (const unsigned char byte : bytes.substr(at, 4)) number = number << 8 | byte;
  return static_cast<int>(number);
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name(std::move(name)), width_(width), height_(height), serial_(++lastSerial) {
  ++textureCount;
}

Texture::~Texture() {
  if (id_) Gpu::DeleteTexture(id_);
  --textureCount;
}

TexturePtr Texture::Load(std::string_view resourcePath) {
  std::weak_ptr<Texture>& known = (*loaded)[std::string(resourcePath)];
  if (!known.expired()) return known.lock();

  std::optional<std::string> bytes = Resources::Read(resourcePath, ".png");
  if (!bytes) return nullptr;
  if (bytes->size() < kPngHeaderSize || !bytes->starts_with(kPngSignature)) {
    Log::Error("{}.png: not a picture", resourcePath);
    return nullptr;
  }
  TexturePtr texture(new Texture(std::string(resourcePath.substr(resourcePath.rfind('/') + 1)),
                                 BigEndianAt(*bytes, kPngWidthAt),
                                 BigEndianAt(*bytes, kPngHeightAt)));
  known = texture;
  texture->encoded_ = *std::move(bytes);
  if (Gpu::IsShowingFrames()) texture->Upload();  // Now, rather than in the middle of play.
  return texture;
}

TexturePtr Texture::FromImage(Image image, std::string name) {
  TexturePtr texture(new Texture(std::move(name), image.width, image.height));
  texture->image_ = std::move(image);
  return texture;
}

const TexturePtr& Texture::White() {
  if (!*white) {
    Image pixel(1, 1);
    pixel.Set(0, 0, kWhite);
    white = FromImage(std::move(pixel), "White");
  }
  return white;
}

int Texture::Count() { return textureCount; }

void Texture::Bind() {
  if (!id_) Upload();
  Gpu::BindTexture(id_, filter == Filter::Smooth);
}

bool Texture::Resize(int width, int height) {
  if (width < 1 || height < 1) return false;
  if (id_) Gpu::DeleteTexture(std::exchange(id_, 0));
  encoded_.clear();
  cells_.clear();
  image_ = Image(width, height);
  serial_ = ++lastSerial;
  width_ = width;
  height_ = height;
  return true;
}

void Texture::Upload() {
  if (!encoded_.empty()) {
    const auto upload = [&](int width, int height, const std::uint8_t* premultipliedPixels) {
      id_ = Gpu::CreateTexture(width, height, premultipliedPixels);
      if (width == width_ && height == height_) MapCover(premultipliedPixels);
    };
    if (Image::DecodePremultiplied(std::exchange(encoded_, {}), upload)) return;
    Log::Error("{}.png: the picture is damaged", name);
    image_ = Image(1, 1);
  }
  Image image = std::exchange(image_, {});
  image.Premultiply();
  id_ = Gpu::CreateTexture(image.width, image.height, image.pixels.data());
  if (image.width == width_ && image.height == height_) MapCover(image.pixels.data());
}

void Texture::MapCover(const std::uint8_t* pixels) {
  cellColumns_ = (width_ + kCellSide - 1) / kCellSide;
  cellRows_ = (height_ + kCellSide - 1) / kCellSide;
  cells_.assign(std::size_t(cellColumns_) * cellRows_, 0);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = pixels + std::size_t(y) * width_ * 4;
    std::uint8_t* cells = cells_.data() + std::size_t(y / kCellSide) * cellColumns_;
    for (int column = 0; column < cellColumns_; ++column) {
      const int end = std::min(width_, (column + 1) * kCellSide);
      std::uint8_t most = 0, least = 255;
      for (int x = column * kCellSide; x < end; ++x) {
        most = std::max(most, row[x * 4 + 3]);
        least = std::min(least, row[x * 4 + 3]);
      }
      cells[column] |=
          std::uint8_t((most > 0 ? kSomeNotClear : 0) | (least < 255 ? kSomeNotOpaque : 0));
    }
  }
}

Texture::Cover Texture::CoverOf(const Rect& texels) const {
  if (cells_.empty()) return {false, false};
  const auto cell = [](float at, int count) {
    return std::clamp(int(std::floor(at / kCellSide)), 0, count - 1);
  };
  const int left = cell(texels.x, cellColumns_),
            right = cell(texels.x + texels.width, cellColumns_);
  const int bottom = cell(texels.y, cellRows_), top = cell(texels.y + texels.height, cellRows_);
  std::uint8_t seen = 0;
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column)
      seen |= cells_[std::size_t(row) * cellColumns_ + column];
  }
  return {(seen & kSomeNotClear) == 0, (seen & kSomeNotOpaque) == 0};
}

}  // namespace orlo
