#include "engine/render/texture.h"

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
    };
    if (Image::DecodePremultiplied(std::exchange(encoded_, {}), upload)) return;
    Log::Error("{}.png: the picture is damaged", name);
    image_ = Image(1, 1);
  }
  Image image = std::exchange(image_, {});
  image.Premultiply();
  id_ = Gpu::CreateTexture(image.width, image.height, image.pixels.data());
}

}  // namespace orlo
