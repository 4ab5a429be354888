#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/drawing.h"
#include "baker/palette.h"

namespace orlo::baker {

/// A `Name.atlas` folder: its drawings and its optional atlas.json.
class AtlasSource {
 public:
  /// One of the atlases that the folder makes.
  struct Edition {
    std::string name;
    std::string suffix;  ///< ends each region's name
    Palette palette;
  };

  explicit AtlasSource(const Path& folder);

  const std::vector<Edition>& editions() const { return editions_; }
  /// Every file that the atlases depend on.
  const std::vector<Path>& inputs() const { return inputs_; }

  /// All regions of an edition, by file name and then in drawing order.
  std::vector<Cutout> Cut(const Edition& edition) const;

 private:
  struct Variant {
    std::string name;
    Palette palette;
  };

  void ReadSettings(const Path& file);
  std::map<std::string, Palette> ReadPalettes(const Path& file, const Json& palettes);

  std::map<Path, std::vector<Variant>> drawings_;
  std::vector<Edition> editions_;
  std::vector<Path> inputs_;
};

}  // namespace orlo::baker
