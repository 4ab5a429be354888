#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/serial_codec.h"

namespace orlo {

/// The four written forms, and the choice of the first that works.
enum class SerializationTypeEnum : std::int32_t {
  /// Writing: BSON, then JSON, BXML and XML. Reading tries them in the same order.
  AutoDetect = 0,
  /// Indented JSON text with the class of every object and list.
  JSON = 1,
  /// Base64 text of the BSON document, with the same class names.
  BSON = 2,
  /// The XML document as text.
  XML = 3,
  /// Base64 text of the XML document's UTF-8 bytes.
  BXML = 4,
};

/// How text becomes bytes. ASCII turns every other character into "?".
enum class TextEncodingEnum { UTF8, ASCII };

/// The JSON writer's and reader's settings.
struct JsonSerializerSettings {
  /// Write each object's and list's class, and honour the classes that the text names.
  bool typeNames = true;
  bool indented = true;
};

/// Writes any serialisable value as text in one of four forms and reads it back, to and from
/// files and the settings store. Nothing here throws or logs: a failure answers "", false or the
/// default of `T`. Files are replaced whole, so a failed write leaves the old file as it was.
///
///     const std::string text = SerializerHelper::SerializeToString(record);
///     auto back = SerializerHelper::DeserializeFromString<std::shared_ptr<Record>>(text);
class SerializerHelper {
 public:
  using Form = SerializationTypeEnum;

  template <class T>
  static std::string SerializeToString(const T& p_object,
                                       Form p_serializationType = Form::AutoDetect) {
    std::string result;
    for (const Form form : {Form::BSON, Form::JSON, Form::BXML, Form::XML}) {
      if (result.empty() && Gates(p_serializationType, form)) result = Write(p_object, form, {});
    }
    return result;
  }

  template <class T>
  static T DeserializeFromString(std::string_view p_textObject,
                                 Form p_serializationType = Form::AutoDetect) {
    T result{};
    for (const Form form : {Form::BSON, Form::JSON, Form::BXML, Form::XML}) {
      if (IsDefault(result) && Gates(p_serializationType, form)) {
        result = Read<T>(p_textObject, form, {});
      }
    }
    return result;
  }

  template <class T>
  static std::string SerializeJSONToString(const T& p_object) {
    return Write(p_object, Form::JSON, {});
  }
  template <class T>
  static std::string SerializeBSONToString(const T& p_object) {
    return Write(p_object, Form::BSON, {});
  }
  template <class T>
  static std::string SerializeXMLToString(const T& p_object) {
    return Write(p_object, Form::XML, {});
  }
  template <class T>
  static std::string SerializeBXMLToString(const T& p_object) {
    return Write(p_object, Form::BXML, {});
  }

  template <class T>
  static T DeserializeJSONFromString(std::string_view p_textObject) {
    return Read<T>(p_textObject, Form::JSON, {});
  }
  template <class T>
  static T DeserializeJSONFromString(std::string_view p_textObject,
                                     const JsonSerializerSettings& p_settings) {
    return Read<T>(p_textObject, Form::JSON, p_settings);
  }
  template <class T>
  static T DeserializeBSONFromString(std::string_view p_encodedObject) {
    return Read<T>(p_encodedObject, Form::BSON, {});
  }
  template <class T>
  static T DeserializeXMLFromString(std::string_view p_textObject) {
    return Read<T>(p_textObject, Form::XML, {});
  }
  template <class T>
  static T DeserializeBXMLFromString(std::string_view p_encodedObject) {
    return Read<T>(p_encodedObject, Form::BXML, {});
  }

  /// A deep copy by a JSON round trip without class names; the default on failure.
  template <class T>
  static T CloneBySerialization(const T& p_object) {
    const JsonSerializerSettings plain{.typeNames = false, .indented = false};
    return Read<T>(Write(p_object, Form::JSON, plain), Form::JSON, plain);
  }

  template <class T>
  static bool Serialize(const T& p_object, const std::string& p_fullPathWithFileName,
                        Form p_serializationType = Form::AutoDetect) {
    return WriteAllText(SerializeToString(p_object, p_serializationType), p_fullPathWithFileName);
  }
  template <class T>
  static bool Serialize(const T& p_object, const std::string& p_folder, const std::string& p_file,
                        bool p_folderIsRelativePath = true,
                        Form p_serializationType = Form::AutoDetect) {
    return Serialize(p_object, CompletePath(p_folder, p_file, p_folderIsRelativePath, true),
                     p_serializationType);
  }

  template <class T>
  static T Deserialize(const std::string& p_fullPathWithFileName,
                       Form p_serializationType = Form::AutoDetect) {
    return DeserializeFromString<T>(ReadAllText(p_fullPathWithFileName), p_serializationType);
  }
  template <class T>
  static T Deserialize(const std::string& p_folder, const std::string& p_file,
                       bool p_folderIsRelativePath = true,
                       Form p_serializationType = Form::AutoDetect) {
    return Deserialize<T>(CompletePath(p_folder, p_file, p_folderIsRelativePath, true),
                          p_serializationType);
  }

  /// Stores nothing, and answers false, when the object cannot be written.
  template <class T>
  static bool SerializeToSettingsStore(const T& p_object, const std::string& p_key,
                                       Form p_serializationType = Form::AutoDetect) {
    return WriteAllTextToSettingsStore(SerializeToString(p_object, p_serializationType), p_key);
  }
  template <class T>
  static T DeserializeFromSettingsStore(const std::string& p_key,
                                        Form p_serializationType = Form::AutoDetect) {
    return DeserializeFromString<T>(ReadAllTextFromSettingsStore(p_key), p_serializationType);
  }

  /// Empty text writes nothing. The file is replaced in one step, its folders made as needed.
  static bool WriteAllText(std::string_view p_textToWrite,
                           const std::string& p_fullPathWithFileName);
  static bool WriteAllText(std::string_view p_textToWrite, const std::string& p_folder,
                           const std::string& p_file, bool p_folderIsRelativePath = true);
  /// A packaged text resource of the same name under the data folder comes before the file.
  static std::string ReadAllText(const std::string& p_fullPathWithFileName);
  static std::string ReadAllText(const std::string& p_folder, const std::string& p_file,
                                 bool p_folderIsRelativePath = true);

  /// Empty text is not stored. True once the store has saved it.
  static bool WriteAllTextToSettingsStore(std::string_view p_textToWrite, const std::string& p_key);
  static std::string ReadAllTextFromSettingsStore(const std::string& p_key);

  /// On failure these answer the input text.
  static std::string EncodeTo64(std::string_view p_toEncode);
  static std::string EncodeTo64(std::string_view p_toEncode, const TextEncodingEnum* p_encoding);
  static std::string DecodeFrom64(std::string_view p_encodedData);
  static std::string DecodeFrom64(std::string_view p_encodedData,
                                  const TextEncodingEnum* p_encoding);
  /// Bytes to Base64, and bytes to text; "" without an encoding.
  static std::string EncodeTo64(const std::vector<std::uint8_t>& p_data,
                                const TextEncodingEnum* p_encoding);
  static std::string DecodeFrom64(const std::vector<std::uint8_t>& p_data,
                                  const TextEncodingEnum* p_encoding);
  static std::vector<std::uint8_t> GetBytesFromString(std::string_view p_string,
                                                      TextEncodingEnum p_encoding);
  static std::vector<std::uint8_t> GetBytesFromString(std::string_view p_string);
  static std::string GetStringFromBytes(const std::vector<std::uint8_t>& p_data,
                                        const TextEncodingEnum* p_encoding);
  static std::string GetStringFromBytes(const std::vector<std::uint8_t>& p_data);

 private:
  using WriteTree = std::function<void(SerialWriter)>;
  using ReadTree = std::function<bool(const SerialReader&)>;

  /// One form; "" when it fails.
  static std::string WriteForm(Form form, const JsonSerializerSettings& settings,
                               const WriteTree& write);
  /// One form; false when the text is not of it, is beyond the limits, or does not fit.
  static bool ReadForm(Form form, std::string_view text, const JsonSerializerSettings& settings,
                       const ReadTree& read);
  static std::string CompletePath(const std::string& folder, const std::string& file,
                                  bool folderIsRelativePath, bool createFolders);

  static bool Gates(Form chosen, Form form) { return chosen == Form::AutoDetect || chosen == form; }

  template <class T>
  static bool IsNullObject(const T& object) {
    if constexpr (requires { object == nullptr; }) {
      return object == nullptr;
    } else if constexpr (requires { object.IsEmpty(); }) {
      return object.IsEmpty();
    } else {
      return false;
    }
  }

  template <class T>
  static bool IsDefault(const T& result) {
    if constexpr (requires { result == nullptr; }) {
      return result == nullptr;
    } else if constexpr (requires { result.IsEmpty(); }) {
      return result.IsEmpty();
    } else if constexpr (std::equality_comparable<T>) {
      return result == T{};
    } else if constexpr (requires { result.Count(); }) {
      return result.Count() == 0;
    } else {
      return true;
    }
  }

  template <class T>
  static std::string Write(const T& object, Form form, const JsonSerializerSettings& settings) {
    if constexpr (SerialCodable<T>) {
      if (IsNullObject(object)) return "";
      return WriteForm(form, settings, [&](SerialWriter out) { Serial<T>::Write(object, out); });
    } else {
      return "";
    }
  }

  template <class T>
  static T Read(std::string_view text, Form form, const JsonSerializerSettings& settings) {
    T result{};
    return TryRead(text, form, settings, result) ? result : T{};
  }
  /// One form, telling a failure from a default value read.
  template <class T>
  static bool TryRead(std::string_view text, Form form, const JsonSerializerSettings& settings,
                      T& result) {
    if constexpr (SerialCodable<T>) {
      T read{};
      if (ReadForm(form, text, settings,
                   [&](const SerialReader& in) { return Serial<T>::Read(read, in); })) {
        result = std::move(read);
        return true;
      }
    }
    return false;
  }

  // The key store converts the containers it holds without a class, and must know whether the
  // conversion worked.
  friend class KeySerializer;
};

}  // namespace orlo
