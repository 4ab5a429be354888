/*
 * Wraps a parsed JSON document in values that know their place in it, so that an error can name
 * the file and the field. `Parse` makes the root, and `Items`, `Members` and `Find` make children
 * that share the document. The `As` methods check kind and range before they convert, and report a
 * mismatch through `Fail`, which throws.
 */
#include "engine/base/data.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace orlo {
namespace {

using Json = nlohmann::ordered_json;

const Json& Of(const std::shared_ptr<const void>& json) {
  return *static_cast<const Json*>(json.get());
}

std::string MemberPlace(const std::string& place, std::string_view key) {
  // The root's place ends in a colon, so a first key gives "level.json: size" and the next one
  // "level.json: size.x".
  return fmt::format("{}{}{}", place, place.ends_with(':') ? " " : ".", key);
}

/// People know a list's item by its name rather than by its number.
std::string ItemPlace(const std::string& place, const Json& item, std::size_t index) {
  // On an item that is not an object, `find` answers `end`, so a list of numbers falls back to the
  // index.
  const auto name = item.find("name");
  if (name == item.end() || !name->is_string()) return fmt::format("{}[{}]", place, index);
  return fmt::format("{}[{}]", place, name->get_ref<const std::string&>());
}

}  // namespace

Data Data::Parse(std::string_view text, std::string fileName) {
  try {
    auto json = std::make_shared<Json>(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
    return {std::move(json), fileName + ":"};
  } catch (const Json::exception& error) {
    // The library's message opens with a bracketed error code, which is cut off. Without a
    // bracket, npos + 1 wraps to 0 and the whole message stays.
    const std::string_view what = error.what();
    throw ContentError(fmt::format("{}:{}", fileName, what.substr(what.find(']') + 1)));
  }
}

bool Data::IsNull() const { return Of(json_).is_null(); }
bool Data::IsBool() const { return Of(json_).is_boolean(); }
bool Data::IsNumber() const { return Of(json_).is_number(); }
bool Data::IsInteger() const { return Of(json_).is_number_integer(); }
bool Data::IsString() const { return Of(json_).is_string(); }
bool Data::IsList() const { return Of(json_).is_array(); }
bool Data::IsObject() const { return Of(json_).is_object(); }

bool Data::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return Of(json_).get<bool>();
}

int Data::AsInt() const {
  // Compared as a double, since converting first could already overflow: 3000000000 fails here. So
  // do 2.0, which JSON holds as a fraction, and -2147483648, whose size is one above the largest
  // int.
  if (!IsInteger() || std::abs(Of(json_).get<double>()) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number");
  }
  return Of(json_).get<int>();
}

float Data::AsFloat() const {
  if (!IsNumber() || std::abs(Of(json_).get<double>()) > std::numeric_limits<float>::max()) {
    Fail("expected a number");
  }
  return Of(json_).get<float>();
}

// The reference points into the shared document, so it must not outlive the last `Data` that holds
// it.
const std::string& Data::AsString() const {
  if (!IsString()) Fail("expected a text");
  return Of(json_).get_ref<const std::string&>();
}

std::vector<float> Data::Numbers(std::size_t fewest, std::size_t most) const {
  if (!IsList() || Of(json_).size() < fewest || Of(json_).size() > most) {
    Fail(fmt::format("expected a list of {} numbers", most));
  }
  std::vector<float> numbers;
  for (const Data& item : Items()) numbers.push_back(item.AsFloat());
  return numbers;
}

Vec2 Data::AsVec2() const {
  if (IsNumber()) return Vec2(AsFloat());
  const auto n = Numbers(2, 2);
  return {n[0], n[1]};
}

Vec3 Data::AsVec3(float z) const {
  if (IsNumber()) return {AsVec2(), z};
  const auto n = Numbers(2, 3);
  return {n[0], n[1], n.size() > 2 ? n[2] : z};
}

Color Data::AsColor() const {
  if (IsList()) {
    const auto n = Numbers(3, 4);
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
  }
  // Seven characters are a colour without alpha: "#ffd23f" becomes "#ffd23fff", which is opaque.
  const std::string hex = AsString() + (AsString().size() == 7 ? "ff" : "");
  const char* end = hex.data() + hex.size();
  std::uint32_t bits = 0;
  // The parse must reach the end, or a bad digit would quietly shorten the number. Eight hex
  // digits just fill the 32 bits.
  if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], end, bits, 16).ptr != end) {
    Fail("expected a colour such as \"#ffd23f\"");
  }
  // For "#ffd23f", green is the byte d2, so 210 / 255, about 0.82.
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Rect Data::AsRect() const {
  const auto n = Numbers(4, 4);
  return {n[0], n[1], n[2], n[3]};
}

std::vector<Data> Data::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Data> items;
  for (const Json& item : Of(json_)) {
    // The pointer aims at the item but shares ownership of the whole document, so an item stays
    // valid after its list is gone.
    items.push_back(Data({json_, &item}, ItemPlace(place_, item, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, Data>> members;
  // The ordered JSON type keeps members in the order of the file.
  for (const auto& [key, member] : Of(json_).get_ref<const Json::object_t&>()) {
    members.emplace_back(key, Data({json_, &member}, MemberPlace(place_, key)));
  }
  return members;
}

std::optional<Data> Data::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  const auto member = Of(json_).find(key);
  // A member that is present but null is still found; only an absent key gives nothing.
  if (member == Of(json_).end()) return std::nullopt;
  return Data({json_, &*member}, MemberPlace(place_, key));
}

Data Data::operator[](std::string_view key) const {
  std::optional<Data> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *std::move(member);
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    // Failing on the member rather than on this object puts the unknown key into the message.
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown field");
  }
}

void Data::Fail(std::string_view problem) const {
  // The root's place already has its colon; others get one, as in "level.json: size: expected a
  // number".
  throw ContentError(fmt::format("{}{} {}", place_, place_.ends_with(':') ? "" : ":", problem));
}

}  // namespace orlo
