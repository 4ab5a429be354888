#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"

namespace orlo {

/// The baked content, by resource path ("Sounds/Music/Menu") and file extension (".opus").
/// A path that leaves the content folder reads as missing.
class Resources {
 public:
  /// The folders to look in; the first that has a resource gives it.
  static void SetFolders(std::vector<std::filesystem::path> folders);

  /// The resource's file; with an empty extension, a folder is found too.
  static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                     std::string_view extension);
  static std::optional<std::string> Read(std::string_view path, std::string_view extension);
  /// A JSON resource. Throws a `ContentError` when it is missing or broken.
  static Data ReadData(std::string_view path);
  /// The sorted names of the resources in a folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

/// The bytes of any file; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace orlo
