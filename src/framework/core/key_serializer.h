#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/base/event.h"
#include "framework/core/aot_dictionary.h"
#include "framework/core/serial_tree.h"
#include "framework/core/serializer_helper.h"

namespace orlo {

/// The key store's record: one dictionary a kind of value. A kind's dictionary is made when it is
/// first asked for, also after a file held nothing for it.
class KeySaveStruct : public Serializable {
 public:
  using FloatDictionary = AOTDictionaryKV<std::string, float>;
  using IntDictionary = AOTDictionaryKV<std::string, int>;
  using BoolDictionary = AOTDictionaryKV<std::string, bool>;
  using StringDictionary = AOTDictionaryKV<std::string, std::string>;
  using ObjectDictionary = AOTDictionaryKV<std::string, Value>;

  static void Describe(TypeBuilder<KeySaveStruct>& type) { type.Base<Serializable>(); }

  FloatDictionary& FloatKeys() { return Made(m_floatKeys); }
  IntDictionary& IntKeys() { return Made(m_intKeys); }
  BoolDictionary& BoolKeys() { return Made(m_boolKeys); }
  StringDictionary& StringKeys() { return Made(m_stringKeys); }
  ObjectDictionary& ObjectKeys() { return Made(m_objectKeys); }
  void SetFloatKeys(std::shared_ptr<FloatDictionary> value) { m_floatKeys = std::move(value); }
  void SetIntKeys(std::shared_ptr<IntDictionary> value) { m_intKeys = std::move(value); }
  void SetBoolKeys(std::shared_ptr<BoolDictionary> value) { m_boolKeys = std::move(value); }
  void SetStringKeys(std::shared_ptr<StringDictionary> value) { m_stringKeys = std::move(value); }
  void SetObjectKeys(std::shared_ptr<ObjectDictionary> value) { m_objectKeys = std::move(value); }

  /// Kind by kind, each of the other's pairs replaces the value of an equal key or is appended.
  void MergeReplacing(KeySaveStruct* p_saveStructToMerge);

  void WriteMembers(SerialWriter& out) const override;
  bool ReadMembers(const SerialReader& in) override;

 private:
  template <class D>
  static D& Made(std::shared_ptr<D>& field) {
    if (!field) field = std::make_shared<D>();
    return *field;
  }

  std::shared_ptr<FloatDictionary> m_floatKeys = std::make_shared<FloatDictionary>();
  std::shared_ptr<IntDictionary> m_intKeys = std::make_shared<IntDictionary>();
  std::shared_ptr<BoolDictionary> m_boolKeys = std::make_shared<BoolDictionary>();
  std::shared_ptr<StringDictionary> m_stringKeys = std::make_shared<StringDictionary>();
  std::shared_ptr<ObjectDictionary> m_objectKeys = std::make_shared<ObjectDictionary>();
};

/// The framework's own typed key-value store, in two files of the data folder: the base
/// "baseKeySer.txt", prepared with the app, and the user's "keySer.sav", which shows every base
/// value that it does not hold itself. Each is first looked for as a packaged text resource.
/// Every write saves the whole user store 0.2 s later, or at once when there is no host for
/// delayed calls; a save still waiting is written when a scene change or exit takes the host.
///
///     KeySerializer::SetString("UID_TARGET_DEVICE_KEYNAME", id);
///     const std::string name = KeySerializer::GetBaseString("K_APP_NAME_KEY");
class KeySerializer {
 public:
  using Form = SerializationTypeEnum;

  /// After every `Load`.
  static Event<>& OnLoad();

  static float GetFloat(const std::string& p_key);
  static void SetFloat(const std::string& p_key, float p_value);
  static bool ContainsFloatKey(const std::string& p_key);
  static bool RemoveFloatKey(const std::string& p_key);
  static KeySaveStruct::FloatDictionary GetAllFloatKeys();
  static int GetInt(const std::string& p_key);
  static void SetInt(const std::string& p_key, int p_value);
  static bool ContainsIntKey(const std::string& p_key);
  static bool RemoveIntKey(const std::string& p_key);
  static KeySaveStruct::IntDictionary GetAllIntKeys();
  static bool GetBool(const std::string& p_key);
  static void SetBool(const std::string& p_key, bool p_value);
  static bool ContainsBoolKey(const std::string& p_key);
  static bool RemoveBoolKey(const std::string& p_key);
  static KeySaveStruct::BoolDictionary GetAllBoolKeys();
  static std::string GetString(const std::string& p_key);
  static void SetString(const std::string& p_key, const std::string& p_value);
  static bool ContainsStringKey(const std::string& p_key);
  static bool RemoveStringKey(const std::string& p_key);
  static KeySaveStruct::StringDictionary GetAllStringKeys();
  static bool ContainsObjectKey(const std::string& p_key);
  static bool RemoveObjectKey(const std::string& p_key);

  static float GetBaseFloat(const std::string& p_key);
  static void SetBaseFloat(const std::string& p_key, float p_value);
  static bool ContainsBaseFloatKey(const std::string& p_key);
  static bool RemoveBaseFloatKey(const std::string& p_key);
  static KeySaveStruct::FloatDictionary GetAllBaseFloatKeys();
  static int GetBaseInt(const std::string& p_key);
  static void SetBaseInt(const std::string& p_key, int p_value);
  static bool ContainsBaseIntKey(const std::string& p_key);
  static bool RemoveBaseIntKey(const std::string& p_key);
  static KeySaveStruct::IntDictionary GetAllBaseIntKeys();
  static bool GetBaseBool(const std::string& p_key);
  static void SetBaseBool(const std::string& p_key, bool p_value);
  static bool ContainsBaseBoolKey(const std::string& p_key);
  static bool RemoveBaseBoolKey(const std::string& p_key);
  static KeySaveStruct::BoolDictionary GetAllBaseBoolKeys();
  static std::string GetBaseString(const std::string& p_key);
  static void SetBaseString(const std::string& p_key, const std::string& p_value);
  static bool ContainsBaseStringKey(const std::string& p_key);
  static bool RemoveBaseStringKey(const std::string& p_key);
  static KeySaveStruct::StringDictionary GetAllBaseStringKeys();
  static bool ContainsBaseObjectKey(const std::string& p_key);
  static bool RemoveBaseObjectKey(const std::string& p_key);

  /// The stored value as a `T`; the default when it is absent or is no `T`.
  template <class T>
  static T GetObject(const std::string& p_key) {
    return GetObjectFrom<T>(SaveStruct(), p_key);
  }
  template <class T>
  static void SetObject(const std::string& p_key, const T& p_value) {
    SaveStruct().ObjectKeys().AddReplacing(p_key, aot::ToValue(p_value));
    CallSave();
  }
  /// Every pair whose value is a `T`, in order.
  template <class T>
  static AOTDictionaryKV<std::string, T> GetAllObjectKeys() {
    return AllObjectsFrom<T>(SaveStruct());
  }
  template <class T>
  static T GetBaseObject(const std::string& p_key) {
    return GetObjectFrom<T>(BaseSaveStruct(), p_key);
  }
  template <class T>
  static void SetBaseObject(const std::string& p_key, const T& p_value) {
    BaseSaveStruct().ObjectKeys().AddReplacing(p_key, aot::ToValue(p_value));
    CallSaveToBase();
  }
  template <class T>
  static AOTDictionaryKV<std::string, T> GetAllBaseObjectKeys() {
    return AllObjectsFrom<T>(BaseSaveStruct());
  }

  /// The user record, the base merged under it; read at first use.
  static KeySaveStruct& SaveStruct();
  static void SetSaveStruct(std::shared_ptr<KeySaveStruct> value);
  static KeySaveStruct& BaseSaveStruct();
  static void SetBaseSaveStruct(std::shared_ptr<KeySaveStruct> value);

  /// Reads both files again, dropping what the user record had not saved.
  static void Load();
  static void LoadFromBase();
  /// At once. False when nothing could be written; the old file then stays.
  static bool Save(Form p_serializationType = Form::AutoDetect);
  static bool SaveToBase(Form p_serializationType = Form::AutoDetect);
  /// In 0.2 s through the delayed calls' host when there is one, else at once.
  static void CallSave();
  static void CallSaveToBase();
  /// Writes at once what a delayed save still waits to write; for the host of the delayed calls,
  /// which drops its calls when it goes.
  static void WritePendingSaves();

  /// A value that is a `T`, or a container read without a class that makes one. A number is a `T`
  /// only of its own kind: a stored int is no float. A float read back from a file comes as a
  /// 64-bit float, and is a float still.
  template <class T>
  static bool TryCastObject(const Value& p_object, T& p_out) {
    p_out = T{};
    if (p_object.IsEmpty()) return false;
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double>) {
      if (const T* exact = std::get_if<T>(&p_object.variant())) {
        p_out = *exact;
        return true;
      }
    } else if constexpr (aot::ValueLike<T> || aot::IsSharedPointer<T>::value) {
      if (auto typed = p_object.As<T>()) {
        if constexpr (aot::IsSharedPointer<T>::value) {
          if (!*typed) return false;
        }
        p_out = std::move(*typed);
        return true;
      }
    }
    if constexpr (std::is_same_v<T, float>) {
      if (const auto* wide = std::get_if<double>(&p_object.variant());
          wide && std::fabs(*wide) <= 3.4e38) {
        p_out = static_cast<float>(*wide);
        return true;
      }
    }
    if (const auto tree = p_object.As<std::shared_ptr<SerialTree>>(); tree && *tree) {
      T converted{};
      if (!SerializerHelper::TryRead((*tree)->Text(), SerializationTypeEnum::JSON, {}, converted)) {
        return false;
      }
      if constexpr (aot::IsSharedPointer<T>::value) {
        if (!converted) return false;
      }
      p_out = std::move(converted);
      return true;
    }
    return false;
  }

  static const std::string& SaveFileName();
  static const std::string& BaseSaveFileName();

 private:
  template <class T>
  static T GetObjectFrom(KeySaveStruct& record, const std::string& p_key) {
    const auto pair = record.ObjectKeys().GetPairByKey(p_key);
    T result{};
    if (pair) TryCastObject(pair->Value(), result);
    return result;
  }
  template <class T>
  static AOTDictionaryKV<std::string, T> AllObjectsFrom(KeySaveStruct& record) {
    AOTDictionaryKV<std::string, T> found;
    for (const auto& pair : record.ObjectKeys()) {
      T value{};
      if (pair && TryCastObject(pair->Value(), value)) found.Add(pair->Key(), value);
    }
    return found;
  }
};

}  // namespace orlo
