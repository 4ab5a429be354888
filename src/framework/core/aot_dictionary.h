#pragma once

#include <memory>
#include <vector>

#include "framework/core/aot_list.h"

namespace orlo {

/// The framework's dictionary: an ordered list of shared pairs, searched from the first with the
/// loose equality. Keys need not be unique; every lookup answers the first match, and callers that
/// want one pair a key use `AddReplacing`. `_keys` and `_values` mirror the pairs for storing.
///
///     AOTDictionaryKV<std::string, int> stars;
///     stars.AddReplacing("Level_01", 3);
///     stars.GetValueByKey("Level_01");  // 3
template <class TAOTPair, class TKey, class TValue>
class AOTGenericDictionary : public AOTList<std::shared_ptr<TAOTPair>> {
  using List = AOTList<std::shared_ptr<TAOTPair>>;

 public:
  using PairType = TAOTPair;
  using PairPointer = std::shared_ptr<TAOTPair>;

  static void Describe(TypeBuilder<AOTGenericDictionary>& type) { type.template Base<List>(); }

  AOTGenericDictionary() = default;

  void Add(const TKey& p_key, const TValue& p_value) {
    try {
      List::Add(MakePair(p_key, p_value));
    } catch (...) {
    }
  }
  using List::Add;

  /// Adds unless a pair holds both an equal value and an equal key.
  void AddChecking(const TKey& p_key, const TValue& p_value) {
    const bool found = Find([&](const TAOTPair& pair) {
      return AOTHelper::Equals(pair.Value(), p_value) && AOTHelper::Equals(pair.Key(), p_key);
    });
    if (!found) Add(p_key, p_value);
  }
  using List::AddChecking;

  /// Puts a new pair in the place of the first pair with an equal key, or appends one.
  void AddReplacing(const TKey& p_key, const TValue& p_value) {
    for (int at = 0; at < this->Count(); ++at) {
      if (KeyIs((*this)[at], p_key)) {
        (*this)[at] = MakePair(p_key, p_value);
        return;
      }
    }
    Add(p_key, p_value);
  }

  /// `AddReplacing` of each of the other's pairs, in its order.
  template <class TParamPair>
  void MergeReplacing(const AOTGenericDictionary<TParamPair, TKey, TValue>* p_dictToMerge) {
    if (!p_dictToMerge) return;
    for (int at = 0; at < p_dictToMerge->Count(); ++at) {
      const auto& pair = (*p_dictToMerge)[at];
      try {
        if (pair) AddReplacing(pair->Key(), pair->Value());
      } catch (...) {
      }
    }
  }
  template <class TParamPair>
  void MergeReplacing(const AOTGenericDictionary<TParamPair, TKey, TValue>& p_dictToMerge) {
    MergeReplacing(&p_dictToMerge);
  }

  PairPointer GetPairByKey(const TKey& p_key) const { return First(KeyTest(p_key)); }
  PairPointer GetPairByValue(const TValue& p_value) const { return First(ValueTest(p_value)); }
  TValue GetValueByKey(const TKey& p_key) const {
    const PairPointer pair = GetPairByKey(p_key);
    return pair ? pair->Value() : TValue{};
  }
  TKey GetKeyByValue(const TValue& p_value) const {
    const PairPointer pair = GetPairByValue(p_value);
    return pair ? pair->Key() : TKey{};
  }
  AOTList<TValue> GetAllValueByKey(const TKey& p_key) const {
    AOTList<TValue> values;
    for (int at = 0; at < this->Count(); ++at) {
      if (KeyIs((*this)[at], p_key)) values.Add((*this)[at]->Value());
    }
    return values;
  }
  bool ContainsKey(const TKey& p_key) const { return First(KeyTest(p_key)) != nullptr; }
  bool ContainsValue(const TValue& p_value) const { return First(ValueTest(p_value)) != nullptr; }

  /// Removes the first pair with an equal value; false when no pair holds one.
  bool Remove(const TValue& p_value) {
    const PairPointer pair = GetPairByValue(p_value);
    return pair && List::Remove(pair);
  }
  using List::Remove;

  /// Removes the first pair with an equal value, with every pair equal to it, and the empty
  /// entries.
  bool RemoveChecking(const TValue& p_value) {
    const PairPointer pair = GetPairByValue(p_value);
    return pair && List::RemoveChecking(pair, true);
  }
  using List::RemoveChecking;
  /// The same by key.
  bool RemoveByKey(const TKey& p_key) {
    const PairPointer pair = GetPairByKey(p_key);
    return pair && List::RemoveChecking(pair, true);
  }

  void RemovePairsWithNullValues() {
    Keep([](const TAOTPair& pair) { return !aot::IsNullItem(pair.Value()); });
  }
  void RemovePairsWithNullKeys() {
    Keep([](const TAOTPair& pair) { return !aot::IsNullItem(pair.Key()); });
  }
  void RemovePairsWithNullValuesOrKeys() {
    this->RemoveNulls();
    RemovePairsWithNullValues();
    RemovePairsWithNullKeys();
  }

  /// A new dictionary of the same class holding the same pair objects.
  virtual std::shared_ptr<AOTGenericDictionary> CloneDict() const {
    auto clone = std::make_shared<AOTGenericDictionary>();
    FillClone(*clone);
    return clone;
  }

  /// Before the dictionary is stored: the mirror lists are made again from the pairs, in order.
  /// Empty entries are passed over, so every pair after one is kept.
  void OnBeforeStore() {
    _values.clear();
    _keys.clear();
    for (int at = 0; at < this->Count(); ++at) {
      const PairPointer& pair = (*this)[at];
      if (!pair) continue;
      _values.push_back(pair->Value());
      _keys.push_back(pair->Key());
    }
  }
  /// After the dictionary is loaded: the pairs are made again from the mirror lists.
  void OnAfterLoad() {
    this->Clear();
    const std::size_t count = std::min(_keys.size(), _values.size());
    for (std::size_t at = 0; at < count; ++at) {
      this->AddWithoutCallEvents(MakePair(_keys[at], _values[at]));
    }
  }

  const std::vector<TKey>& Keys() const { return _keys; }
  const std::vector<TValue>& Values() const { return _values; }
  /// What a scene gives: the mirror lists, to be turned into pairs by `OnAfterLoad`.
  void SetMirror(std::vector<TKey> keys, std::vector<TValue> values) {
    _keys = std::move(keys);
    _values = std::move(values);
  }

 protected:
  void OnAdd(const PairPointer& p_pair) override {
    if (!p_pair) return;
    _values.push_back(p_pair->Value());
    _keys.push_back(p_pair->Key());
  }
  /// Takes out the mirror entry that holds both the pair's key and its value, so that entry i of
  /// each list still describes one pair; failing that, the first with its key.
  void OnRemove(const PairPointer& p_pair) override {
    if (!p_pair) return;
    const std::size_t count = std::min(_keys.size(), _values.size());
    std::size_t found = count;
    for (std::size_t at = 0; at < count && found == count; ++at) {
      if (aot::OwnEquals<TKey>(_keys[at], p_pair->Key()) &&
          aot::OwnEquals<TValue>(_values[at], p_pair->Value())) {
        found = at;
      }
    }
    for (std::size_t at = 0; at < count && found == count; ++at) {
      if (aot::OwnEquals<TKey>(_keys[at], p_pair->Key())) found = at;
    }
    if (found == count) return;
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(found));
    _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(found));
  }

  void FillClone(AOTGenericDictionary& clone) const {
    for (int at = 0; at < this->Count(); ++at) {
      try {
        clone.List::Add((*this)[at]);
      } catch (...) {
      }
    }
  }

 private:
  static PairPointer MakePair(const TKey& p_key, const TValue& p_value) {
    auto pair = std::make_shared<TAOTPair>();
    pair->SetValue(p_value);
    pair->SetKey(p_key);
    return pair;
  }

  static bool KeyIs(const PairPointer& pair, const TKey& p_key) {
    try {
      return pair && AOTHelper::Equals(pair->Key(), p_key);
    } catch (...) {
      return false;
    }
  }

  static auto KeyTest(const TKey& p_key) {
    return [&p_key](const TAOTPair& pair) { return AOTHelper::Equals(pair.Key(), p_key); };
  }
  static auto ValueTest(const TValue& p_value) {
    return [&p_value](const TAOTPair& pair) { return AOTHelper::Equals(pair.Value(), p_value); };
  }

  /// The first pair that passes; an entry that cannot be tested is no match.
  template <class Test>
  PairPointer First(const Test& test) const {
    for (int at = 0; at < this->Count(); ++at) {
      const PairPointer& pair = (*this)[at];
      try {
        if (pair && test(*pair)) return pair;
      } catch (...) {
      }
    }
    return nullptr;
  }
  template <class Test>
  bool Find(const Test& test) const {
    return First(test) != nullptr;
  }

  template <class Test>
  void Keep(const Test& test) {
    std::vector<PairPointer> kept;
    for (int at = 0; at < this->Count(); ++at) {
      const PairPointer& pair = (*this)[at];
      try {
        if (pair && test(*pair)) kept.push_back(pair);
      } catch (...) {
      }
    }
    this->Clear();
    for (const PairPointer& pair : kept) this->AddWithoutCallEvents(pair);
  }

  std::vector<TValue> _values;
  std::vector<TKey> _keys;
};

/// The dictionary that the framework uses everywhere.
template <class TKey, class TValue>
class AOTDictionaryKV : public AOTGenericDictionary<AOTKeyValuePair<TKey, TValue>, TKey, TValue> {
  using Base = AOTGenericDictionary<AOTKeyValuePair<TKey, TValue>, TKey, TValue>;

 public:
  static void Describe(TypeBuilder<AOTDictionaryKV>& type) { type.template Base<Base>(); }

  AOTDictionaryKV() = default;

  std::shared_ptr<Base> CloneDict() const override {
    auto clone = std::make_shared<AOTDictionaryKV>();
    this->FillClone(*clone);
    return clone;
  }
};

/// The same dictionary with its value type first.
template <class TValue, class TKey>
class AOTDictionary : public AOTDictionaryKV<TKey, TValue> {
  using Base = AOTGenericDictionary<AOTKeyValuePair<TKey, TValue>, TKey, TValue>;

 public:
  static void Describe(TypeBuilder<AOTDictionary>& type) {
    type.template Base<AOTDictionaryKV<TKey, TValue>>();
  }

  AOTDictionary() = default;

  std::shared_ptr<Base> CloneDict() const override {
    auto clone = std::make_shared<AOTDictionary>();
    this->FillClone(*clone);
    return clone;
  }
};

/// A dictionary in a scene is its two mirror lists, `{"_keys": [...], "_values": [...]}`, paired
/// by position when it is loaded. A copy of the scene gets pairs of its own.
template <class TKey, class TValue>
struct FieldCodec<AOTDictionaryKV<TKey, TValue>> {
  static void Read(AOTDictionaryKV<TKey, TValue>& field, const Data& data,
                   const ReadContext& context) {
    data.AllowOnly({"_keys", "_values"});
    std::vector<TKey> keys;
    std::vector<TValue> values;
    if (const auto found = data.Find("_keys")) {
      FieldCodec<std::vector<TKey>>::Read(keys, *found, context);
    }
    if (const auto found = data.Find("_values")) {
      FieldCodec<std::vector<TValue>>::Read(values, *found, context);
    }
    field.SetMirror(std::move(keys), std::move(values));
    field.OnAfterLoad();
  }
  static void Redirect(AOTDictionaryKV<TKey, TValue>& field, const CopyMap& copies) {
    field.OnBeforeStore();
    std::vector<TKey> keys = field.Keys();
    std::vector<TValue> values = field.Values();
    if constexpr (!std::is_same_v<TKey, bool>) {
      for (TKey& key : keys) FieldCodec<TKey>::Redirect(key, copies);
    }
    if constexpr (!std::is_same_v<TValue, bool>) {
      for (TValue& value : values) FieldCodec<TValue>::Redirect(value, copies);
    }
    field.SetMirror(std::move(keys), std::move(values));
    field.OnAfterLoad();
  }
};

}  // namespace orlo
