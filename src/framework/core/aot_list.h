#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/aot_helper.h"

namespace orlo {

namespace detail {
/// The seed of a shuffle: the run's seed, the tick and a count of shuffles (list_helper.cpp).
std::uint64_t ShuffleSeed();
}  // namespace detail

/// Any `AOTList`, for code that does not know its item type. Items come and go as values; a value
/// that is not an item of the list is ignored.
class IAOTList {
 public:
  virtual ~IAOTList() = default;

  virtual int Count() const = 0;
  virtual bool FoldOut() const = 0;
  virtual void SetFoldOut(bool value) = 0;
  virtual Value GetItem(int index) const = 0;
  virtual void SetItem(int index, const Value& item) = 0;
  virtual bool AddObject(const Value& item) = 0;
  virtual bool RemoveObject(const Value& item) = 0;
  virtual void RemoveAt(int index) = 0;
};

/// The framework's growable list, which the serialiser can write. Its array grows by doubling from
/// 16 slots and shrinks when it is more than two-thirds empty; `Buffer` is that array, spare slots
/// included. `OnAdd` and `OnRemove` are hooks for subclasses.
///
///     AOTList<int> list;
///     list.Add(3);
///     list.RemoveChecking(3.0f);  // loosely equal, so removed
template <class T>
class AOTList : public FoldOutStruct, public IAOTList {
 public:
  using ItemType = T;
  using reference = typename std::vector<T>::reference;
  using const_reference = typename std::vector<T>::const_reference;
  static constexpr int MIN_BUFFER_SIZE = 16;

  static void Describe(TypeBuilder<AOTList>& type) { type.template Base<FoldOutStruct>(); }

  AOTList() = default;
  explicit AOTList(const std::vector<T>& p_list) : buffer(p_list), _count(Size(buffer)) {}
  AOTList(std::initializer_list<T> p_items) : buffer(p_items), _count(Size(buffer)) {}
  AOTList(const AOTList& p_aotList) : FoldOutStruct(p_aotList), IAOTList() { CopyItems(p_aotList); }
  AOTList& operator=(const AOTList& p_aotList) {
    if (this == &p_aotList) return *this;
    FoldOutStruct::operator=(p_aotList);
    CopyItems(p_aotList);
    return *this;
  }

  // FoldOutStruct and IAOTList both have it.
  bool FoldOut() const override { return FoldOutStruct::FoldOut(); }
  void SetFoldOut(bool value) override { FoldOutStruct::SetFoldOut(value); }

  /// Never below 0, and never beyond the array.
  int Count() const override { return std::clamp(_count, 0, Size(buffer)); }
  const std::type_info& ContainerType() const { return typeid(T); }
  static const std::type_info& GetContainerFilterType() { return typeid(T); }

  /// The array itself, spare slots included.
  std::vector<T>& Buffer() { return buffer; }
  const std::vector<T>& Buffer() const { return buffer; }
  /// Replaces the array; the count keeps its value as far as the new array holds it.
  void SetBuffer(std::vector<T> p_buffer) {
    buffer = std::move(p_buffer);
    _count = Count();
  }

  /// The caller keeps `i` within 0 and `Count() - 1`.
  reference operator[](int i) { return buffer[static_cast<std::size_t>(i)]; }
  const_reference operator[](int i) const { return buffer[static_cast<std::size_t>(i)]; }

  Value GetItem(int index) const override {
    if (index < 0 || index >= Count()) return Value();
    if constexpr (aot::ValueLike<T>) {
      return aot::ToValue(T(buffer[static_cast<std::size_t>(index)]));
    } else {
      return Value();
    }
  }
  void SetItem(int index, const Value& item) override {
    if (index < 0 || index >= Count()) return;
    if (const auto typed = Typed(item)) buffer[static_cast<std::size_t>(index)] = *typed;
  }
  bool AddObject(const Value& item) override {
    const auto typed = Typed(item);
    if (!typed) return false;
    Add(*typed);
    return true;
  }
  bool RemoveObject(const Value& item) override {
    const auto typed = Typed(item);
    return typed && Remove(*typed);
  }

  void Add(const T& item) {
    AddWithoutCallEvents(item);
    OnAdd(item);
  }

  /// A negative index inserts at the front; one at or beyond the end appends.
  void Insert(int index, const T& item) {
    index = std::max(index, 0);
    if (index >= Count()) return Add(item);
    Grow(Count() + 1);
    for (int at = _count - 1; at > index; --at) {
      buffer[static_cast<std::size_t>(at)] = std::move(buffer[static_cast<std::size_t>(at - 1)]);
    }
    buffer[static_cast<std::size_t>(index)] = item;
    OnAdd(item);
  }

  /// Removes the first item equal by its own equality, then tells `OnRemove`.
  bool Remove(const T& item) {
    const bool removed = RemoveWithoutCallEvents(item);
    if (removed) OnRemove(item);
    return removed;
  }

  /// Tells `OnRemove` while the item is still in the list. An index outside it does nothing.
  void RemoveAt(int index) override {
    if (buffer.empty() || index < 0 || index >= Count()) return;
    OnRemove(T(buffer[static_cast<std::size_t>(index)]));
    RemoveSlot(index);
    ShrinkIfSparse();
  }

  /// Drops the array; no hooks.
  void Clear() {
    buffer.clear();
    buffer.shrink_to_fit();
    _count = 0;
  }

  bool Contains(const T& item) const { return FindOwn(item) >= 0; }

  /// The first index loosely equal (`AOTHelper::Equals`), or -1.
  template <class U>
  int ObjectIndex(const U& p_object) const {
    for (int at = 0; at < Count(); ++at) {
      if (AOTHelper::Equals(T(buffer[static_cast<std::size_t>(at)]), p_object)) return at;
    }
    return -1;
  }

  /// Adds unless the item is nothing or already there.
  bool AddChecking(const T& p_object) {
    try {
      if (aot::IsNullItem(p_object) || Contains(p_object)) return false;
      Add(p_object);
      return true;
    } catch (...) {
      Log::Info("An error occurred when trying to AddChecking");
      return false;
    }
  }

  /// Removes every item loosely equal to `p_object`, and tells `OnRemove` once.
  template <class U>
  bool RemoveChecking(const U& p_object, bool p_removeNulls = true) {
    if (aot::IsNullItem(p_object)) return false;
    if (p_removeNulls) RemoveNulls();
    std::vector<T> kept;
    bool found = false;
    for (int at = 0; at < Count(); ++at) {
      const T item = buffer[static_cast<std::size_t>(at)];
      try {
        if (AOTHelper::Equals(p_object, item)) {
          found = true;
          continue;
        }
      } catch (...) {
        Log::Info("An error occurred when trying to RemoveChecking");
        found = true;
        continue;
      }
      kept.push_back(item);
    }
    Clear();
    for (const T& item : kept) AddWithoutCallEvents(item);
    if (found) {
      if constexpr (std::is_convertible_v<const U&, const T&>) {
        OnRemove(p_object);
      } else if constexpr (std::is_constructible_v<T, const U&>) {
        OnRemove(T(p_object));
      }
    }
    return found;
  }

  bool ContainsNull() const {
    for (int at = 0; at < Count(); ++at) {
      if (aot::IsNullItem(T(buffer[static_cast<std::size_t>(at)]))) return true;
    }
    return false;
  }
  void RemoveNulls() {
    std::vector<T> kept;
    for (int at = 0; at < Count(); ++at) {
      if (!aot::IsNullItem(T(buffer[static_cast<std::size_t>(at)]))) {
        kept.push_back(buffer[static_cast<std::size_t>(at)]);
      }
    }
    Clear();
    for (const T& item : kept) AddWithoutCallEvents(item);
  }

  /// `AddChecking` of each of the other's items.
  void MergeList(const AOTList& p_otherList) {
    const AOTList other(p_otherList);
    for (int at = 0; at < other.Count(); ++at) AddChecking(other[at]);
  }
  void MergeList(const std::vector<T>& p_otherList) { MergeList(AOTList(p_otherList)); }

  /// Removes every item that the other contains, telling `OnRemove` of each.
  void UnmergeList(const AOTList& p_otherList) {
    const AOTList other(p_otherList);
    RemoveNulls();
    std::vector<T> kept;
    for (int at = 0; at < Count(); ++at) {
      const T item = buffer[static_cast<std::size_t>(at)];
      if (other.Contains(item)) {
        OnRemove(item);
      } else {
        kept.push_back(item);
      }
    }
    Clear();
    for (const T& item : kept) {
      try {
        AddWithoutCallEvents(item);
      } catch (...) {
        Log::Info("An error occurred when trying to UnmergeList");
      }
    }
  }
  void UnmergeList(const std::vector<T>& p_otherList) { UnmergeList(AOTList(p_otherList)); }

  /// With a generator of its own, seeded from the run's seed and the tick, so that a replayed run
  /// shuffles alike.
  void Shuffle() {
    Generator random(detail::ShuffleSeed());
    for (int n = Count(); n > 1;) {
      const int a = random.Index(static_cast<std::size_t>(n));
      --n;
      std::swap(buffer[static_cast<std::size_t>(a)], buffer[static_cast<std::size_t>(n)]);
    }
  }

  /// A stable sort: `comparer` answers below, at or above 0, and equal items keep their order.
  void Sort(const std::function<int(const T&, const T&)>& comparer) {
    std::stable_sort(buffer.begin(), buffer.begin() + Count(),
                     [&](const T& a, const T& b) { return comparer(b, a) > 0; });
  }

  T GetFirst() const { return Count() > 0 ? T(buffer.front()) : T{}; }
  T GetLast() const { return Count() > 0 ? T(buffer[static_cast<std::size_t>(Count() - 1)]) : T{}; }

  /// A copy of the items; the list's own array shrinks to them.
  std::vector<T> ToArray() {
    Trim();
    return buffer;
  }
  std::vector<T> ToArray() const { return {buffer.begin(), buffer.begin() + Count()}; }

  /// A plain list, also from a subclass, with `OnAdd` run for each item.
  AOTList<T> CloneList() const {
    AOTList<T> clone;
    for (int at = 0; at < Count(); ++at) clone.Add(buffer[static_cast<std::size_t>(at)]);
    return clone;
  }

  AOTList<std::string> GetStringList() const;

  static std::vector<T> CloneArray(const std::vector<T>& p_buffer) { return p_buffer; }

  /// Walks the items by index, reading the count afresh, so it follows changes made on the way.
  template <class List, class Reference>
  class Walker {
   public:
    Walker(List* list, int at) : list_(list), at_(at) {}
    Reference operator*() const { return (*list_)[at_]; }
    Walker& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Walker& other) const {
      return (Done() && other.Done()) || (list_ == other.list_ && at_ == other.at_);
    }

   private:
    bool Done() const { return at_ < 0 || at_ >= list_->Count(); }

    List* list_;
    int at_;
  };
  Walker<AOTList, reference> begin() { return {this, 0}; }
  Walker<AOTList, reference> end() { return {this, -1}; }
  Walker<const AOTList, const_reference> begin() const { return {this, 0}; }
  Walker<const AOTList, const_reference> end() const { return {this, -1}; }

  void WriteMembers(SerialWriter& out) const override {
    FoldOutStruct::WriteMembers(out);
    WriteMember(out, "Buffer", ToArray());
  }
  bool ReadMembers(const SerialReader& in) override {
    std::vector<T> items;
    if (!FoldOutStruct::ReadMembers(in) || !ReadMember(in, "Buffer", items)) return false;
    buffer = std::move(items);
    return true;
  }
  /// The written array holds exactly the items.
  void OnSerializingMethod() override { Trim(); }
  /// Every form runs this after reading.
  void OnDeserializedMethod() override { _count = Size(buffer); }

 protected:
  void SetCount(int value) { _count = std::clamp(value, 0, Size(buffer)); }

  void AddWithoutCallEvents(const T& item) {
    Grow(Count() + 1);
    buffer[static_cast<std::size_t>(_count - 1)] = item;
  }

  bool RemoveWithoutCallEvents(const T& item) {
    if (buffer.empty()) return false;
    const int at = FindOwn(item);
    if (at >= 0) RemoveSlot(at);
    ShrinkIfSparse();
    return at >= 0;
  }

  void Trim() { Trim(Count(), false); }
  void Trim(int p_valueToTrim, bool p_updateCount = true) {
    if (p_valueToTrim < Size(buffer)) {
      buffer.resize(static_cast<std::size_t>(std::max(0, p_valueToTrim)));
      buffer.shrink_to_fit();
    }
    _count = p_updateCount ? Size(buffer) : Count();
  }

  virtual void OnAdd(const T&) {}
  virtual void OnRemove(const T&) {}

 private:
  static int Size(const std::vector<T>& items) { return static_cast<int>(items.size()); }

  void CopyItems(const AOTList& other) {
    buffer = other.ToArray();
    _count = Size(buffer);
  }

  static std::optional<T> Typed(const Value& item) {
    if constexpr (std::is_same_v<T, Value>) {
      return item;
    } else if constexpr (aot::IsSharedPointer<T>::value) {
      if (item.IsEmpty()) return std::nullopt;
      return item.As<T>();
    } else if constexpr (aot::kIsAlternative<T>) {
      const auto* held = std::get_if<T>(&item.variant());
      if (!held) return std::nullopt;
      return *held;
    } else if constexpr (std::is_enum_v<T>) {
      const auto* held = std::get_if<int>(&item.variant());
      if (!held) return std::nullopt;
      return static_cast<T>(*held);
    } else {
      return std::nullopt;
    }
  }

  int FindOwn(const T& item) const {
    const bool itemNull = aot::IsNullItem(item);
    for (int at = 0; at < Count(); ++at) {
      const T& mine = buffer[static_cast<std::size_t>(at)];
      if (aot::IsNullItem(mine) ? itemNull : !itemNull && aot::OwnEquals(mine, item)) return at;
    }
    return -1;
  }

  /// Makes room for `count` items, doubling the array when the count would reach its length.
  void Grow(int count) {
    _count = count;
    if (_count < Size(buffer)) return;
    int length = std::max(MIN_BUFFER_SIZE, _count);
    if (!buffer.empty()) length = std::max(2 * Size(buffer), length);
    buffer.resize(static_cast<std::size_t>(length));
  }

  void RemoveSlot(int index) {
    for (int at = index; at + 1 < Count(); ++at) {
      buffer[static_cast<std::size_t>(at)] = std::move(buffer[static_cast<std::size_t>(at + 1)]);
    }
    buffer[static_cast<std::size_t>(Count() - 1)] = T{};
    _count = std::max(0, Count() - 1);
  }

  void ShrinkIfSparse() {
    if (3 * Count() < Size(buffer) && Size(buffer) > MIN_BUFFER_SIZE) Trim();
  }

  std::vector<T> buffer;
  int _count = 0;
};

template <class T>
AOTList<std::string> AOTList<T>::GetStringList() const {
  AOTList<std::string> texts;
  for (int at = 0; at < Count(); ++at) {
    texts.Add(aot::ToText(T(buffer[static_cast<std::size_t>(at)])));
  }
  return texts;
}

/// A list in a scene is the JSON list of its items.
template <class T>
struct FieldCodec<AOTList<T>> {
  static void Read(AOTList<T>& field, const Data& data, const ReadContext& context) {
    std::vector<T> items;
    FieldCodec<std::vector<T>>::Read(items, data, context);
    field = AOTList<T>(items);
  }
  static void Redirect(AOTList<T>& field, const CopyMap& copies) {
    if constexpr (!std::is_same_v<T, bool>) {
      for (int at = 0; at < field.Count(); ++at) FieldCodec<T>::Redirect(field[at], copies);
    }
  }
};

}  // namespace orlo
