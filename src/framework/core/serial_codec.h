#pragma once

// How the framework's serialisable classes are written to, and read from, a tree of values. The
// tree belongs to the serialiser (serializer_helper.h); a class sees only a place in it.
//
//     void WriteMembers(SerialWriter& out) const override {
//       Base::WriteMembers(out);
//       Serial<int>::Write(m_count, out.Member("Count"));
//     }
//     bool ReadMembers(const SerialReader& in) override {
//       return Base::ReadMembers(in) && ReadMember(in, "Count", m_count);
//     }

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace orlo {

/// What a file may ask of the reader. Anything beyond these reads as a damaged file.
struct SerialLimits {
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxTextLength = 1 << 20;
  static constexpr std::size_t kMaxItems = 1 << 20;
  static constexpr std::size_t kMaxInput = 16 << 20;
};

/// A place in a tree that is being written. Each place is written once.
class SerialWriter {
 public:
  explicit SerialWriter(void* node, bool typeNames) : node_(node), typeNames_(typeNames) {}

  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Float(double value);
  void Text(std::string_view value);
  /// Makes the place an object, which names its class when type names are written.
  void Object(std::string_view typeName);
  SerialWriter Member(std::string_view name);
  /// Makes the place a list, which names its class when type names are written.
  void Array(std::string_view typeName);
  SerialWriter Item();

  bool TypeNames() const { return typeNames_; }
  /// The serialiser's own node.
  void* node() const { return node_; }

 private:
  void* node_;
  void* items_ = nullptr;
  bool typeNames_;
};

/// A place in a tree that has been read. Asking for what it does not hold answers nothing.
class SerialReader {
 public:
  explicit SerialReader(const void* node, bool typeNames) : node_(node), typeNames_(typeNames) {}

  bool IsNull() const;
  bool IsObject() const;
  std::optional<bool> Bool() const;
  /// A whole number; none for a fraction.
  std::optional<std::int64_t> Integer() const;
  std::optional<double> Number() const;
  std::optional<std::string> Text() const;
  /// The class that an object names, when type names are honoured and it names one.
  std::optional<std::string> TypeName() const;
  std::optional<SerialReader> Member(std::string_view name) const;
  /// A list's items, also when it is wrapped with its class's name; none when it is not a list.
  std::optional<std::vector<SerialReader>> Items() const;

  /// The serialiser's own node.
  const void* node() const { return node_; }

 private:
  const void* node_;
  bool typeNames_;
};

/// The base of every class that the serialiser can write through a pointer or a `Value`. A file
/// can only make classes that `SerialTypes::Add` has named and that fit the member being read.
class Serializable : public Structure {
 public:
  static void Describe(TypeBuilder<Serializable>&) {}

  virtual void WriteMembers(SerialWriter&) const {}
  /// False when the data does not fit.
  virtual bool ReadMembers(const SerialReader&) { return true; }
  /// Before the class is written, and after it has been read.
  virtual void OnSerializingMethod() {}
  virtual void OnDeserializedMethod() {}
};

/// The classes that files may name. The engine's registry gives their names and bases.
class SerialTypes {
 public:
  template <class... Classes>
  static void Add() {
    (Register(Types::Of<Classes>(), [] { return std::shared_ptr<Serializable>(new Classes()); }),
     ...);
  }

  /// The class of that name, if it was added and is a `declared`.
  static std::shared_ptr<Serializable> Make(std::string_view name, const TypeInfo& declared);
  static std::string NameOf(const Serializable& instance);

 private:
  static void Register(const TypeInfo& type, std::shared_ptr<Serializable> (*make)());
};

template <class T>
struct Serial;

/// Types that `Serial` knows how to write and read.
template <class T>
concept SerialCodable = requires(const T& value, T& field, SerialWriter out, SerialReader in) {
  Serial<T>::Write(value, out);
  { Serial<T>::Read(field, in) } -> std::same_as<bool>;
};

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Serial<T> {
  static void Write(T value, SerialWriter out) {
    if constexpr (std::is_same_v<T, bool>) {
      out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
      out.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      out.Integer(static_cast<std::int64_t>(value));
    } else {
      out.Float(static_cast<double>(value));
    }
  }
  static bool Read(T& field, const SerialReader& in) {
    if constexpr (std::is_same_v<T, bool>) {
      const auto value = in.Bool();
      if (value) field = *value;
      return value.has_value();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                 std::type_identity<T>>::type;
      const auto value = in.Integer();
      if (!value || !std::in_range<Number>(*value)) return false;
      field = static_cast<T>(static_cast<Number>(*value));
      return true;
    } else {
      // JSON has no words for the numbers that are not finite, and writes them as null.
      if (in.IsNull()) return field = std::numeric_limits<T>::quiet_NaN(), true;
      const auto value = in.Number();
      if (!value) return false;
      if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<T>::max()) return false;
      field = static_cast<T>(*value);
      return true;
    }
  }
};

template <>
struct Serial<std::string> {
  static void Write(const std::string& value, SerialWriter out) { out.Text(value); }
  static bool Read(std::string& field, const SerialReader& in) {
    auto value = in.Text();
    if (value) field = std::move(*value);
    return value.has_value();
  }
};

/// A vector, a colour or a scalar; an object reference is written as nothing.
template <>
struct Serial<Value> {
  static void Write(const Value& value, SerialWriter out);
  static bool Read(Value& field, const SerialReader& in);
};

template <class T>
struct Serial<std::vector<T>> {
  static void Write(const std::vector<T>& value, SerialWriter out) {
    out.Array(ClassName(typeid(std::vector<T>)));
    for (const T& item : value) {
      if constexpr (SerialCodable<T>) {
        Serial<T>::Write(item, out.Item());
      } else {
        out.Item().Null();
      }
    }
  }
  static bool Read(std::vector<T>& field, const SerialReader& in) {
    if constexpr (SerialCodable<T>) {
      if (in.IsNull()) return field.clear(), true;
      const auto items = in.Items();
      if (!items) return false;
      std::vector<T> read;
      read.reserve(items->size());
      for (const SerialReader& each : *items) {
        T item{};
        if (!Serial<T>::Read(item, each)) return false;
        read.push_back(std::move(item));
      }
      field = std::move(read);
      return true;
    } else {
      return false;
    }
  }
};

/// A shared instance of a serialisable class, written with its run-time class. A class named in
/// the data is made only when it is registered and is a `T`.
template <class T>
requires std::is_base_of_v<Serializable, T>
struct Serial<std::shared_ptr<T>> {
  static void Write(const std::shared_ptr<T>& value, SerialWriter out) {
    if (!value) return out.Null();
    value->OnSerializingMethod();
    out.Object(SerialTypes::NameOf(*value));
    value->WriteMembers(out);
  }
  static bool Read(std::shared_ptr<T>& field, const SerialReader& in) {
    if (in.IsNull()) return field.reset(), true;
    if (!in.IsObject()) return false;
    // The declared class itself always fits; any other must be registered and derive from it.
    std::shared_ptr<Serializable> made;
    const auto name = in.TypeName();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      if (!name || *name == Types::Of<T>().name) made = std::make_shared<T>();
    }
    if (!made && name) made = SerialTypes::Make(*name, Types::Of<T>());
    auto typed = std::dynamic_pointer_cast<T>(made);
    if (!typed || !typed->ReadMembers(in)) return false;
    typed->OnDeserializedMethod();
    field = std::move(typed);
    return true;
  }
};

/// A serialisable class written by value, as the root of a text or a member.
template <class T>
requires std::is_base_of_v<Serializable, T> && std::is_default_constructible_v<T>
struct Serial<T> {
  static void Write(const T& value, SerialWriter out) {
    out.Object(SerialTypes::NameOf(value));
    value.WriteMembers(out);
  }
  /// A class that the data names must be `T` itself: nothing else fits in its place.
  static bool Read(T& field, const SerialReader& in) {
    if (!in.IsObject()) return false;
    if (const auto name = in.TypeName(); name && *name != Types::Of<T>().name) return false;
    if (!field.ReadMembers(in)) return false;
    field.OnDeserializedMethod();
    return true;
  }
};

/// Reads a member when the object has it; a member that is there but does not fit is a failure.
template <class T>
bool ReadMember(const SerialReader& in, std::string_view name, T& field) {
  const auto member = in.Member(name);
  if constexpr (SerialCodable<T>) {
    return !member || Serial<T>::Read(field, *member);
  } else {
    return true;
  }
}

template <class T>
void WriteMember(SerialWriter& out, std::string_view name, const T& field) {
  if constexpr (SerialCodable<T>) {
    Serial<T>::Write(field, out.Member(name));
  } else {
    out.Member(name).Null();
  }
}

}  // namespace orlo
