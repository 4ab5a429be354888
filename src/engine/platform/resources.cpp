/*
 * Looks resources up in an ordered list of content folders. Read and ReadData go through Locate,
 * which takes the first folder that holds the path, while List joins the names from all the
 * folders. SetFolders must come first, as the list starts empty and nothing is found in it.
 */
#include "engine/platform/resources.h"

#include <fstream>
#include <set>

#include "engine/base/run_long.h"

namespace orlo {
namespace {

namespace fs = std::filesystem;

RunLong<std::vector<fs::path>> contentFolders;

// Refuses ".." only as a whole path component, so "a..b" passes. A NUL byte would end the name
// early in a system call.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

void Resources::SetFolders(std::vector<fs::path> folders) { contentFolders = std::move(folders); }

std::optional<fs::path> Resources::Locate(std::string_view path, std::string_view extension) {
  const fs::path relative = std::string(path).append(extension);
  if (!StaysInside(relative)) return std::nullopt;
  for (const fs::path& folder : *contentFolders) {
    std::error_code ignored;
    if (fs::exists(folder / relative, ignored)) return folder / relative;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view extension) {
  const auto file = Locate(path, extension);
  return file ? ReadFile(*file) : std::nullopt;
}

Data Resources::ReadData(std::string_view path) {
  const std::string name = std::string(path) + ".json";
  const auto text = Read(path, ".json");
  if (!text) throw ContentError(name + ": the file is missing");
  return Data::Parse(*text, name);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  std::set<std::string> names;
  for (const fs::path& root : *contentFolders) {
    std::error_code ignored;
    // A folder that cannot be opened gives an empty iteration, and the set merges names found in
    // several folders.
    for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
      if (entry.path().extension() == extension) names.insert(entry.path().stem());
    }
  }
  return {names.begin(), names.end()};
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A short read counts as a failure; an empty file gives an empty string, not none.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace orlo
