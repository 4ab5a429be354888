#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace orlo {

/// A content file is missing or wrong. The message names the file and the place.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A place in a JSON content file, which may have comments. Asking it for what it does not hold
/// throws a `ContentError`, so readers need no checks of their own.
class Data {
 public:
  static Data Parse(std::string_view text, std::string fileName);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  /// `[x, y]`, or one number for both.
  Vec2 AsVec2() const;
  /// `[x, y, z]`, `[x, y]` with the given z, or one number for x and y.
  Vec3 AsVec3(float z = 0) const;
  /// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]` from 0 to 1.
  Color AsColor() const;
  /// `[x, y, width, height]`.
  Rect AsRect() const;
  /// An enumerator's name.
  template <class E>
  E AsEnum() const {
    const std::optional<E> value = EnumFromName<E>(AsString());
    if (!value) Fail("unknown name \"" + AsString() + '"');
    return *value;
  }

  std::vector<Data> Items() const;
  /// In the order of the file.
  std::vector<std::pair<std::string, Data>> Members() const;
  std::optional<Data> Find(std::string_view key) const;
  Data operator[](std::string_view key) const;
  /// Fails on any member that is not listed, so that a misspelt key does not go unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  /// Loads another file that this place names; an error there then also says who asked for it.
  decltype(auto) Explain(auto load) const {
    try {
      return load();
    } catch (const ContentError& error) {
      Fail(error.what());
    }
  }

 private:
  Data(std::shared_ptr<const void> json, std::string place)
      : json_(std::move(json)), place_(std::move(place)) {}

  std::vector<float> Numbers(std::size_t fewest, std::size_t most) const;

  std::shared_ptr<const void> json_;  // Points at this place; keeps the whole file alive.
  std::string place_;
};

}  // namespace orlo
