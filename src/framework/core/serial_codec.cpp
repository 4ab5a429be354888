/*
 * Writes framework values into a JSON tree and reads them back, with a registry that decides which
 * classes a class name in the data may create. Writers and readers are light handles: each points
 * at one node of a tree owned elsewhere, so the tree must outlive them, and child handles inherit
 * the type names setting. Writing first makes a node an object or a list and then asks for its
 * members or items. Reading answers with an empty optional where the kind does not match, and the
 * callers turn that into a failed read. Classes must be registered before data that names them is
 * read through the registry.
 */
#include "framework/core/serial_codec.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/core/serial_tree.h"

namespace orlo {
namespace {

using Json = nlohmann::json;

constexpr const char* kTypeKey = "$type";
constexpr const char* kValuesKey = "$values";

// The header passes nodes as void pointers, which keeps the JSON library out of it. The cast is
// unchecked, so a node must really point at a Json.
Json& Tree(void* node) { return *static_cast<Json*>(node); }
const Json& Tree(const void* node) { return *static_cast<const Json*>(node); }

// The map is built on first use, so registering also works during static initialisation. It is
// keyed by the address of the TypeInfo, not by name.
std::map<const TypeInfo*, std::shared_ptr<Serializable> (*)()>& Registry() {
  static std::map<const TypeInfo*, std::shared_ptr<Serializable> (*)()> registry;
  return registry;
}

// Engine value types keep short names of their own, whatever the type names setting says.
constexpr std::string_view kVec2 = "Vec2", kVec3 = "Vec3", kColor = "Color";

void WriteFloats(SerialWriter out, std::string_view type, std::initializer_list<float> values) {
  Json& node = Tree(out.node());
  node = Json::object();
  node[kTypeKey] = type;
  const char* names = "xyzw";
  if (type == kColor) names = "rgba";
  std::size_t at = 0;
  for (const float value : values) node[std::string(1, names[at++])] = value;
}

// The named members as floats; none when one is missing or out of range.
template <std::size_t kCount>
std::optional<std::array<float, kCount>> ReadFloats(const SerialReader& in, const char* names) {
  std::array<float, kCount> result{};
  for (std::size_t at = 0; at < kCount; ++at) {
    const auto member = in.Member(std::string_view(names + at, 1));
    const auto number = member ? member->Number() : std::nullopt;
    // The bound lies just under the largest float, so the cast below cannot overflow: 1e39 is
    // refused. One bad member refuses the whole value.
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 3.4e38) return std::nullopt;
    result[at] = static_cast<float>(*number);
  }
  return result;
}

}  // namespace

void SerialWriter::Null() { Tree(node_) = nullptr; }
void SerialWriter::Bool(bool value) { Tree(node_) = value; }
void SerialWriter::Integer(std::int64_t value) { Tree(node_) = value; }
void SerialWriter::Float(double value) { Tree(node_) = value; }
void SerialWriter::Text(std::string_view value) { Tree(node_) = std::string(value); }

void SerialWriter::Object(std::string_view typeName) {
  Tree(node_) = Json::object();
  if (typeNames_) Tree(node_)[kTypeKey] = std::string(typeName);
}

SerialWriter SerialWriter::Member(std::string_view name) {
  // Indexing creates the member if it is absent and turns a null node into an object, but the JSON
  // library throws if the node already holds a list or a scalar.
  return SerialWriter(&Tree(node_)[std::string(name)], typeNames_);
}

void SerialWriter::Array(std::string_view typeName) {
  Json& node = Tree(node_);
  if (typeNames_) {
    node = Json::object();
    node[kTypeKey] = std::string(typeName);
    // Item() appends through this pointer, so it works for both shapes: a bare [1, 2], or an
    // object with the class name beside "$values": [1, 2]. Array() must therefore be called on the
    // same writer before Item().
    items_ = &(node[kValuesKey] = Json::array());
  } else {
    items_ = &(node = Json::array());
  }
}

SerialWriter SerialWriter::Item() {
  Json& items = Tree(items_);
  // Appending may move the earlier items in memory, so finish with one item's writer before asking
  // for the next.
  items.push_back(nullptr);
  return SerialWriter(&items.back(), typeNames_);
}

bool SerialReader::IsNull() const { return Tree(node_).is_null(); }
bool SerialReader::IsObject() const { return Tree(node_).is_object(); }

std::optional<bool> SerialReader::Bool() const {
  const Json& node = Tree(node_);
  if (!node.is_boolean()) return std::nullopt;
  return node.get<bool>();
}

std::optional<std::int64_t> SerialReader::Integer() const {
  const Json& node = Tree(node_);
  if (node.is_number_integer()) return node.get<std::int64_t>();
  if (node.is_number_unsigned()) {
    const auto value = node.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (node.is_number_float()) {
    const double value = node.get<double>();
    // Whole floats are accepted, so 3.0 reads as 3 while 3.5 gives none. The bounds lie just
    // inside the 64-bit range, which keeps the cast defined.
    if (!std::isfinite(value) || value != std::trunc(value) || value < -9.2e18 || value > 9.2e18) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
  }
  return std::nullopt;
}

std::optional<double> SerialReader::Number() const {
  const Json& node = Tree(node_);
  if (!node.is_number()) return std::nullopt;
  return node.get<double>();
}

std::optional<std::string> SerialReader::Text() const {
  const Json& node = Tree(node_);
  if (!node.is_string()) return std::nullopt;
  return node.get<std::string>();
}

std::optional<std::string> SerialReader::TypeName() const {
  const Json& node = Tree(node_);
  if (!typeNames_ || !node.is_object()) return std::nullopt;
  const auto type = node.find(kTypeKey);
  if (type == node.end() || !type->is_string()) return std::nullopt;
  return type->get<std::string>();
}

std::optional<SerialReader> SerialReader::Member(std::string_view name) const {
  const Json& node = Tree(node_);
  if (!node.is_object()) return std::nullopt;
  const auto member = node.find(name);
  // A member holding null is still found, so a caller can tell it from an absent one.
  if (member == node.end()) return std::nullopt;
  return SerialReader(&*member, typeNames_);
}

std::optional<std::vector<SerialReader>> SerialReader::Items() const {
  const Json* node = &Tree(node_);
  if (node->is_object()) {
    const auto values = node->find(kValuesKey);
    // An object without "$values" is not a list, even if it names a class.
    if (values == node->end()) return std::nullopt;
    node = &*values;
  }
  if (!node->is_array()) return std::nullopt;
  std::vector<SerialReader> items;
  items.reserve(node->size());
  for (const Json& item : *node) items.emplace_back(&item, typeNames_);
  return items;
}

void SerialTypes::Register(const TypeInfo& type, std::shared_ptr<Serializable> (*make)()) {
  // Registering a type again replaces its maker.
  Registry()[&type] = make;
}

std::shared_ptr<Serializable> SerialTypes::Make(std::string_view name, const TypeInfo& declared) {
  const TypeInfo* type = Types::Find(name);
  // Being known to the engine and fitting the declared type is not enough: a type without a
  // registered maker also gives null.
  if (!type || !type->IsA(declared)) return nullptr;
  const auto maker = Registry().find(type);
  return maker == Registry().end() ? nullptr : maker->second();
}

std::string SerialTypes::NameOf(const Serializable& instance) {
  // The class is polymorphic, so typeid through the reference yields the run-time class, not
  // Serializable.
  return ClassName(typeid(instance));
}

void Serial<Value>::Write(const Value& value, SerialWriter out) {
  std::visit(
      [&](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, bool>) {
          out.Bool(held);
        } else if constexpr (std::is_same_v<Held, int> || std::is_same_v<Held, std::int64_t>) {
          out.Integer(held);
        } else if constexpr (std::is_floating_point_v<Held>) {
          out.Float(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          out.Text(held);
        } else if constexpr (std::is_same_v<Held, Vec2>) {
          WriteFloats(out, kVec2, {held.x, held.y});
        } else if constexpr (std::is_same_v<Held, Vec3>) {
          WriteFloats(out, kVec3, {held.x, held.y, held.z});
        } else if constexpr (std::is_same_v<Held, Color>) {
          WriteFloats(out, kColor, {held.r, held.g, held.b, held.a});
        } else if constexpr (std::is_same_v<Held, std::shared_ptr<Structure>>) {
          if (const auto tree = std::dynamic_pointer_cast<SerialTree>(held)) {
            // A kept tree is parsed back into nodes, so it is written as the object or list it
            // came from and not as a quoted string.
            Tree(out.node()) = Json::parse(tree->Text());
          } else if (auto serializable = std::dynamic_pointer_cast<Serializable>(held)) {
            Serial<std::shared_ptr<Serializable>>::Write(serializable, out);
          } else {
            out.Null();
          }
        } else {
          out.Null();  // Nothing, or an object of the scene, which only lives in this run.
        }
      },
      value.variant());
}

bool Serial<Value>::Read(Value& field, const SerialReader& in) {
  const Json& node = Tree(in.node());
  if (node.is_null()) {
    field = Value();
  } else if (const auto flag = in.Bool()) {
    field = *flag;
  } else if (node.is_number_float()) {
    // Floats are tested before Integer(), which would also accept whole ones: 2.0 stays a double
    // and does not become the int 2.
    field = node.get<double>();
  } else if (const auto number = in.Integer()) {
    // The narrower kind is preferred: 5 becomes an int, while 3000000000 does not fit one and
    // stays 64-bit.
    if (std::in_range<int>(*number)) {
      field = static_cast<int>(*number);
    } else {
      field = *number;
    }
  } else if (auto text = in.Text()) {
    field = std::move(*text);
  } else if (const auto type = in.TypeName();
             type && node.is_object() && !node.contains("$values")) {
    // The short names of the engine's value types are matched first; any other name goes through
    // the class registry. A failure returns before the field is assigned, so it keeps its old
    // value.
    if (*type == kVec2) {
      const auto xy = ReadFloats<2>(in, "xy");
      if (!xy) return false;
      field = Vec2((*xy)[0], (*xy)[1]);
    } else if (*type == kVec3) {
      const auto xyz = ReadFloats<3>(in, "xyz");
      if (!xyz) return false;
      field = Vec3((*xyz)[0], (*xyz)[1], (*xyz)[2]);
    } else if (*type == kColor) {
      const auto rgba = ReadFloats<4>(in, "rgba");
      if (!rgba) return false;
      field = Color{(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
    } else {
      std::shared_ptr<Serializable> made;
      if (!Serial<std::shared_ptr<Serializable>>::Read(made, in)) return false;
      field = std::shared_ptr<Structure>(std::move(made));
    }
  } else if (node.is_object() || node.is_array()) {
    // A container that names no class stays as it was written, for a reader who knows the class.
    field = std::shared_ptr<Structure>(std::make_shared<SerialTree>(node.dump()));
  } else {
    return false;
  }
  return true;
}

}  // namespace orlo
