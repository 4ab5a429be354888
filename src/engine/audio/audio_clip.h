#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace orlo {

class Data;

/// A recording among the resources. Loading reads its length only; it is decoded when it is heard.
struct AudioClip {
  static constexpr std::string_view kExtension = ".opus";

  /// Null when the clip is missing, or broken, which is also logged. Every load of one path
  /// answers the same clip, so clips compare as pointers.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  /// A scene gives a clip by its resource path.
  static std::shared_ptr<const AudioClip> FromData(const Data& data);

  /// The resource path, such as "Sounds/Music/Main_menu".
  std::string path;
  std::filesystem::path file;
  /// In seconds.
  float length = 0;
};

}  // namespace orlo
