/*
 * Gives each layer name a number when it is first asked for, and finds that number's order in the
 * table of the present scene. Names keep their numbers from scene to scene, so a layer stays
 * usable after `Use` swaps the table, though its order may change. `ForScene` builds and checks a
 * table, which has no effect until it is handed to `Use`.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <limits>

#include "engine/base/data.h"
#include "engine/base/run_long.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace orlo {
namespace {

// Marks the gaps in `orders_`, which is indexed by numbers that names of other scenes share.
constexpr int kUnlisted = std::numeric_limits<int>::min();

/// Every name that has been asked for; a layer is its number here.
RunLong<std::vector<std::string>> names{{std::string(SortingLayer::kDefault)}};
RunLong<std::shared_ptr<const SortingLayerTable>> present;

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
  SortingLayer layer;
  const auto found = std::ranges::find(*names, name);
  // Taken before the append, which may invalidate the iterators. A new name gets the old count:
  // after "Default" alone, "Sky" becomes 1.
  layer.id_ = static_cast<int>(found - names->begin());
  if (found == names->end()) names->emplace_back(name);
  return layer;
}

SortingLayer SortingLayer::FromData(const Data& data) { return Named(data.AsString()); }

const std::string& SortingLayer::Name() const { return (*names)[id_]; }

int SortingLayer::Order() const {
  const SortingLayerTable* table = present->get();
  // A name first asked for after the table was built has a number past its end.
  if (!table || id_ >= static_cast<int>(table->orders_.size())) return 0;
  const int order = table->orders_[id_];
  return order == kUnlisted ? 0 : order;
}

bool SortingLayer::IsListed() const {
  const SortingLayerTable* table = present->get();
  if (!table) return id_ == 0;
  return id_ < static_cast<int>(table->orders_.size()) && table->orders_[id_] != kUnlisted;
}

std::shared_ptr<const SortingLayerTable> SortingLayerTable::ForScene(const Data& scene,
                                                                     Node& tree) {
  auto table = std::make_shared<SortingLayerTable>();
  // "Default" is number 0. It is not put in `listed`, so the scene may still give it another
  // order.
  table->orders_ = {0};
  std::vector<int> listed;
  const auto list = scene.Find("sortingLayers");
  for (const Data& entry : list ? list->Items() : std::vector<Data>()) {
    entry.AllowOnly({"name", "order"});
    const SortingLayer layer = SortingLayer::Named(entry["name"].AsString());
    if (std::ranges::find(listed, layer.id_) != listed.end()) {
      entry.Fail("this sorting layer is listed twice");
    }
    listed.push_back(layer.id_);
    if (table->orders_.size() <= static_cast<std::size_t>(layer.id_)) {
      // If "Sky" is 1 and "Effects" is 2, listing only "Effects" at 5 gives {0, kUnlisted, 5}.
      table->orders_.resize(layer.id_ + 1, kUnlisted);
    }
    table->orders_[layer.id_] = entry["order"].AsInt();
  }

  for (const Renderer* renderer : tree.GetAllBelow<Renderer>(Inactive::Include)) {
    const int id = renderer->sortingLayer.id_;
    if (id >= static_cast<int>(table->orders_.size()) || table->orders_[id] == kUnlisted) {
      const std::string path = renderer->node().Path();
      scene["nodes"].Fail(path.substr(path.find_first_not_of('/')) +
                          " draws on the sorting layer \"" + renderer->sortingLayer.Name() +
                          "\", which the scene does not list");
    }
  }
  return table;
}

void SortingLayerTable::Use(std::shared_ptr<const SortingLayerTable> table) {
  present = std::move(table);
}

}  // namespace orlo
