#include "engine/platform/replace_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace orlo {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (!stream) return LastError();
  const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  const std::error_code error = isWritten ? std::error_code() : LastError();
  std::fclose(stream);
  return error;
}

/// Makes a rename durable, on the file systems that need and allow it.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = file.string() + ".new";
  std::error_code error = WriteToDisk(draft, bytes);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    // A draft cut short, or one that could not take the file's place, is of no use to anyone.
    std::error_code ignored;
    fs::remove(draft, ignored);
    return error;
  }
  SyncFolder(file.parent_path());
  return error;
}

}  // namespace orlo
