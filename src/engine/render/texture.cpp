#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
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

/// Decoded pixels not yet on the GPU, in bytes: a picture waits to be decoded while those held
/// and its own would pass this, unless it would be alone. Loading many at once then holds no more
/// than loading the largest alone.
constexpr std::size_t kMostDecodedBytes = std::size_t{16} << 20;
constexpr unsigned kMostDecodingThreads = 3;

int textureCount = 0;
std::uint64_t lastSerial = 0;
RunLong<TexturePtr> white;
RunLong<std::map<std::string, std::weak_ptr<Texture>>> loaded;
/// Those that a decoder thread works on, in the order they were loaded.
RunLong<std::vector<std::weak_ptr<Texture>>> decoding;

int BigEndianAt(std::string_view bytes, std::size_t at) {
  unsigned number = 0;
  for (const unsigned char byte : bytes.substr(at, 4)) number = number << 8 | byte;
  return static_cast<int>(number);
}

}  // namespace

struct Texture::Decoding {
  ~Decoding();

  std::string encoded;
  /// Of the decoded pixels, as the file's header gives them.
  std::size_t bytes;
  // What the decoder makes of it, once it is done; the decoder's lock guards them.
  bool isDone = false;
  bool isCounted = false;
  std::optional<Image::Decoded> decoded;
  CoverMap cover;
};

/// Threads that decode picture files away from the game's thread, in the order they come, a few
/// at a time. It lasts the whole run, and its threads wait for work until the process ends.
class Texture::Decoder {
 public:
  static Decoder& Get() {
    static Decoder* const decoder = new Decoder;
    return *decoder;
  }

  void Start(std::shared_ptr<Decoding> job) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    work_.notify_one();
  }
  bool IsDone(const Decoding& job) {
    const std::lock_guard lock(mutex_);
    return job.isDone;
  }
  /// Counts the jobs done so far, for `AwaitDoneAfter`.
  std::uint64_t DoneCount() {
    const std::lock_guard lock(mutex_);
    return doneCount_;
  }
  /// Waits until more jobs than `count` are done.
  void AwaitDoneAfter(std::uint64_t count) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return doneCount_ > count; });
  }
  void Release(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
    work_.notify_all();
  }

 private:
  Decoder() {
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned each = 0; each < std::min(kMostDecodingThreads, cores - 1); ++each) {
      std::thread([this] { Work(); }).detach();
    }
  }

  void Work() {
    for (;;) {
      std::shared_ptr<Decoding> job;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] {
          return !waiting_.empty() &&
                 (held_ == 0 || held_ + waiting_.front()->bytes <= kMostDecodedBytes);
        });
        job = std::move(waiting_.front());
        waiting_.pop_front();
        // Its texture is gone, and nothing else can come to hold it.
        if (job.use_count() == 1) continue;
        held_ += job->bytes;
        job->isCounted = true;
      }
      std::optional<Image::Decoded> decoded =
          Image::DecodePremultiplied(std::exchange(job->encoded, {}));
      CoverMap cover =
          decoded ? MapCover(decoded->width, decoded->height, decoded->pixels.get()) : CoverMap();
      const std::lock_guard lock(mutex_);
      job->decoded = std::move(decoded);
      job->cover = std::move(cover);
      job->isDone = true;
      ++doneCount_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<std::shared_ptr<Decoding>> waiting_;
  std::size_t held_ = 0;
  std::uint64_t doneCount_ = 0;
};

Texture::Decoding::~Decoding() {
  if (isCounted) Decoder::Get().Release(bytes);
}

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
  if (Gpu::IsShowingFrames()) {
    // Now, rather than in the middle of play; and what was decoded meanwhile goes to the GPU, so
    // that the decoder need not wait for room.
    UploadDecoded();
    texture->DecodeAhead();
  }
  return texture;
}

void Texture::DecodeAhead() {
  if (encoded_.empty() || decoding_) return;
  decoding_ = std::make_shared<Decoding>();
  decoding_->encoded = std::exchange(encoded_, {});
  decoding_->bytes =
      std::size_t{4} * std::size_t(std::max(width_, 0)) * std::size_t(std::max(height_, 0));
  decoding->push_back(weak_from_this());
  Decoder::Get().Start(decoding_);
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

void Texture::UploadDecoded() {
  if (decoding->empty()) return;
  Decoder& decoder = Decoder::Get();
  std::vector<TexturePtr> done;
  std::erase_if(*decoding, [&](const std::weak_ptr<Texture>& each) {
    TexturePtr texture = each.lock();
    if (!texture || !texture->decoding_) return true;
    if (!decoder.IsDone(*texture->decoding_)) return false;
    done.push_back(std::move(texture));
    return true;
  });
  for (const TexturePtr& texture : done) texture->Upload();
}

void Texture::Bind() {
  if (!id_) Upload();
  Gpu::BindTexture(id_, filter == Filter::Smooth);
}

bool Texture::Resize(int width, int height) {
  if (width < 1 || height < 1) return false;
  if (id_) Gpu::DeleteTexture(std::exchange(id_, 0));
  encoded_.clear();
  decoding_.reset();
  cover_ = {};
  image_ = Image(width, height);
  serial_ = ++lastSerial;
  width_ = width;
  height_ = height;
  return true;
}

void Texture::Upload() {
  if (decoding_) {
    // Until it is done, what the others have decoded goes to the GPU, making room for it.
    Decoder& decoder = Decoder::Get();
    for (std::uint64_t count = decoder.DoneCount(); !decoder.IsDone(*decoding_);
         count = decoder.DoneCount()) {
      UploadDecoded();
      if (!decoding_ || decoder.IsDone(*decoding_)) break;
      decoder.AwaitDoneAfter(count);
    }
    if (!decoding_) return;  // Uploaded on the way.
    const std::shared_ptr<Decoding> done = std::exchange(decoding_, {});
    return Adopt(done->decoded, std::move(done->cover));
  }
  if (!encoded_.empty()) {
    const std::optional<Image::Decoded> decoded =
        Image::DecodePremultiplied(std::exchange(encoded_, {}));
    return Adopt(decoded, decoded ? MapCover(decoded->width, decoded->height, decoded->pixels.get())
                                  : CoverMap());
  }
  Image image = std::exchange(image_, {});
  image.Premultiply();
  id_ = Gpu::CreateTexture(image.width, image.height, image.pixels.data());
  if (image.width == width_ && image.height == height_) {
    cover_ = MapCover(image.width, image.height, image.pixels.data());
  }
}

void Texture::Adopt(const std::optional<Image::Decoded>& decoded, CoverMap cover) {
  if (!decoded) {
    Log::Error("{}.png: the picture is damaged", name);
    image_ = Image(1, 1);
    return Upload();
  }
  id_ = Gpu::CreateTexture(decoded->width, decoded->height, decoded->pixels.get());
  if (decoded->width == width_ && decoded->height == height_) cover_ = std::move(cover);
}

Texture::CoverMap Texture::MapCover(int width, int height, const std::uint8_t* pixels) {
  CoverMap map;
  map.columns = (width + kCellSide - 1) / kCellSide;
  map.rows = (height + kCellSide - 1) / kCellSide;
  map.cells.assign(std::size_t(map.columns) * map.rows, 0);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + std::size_t(y) * width * 4;
    std::uint8_t* cells = map.cells.data() + std::size_t(y / kCellSide) * map.columns;
    for (int column = 0; column < map.columns; ++column) {
      const int end = std::min(width, (column + 1) * kCellSide);
      std::uint8_t most = 0, least = 255;
      for (int x = column * kCellSide; x < end; ++x) {
        most = std::max(most, row[x * 4 + 3]);
        least = std::min(least, row[x * 4 + 3]);
      }
      cells[column] |=
          std::uint8_t((most > 0 ? kSomeNotClear : 0) | (least < 255 ? kSomeNotOpaque : 0));
    }
  }
  return map;
}

Texture::Cover Texture::CoverOf(const Rect& texels) const {
  if (cover_.cells.empty()) return {false, false};
  const auto cell = [](float at, int count) {
    return std::clamp(int(std::floor(at / kCellSide)), 0, count - 1);
  };
  const int left = cell(texels.x, cover_.columns),
            right = cell(texels.x + texels.width, cover_.columns);
  const int bottom = cell(texels.y, cover_.rows), top = cell(texels.y + texels.height, cover_.rows);
  std::uint8_t seen = 0;
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column)
      seen |= cover_.cells[std::size_t(row) * cover_.columns + column];
  }
  return {(seen & kSomeNotClear) == 0, (seen & kSomeNotOpaque) == 0};
}

}  // namespace orlo
