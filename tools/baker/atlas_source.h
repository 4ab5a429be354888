#pragma once

#include <map>
#include <set>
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
    /// The one region of a drawing kept apart that this atlas holds; empty for the folder's own
    /// atlas, which holds every region of the other drawings.
    std::string only = {};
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
  /// Gives each region of the drawings kept apart an atlas of its own, in each palette.
  void AddApartEditions();
  std::map<std::string, Palette> ReadPalettes(const Path& file, const Json& palettes);

  std::map<Path, std::vector<Variant>> drawings_;
  /// Drawings of which only one region is needed at a time, such as a title in each language.
  std::set<Path> apart_;
  std::vector<Edition> editions_;
  std::vector<Path> inputs_;
};

}  // namespace orlo::baker
