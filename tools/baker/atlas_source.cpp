/*
 * Turns a folder of SVG drawings, with optional settings, into a list of editions, and cuts the
 * regions of one edition on request. The constructor does the reading in a fixed order: it
 * collects the drawings, applies the settings, then adds an edition for each region kept apart.
 * Cut changes nothing in the object; it reads the drawings again and recolours them for the
 * edition it is given.
 */
#include "baker/atlas_source.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace orlo::baker {

// Without settings the folder makes one atlas named after itself, and each drawing is one
// uncoloured variant under its own name. The map sorts the drawings by path, so the order of
// inputs and regions does not depend on how the directory lists them.
AtlasSource::AtlasSource(const Path& folder) : editions_{{folder.stem(), "", {}}} {
  for (const Path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() == ".svg") drawings_[file] = {{file.stem(), {}}};
  }
  for (const auto& [file, variants] : drawings_) inputs_.push_back(file);

  const Path settings = folder / "atlas.json";
  try {
    if (std::filesystem::exists(settings)) ReadSettings(settings);
  } catch (const Json::exception& error) {
    throw BakeError(settings, error.what());
  }
  // Has to follow the settings, because it combines the final editions with the final variants.
  AddApartEditions();
}

void AtlasSource::ReadSettings(const Path& file) {
  inputs_.push_back(file);
  const Json settings = ReadJson(file);
  // Read ahead of the loop, because the other fields refer to palettes by name wherever they stand
  // in the file.
  const auto palettes = ReadPalettes(file, settings.value("palettes", Json::object()));
  const auto palette = [&](const std::string& name) {
    if (!palettes.contains(name)) throw BakeError(file, fmt::format("no palette \"{}\"", name));
    return palettes.at(name);
  };

  for (const auto& [field, entries] : settings.items()) {
    if (field == "variants") {
      for (const auto& [drawing, names] : entries.items()) {
        const auto found = drawings_.find(file.parent_path() / (drawing + ".svg"));
        if (found == drawings_.end()) {
          throw BakeError(file, fmt::format("variants: no drawing \"{}\"", drawing));
        }
        // The listed variants replace the plain drawing. For example, "star": {"gold": "StarGold",
        // "grey": "StarGrey"} gives those two and no "star".
        found->second.clear();
        for (const auto& [colours, name] : names.items()) {
          found->second.push_back({name.get<std::string>(), palette(colours)});
        }
      }
    } else if (field == "atlases") {
      editions_.clear();
      for (const auto& [colours, edition] : entries.items()) {
        // The name is required: at() throws without it, and the constructor reports that as an
        // error in the settings file.
        editions_.push_back({edition.at("name"), edition.value("suffix", ""), palette(colours)});
      }
    } else if (field == "apart") {
      for (const Json& drawing : entries) {
        const Path found = file.parent_path() / (drawing.get<std::string>() + ".svg");
        if (!drawings_.contains(found)) {
          throw BakeError(file,
                          fmt::format("apart: no drawing \"{}\"", drawing.get<std::string>()));
        }
        apart_.insert(found);
      }
    } else if (field != "palettes") {
      // A misspelt field stops the bake instead of being passed over.
      throw BakeError(file, fmt::format("unknown field \"{}\"", field));
    }
  }
}

std::map<std::string, Palette> AtlasSource::ReadPalettes(const Path& file, const Json& palettes) {
  // A string is a path to a shared palette file, relative to the file that names it. It joins the
  // inputs, so a change there makes the atlases stale. The shared file may wrap its palettes in a
  // "palettes" field or hold them directly.
  if (palettes.is_string()) {
    const Path shared = (file.parent_path() / palettes.get<std::string>()).lexically_normal();
    inputs_.push_back(shared);
    const Json content = ReadJson(shared);
    return ReadPalettes(shared, content.value("palettes", content));
  }
  std::map<std::string, Palette> result;
  for (const auto& [name, colours] : palettes.items()) {
    Palette& palette = result[name];
    for (const auto& [from, to] : colours.items()) {
      if (!to.is_string() || !palette.Add(from, to)) {
        throw BakeError(
            file,
            fmt::format("palette \"{}\": \"{}\": a colour is expected on both sides", name, from));
      }
    }
  }
  return result;
}

void AtlasSource::AddApartEditions() {
  // A copy, because editions_ grows inside the loop. Each region is paired with the folder's own
  // editions and not with those just added: 2 editions and 3 regions add 6.
  const std::vector<Edition> whole = editions_;
  for (const Path& file : apart_) {
    const std::string svg = ReadFile(file);
    for (const Variant& variant : drawings_.at(file)) {
      for (const std::string& region : RegionNames(file, svg, variant.name)) {
        // The region's name becomes the atlas's file name, where a slash would mean a folder.
        if (region.find('/') != std::string::npos) {
          throw BakeError(file,
                          fmt::format("apart: \"{}\" needs a data-name to name its atlas", region));
        }
        for (const Edition& edition : whole) {
          editions_.push_back({region + edition.suffix, edition.suffix, edition.palette, region});
        }
      }
    }
  }
}

std::vector<Cutout> AtlasSource::Cut(const Edition& edition) const {
  std::vector<Cutout> cutouts;
  std::set<std::string> names;
  for (const auto& [file, variants] : drawings_) {
    // Skips the drawings kept apart when cutting the folder's own atlas, and skips all the others
    // when cutting a single region.
    if (apart_.contains(file) == edition.only.empty()) continue;
    const std::string original = ReadFile(file);
    for (const Variant& variant : variants) {
      if (!names.insert(variant.name).second) {
        throw BakeError(file, fmt::format("the atlas already has a \"{}\"", variant.name));
      }
      // The variant's palette goes first, so the edition recolours its result: red to blue, then
      // blue to navy, ends as navy.
      const std::string svg = edition.palette.Recolour(variant.palette.Recolour(original));
      for (Cutout& cutout : CutDrawing(file, svg, variant.name)) {
        // Compared before the suffix is added, since `only` holds the bare region name.
        if (!edition.only.empty() && cutout.name != edition.only) continue;
        cutout.name += edition.suffix;
        cutouts.push_back(std::move(cutout));
      }
    }
  }
  return cutouts;
}

}  // namespace orlo::baker
