#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orlo {

class Data;
class Node;

/// A named band of the drawing order, which comes before the sorting order. A scene lists the
/// layers it draws on, each with its order; "Default", at 0 unless the scene says otherwise, is
/// always there.
///
///     {"sortingLayers": [{"name": "Sky", "order": -1}, {"name": "Effects", "order": 5}],
///      "nodes": [{"SpriteRenderer": {"sprite": "White", "sortingLayer": "Effects"}}]}
class SortingLayer {
 public:
  static constexpr std::string_view kDefault = "Default";

  /// The layer of that name, whether the present scene lists it or not.
  static SortingLayer Named(std::string_view name);
  static SortingLayer FromData(const Data& data);

  /// "Default" for a layer made by the default constructor.
  const std::string& Name() const;
  /// Its order in the present scene; 0, as "Default" has it, where the scene does not list it.
  int Order() const;
  bool IsListed() const;

  bool operator==(const SortingLayer&) const = default;

 private:
  friend class SortingLayerTable;

  int id_ = 0;
};

/// The sorting layers of one scene.
class SortingLayerTable {
 public:
  /// Reads a scene's "sortingLayers", and checks that every renderer of its tree draws on one of
  /// them. Throws a `ContentError` that names the place otherwise.
  static std::shared_ptr<const SortingLayerTable> ForScene(const Data& scene, Node& tree);
  /// From now on, until the next, these are the layers that exist and their orders.
  static void Use(std::shared_ptr<const SortingLayerTable> table);

 private:
  friend class SortingLayer;

  /// By the layer's number; `kUnlisted` for a name that the scene does not list.
  std::vector<int> orders_;
};

}  // namespace orlo
