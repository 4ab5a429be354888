#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/value.h"
#include "framework/core/aot_helper.h"

namespace orlo {

namespace detail {

template <class T>
bool IsNullItem(const T& item) {
  return aot::IsNullItem(item);
}

template <class T>
bool ItemsEqual(const T& a, const T& b) {
  return AOTHelper::Equals(a, b);
}

std::string TextOf(const Value& value);

template <class T>
std::string ItemText(const T& item) {
  if (IsNullItem(item)) return "NULL";
  if constexpr (std::is_same_v<T, Value>) {
    return TextOf(item);
  } else if constexpr (std::is_same_v<T, bool>) {
    return item ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
    return fmt::format("{}", item);
  } else if constexpr (requires { item->Description(); }) {
    return item->Description();
  } else if constexpr (requires { TextOf(Value(item)); }) {
    return TextOf(Value(item));
  } else {
    return "NULL";
  }
}

std::uint64_t ShuffleSeed();

}  // namespace detail

/// List bookkeeping that accepts missing lists and items, keeps nulls and duplicates out where it
/// adds, and logs and goes on where an item misbehaves. A missing list is a null pointer.
class ListHelper {
 public:
  template <class T>
  static T GetFirst(const std::vector<T>* list) {
    return list && !list->empty() ? list->front() : T();
  }
  template <class T>
  static T GetLast(const std::vector<T>* list) {
    return list && !list->empty() ? list->back() : T();
  }

  /// Each item's text, "NULL" for a missing one.
  template <class T>
  static std::vector<std::string> GetStringList(const std::vector<T>* list) {
    std::vector<std::string> texts;
    if (!list) return texts;
    for (const T& item : *list) {
      try {
        texts.push_back(detail::ItemText(item));
      } catch (const std::exception&) {
        texts.push_back("NULL");
      }
    }
    return texts;
  }

  template <class T>
  static std::vector<T> CloneList(const std::vector<T>* list) {
    return list ? *list : std::vector<T>();
  }

  template <class T>
  static bool ContainsNull(const std::vector<T>* list) {
    return list &&
           std::ranges::any_of(*list, [](const T& item) { return detail::IsNullItem(item); });
  }

  template <class T>
  static void RemoveNulls(std::vector<T>* list) {
    if (list) std::erase_if(*list, [](const T& item) { return detail::IsNullItem(item); });
  }

  /// Removes every item loosely equal to `item`, and with `p_removeNulls` every null. True when an
  /// equal item went.
  template <class T>
  static bool RemoveChecking(std::vector<T>* list, const T& item, bool p_removeNulls) {
    if (!list || detail::IsNullItem(item)) return false;
    bool removed = false;
    std::vector<T> kept;
    for (const T& each : *list) {
      try {
        if (p_removeNulls && detail::IsNullItem(each)) continue;
        if (detail::ItemsEqual(item, each)) {
          removed = true;
          continue;
        }
        kept.push_back(each);
      } catch (const std::exception&) {
        Log::Info("An error occurred when trying to RemoveChecking");
        removed = true;
      }
    }
    *list = std::move(kept);
    return removed;
  }

  /// Appends the item unless it is null or already there.
  template <class T>
  static bool AddChecking(std::vector<T>* list, const T& item) {
    if (!list || detail::IsNullItem(item)) return false;
    try {
      if (std::ranges::find(*list, item) != list->end()) return false;
      list->push_back(item);
      return true;
    } catch (const std::exception&) {
      Log::Info("An error occurred when trying to AddChecking");
      return false;
    }
  }

  /// Adds each of `other`'s items through `AddChecking`.
  template <class T>
  static void MergeList(std::vector<T>* list, const std::vector<T>* other) {
    if (!other) return;
    for (const T& item : std::vector<T>(*other)) AddChecking(list, item);
  }

  /// Takes out whatever `other` contains, and every null.
  template <class T>
  static void UnmergeList(std::vector<T>* list, const std::vector<T>* other) {
    if (!list || !other) return;
    std::vector<T> kept;
    for (const T& item : *list) {
      if (std::ranges::find(*other, item) == other->end()) kept.push_back(item);
    }
    list->clear();
    for (T& item : kept) {
      try {
        if (!detail::IsNullItem(item)) list->push_back(std::move(item));
      } catch (const std::exception&) {
        Log::Info("An error occurred when trying to UnmergeList");
      }
    }
  }

  /// Every order equally likely, from a generator of its own.
  template <class T>
  static void Shuffle(std::vector<T>* list) {
    if (!list) return;
    Generator generator(detail::ShuffleSeed());
    for (std::size_t n = list->size(); n > 1;) {
      const std::size_t j = static_cast<std::size_t>(generator.Index(n));
      --n;
      std::swap((*list)[j], (*list)[n]);
    }
  }

  /// The first index of an item loosely equal to `item`; -1 when there is none.
  template <class T>
  static int ObjectIndex(const std::vector<T>* list, const T& item) {
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (detail::ItemsEqual((*list)[i], item)) return static_cast<int>(i);
    }
    return -1;
  }

  template <class T>
  static const std::type_info& GetContainerFilterType(const std::vector<T>&) {
    return typeid(T);
  }

  // The same for a list that is surely there.
  template <class T>
  static bool AddChecking(std::vector<T>& list, const T& item) {
    return AddChecking(&list, item);
  }
  template <class T>
  static bool RemoveChecking(std::vector<T>& list, const T& item, bool p_removeNulls) {
    return RemoveChecking(&list, item, p_removeNulls);
  }
  template <class T>
  static void MergeList(std::vector<T>& list, const std::vector<T>& other) {
    MergeList(&list, &other);
  }
  template <class T>
  static void UnmergeList(std::vector<T>& list, const std::vector<T>& other) {
    UnmergeList(&list, &other);
  }
};

}  // namespace orlo
