/*
 * Turns the references found in data into live objects, and reads and redirects fields that hold a
 * Value. A reference is cut into a path and perhaps a class; NodeAt walks the path and Select
 * picks a fitting object there. Both rely on Fail not returning, since nothing after it handles a
 * missing object.
 */
#include "engine/scene/describe.h"

#include <fmt/core.h>

namespace orlo {
namespace {

Node& NodeAt(std::string_view path, const ReadContext& context, const Data& reference) {
  // A leading slash leaves an empty first step, at which Find stays put: "/Cart" is the child Cart
  // of top.
  Node* node = (path.starts_with('/') ? context.top : context.node).Find(path);
  if (!node) reference.Fail(fmt::format("there is no node \"{}\"", path));
  return *node;
}

/// `className` is "" for any class.
Object& Select(Node& node, std::string_view className, bool (*fits)(Object&),
               const std::type_info& wanted, const Data& reference) {
  if (className.empty() && fits(node)) return node;

  for (Component* component : node.GetAll()) {
    // The name must match exactly, so a base class's name does not find a derived component.
    const bool isNamed = className.empty() || component->type().name == className;
    if (isNamed && fits(*component)) return *component;
  }
  reference.Fail(fmt::format("the node \"{}\" has no {}", node.name,
                             className.empty() ? ClassName(wanted) : std::string(className)));
}

}  // namespace

Object& ReadContext::Resolve(const Data& reference, bool (*fits)(Object&),
                             const std::type_info& wanted) const {
  const std::string_view text = reference.AsString();
  const auto colon = text.find(':');
  // "../Cart:Wheel" gives the path "../Cart" and the class "Wheel".
  return Select(NodeAt(text.substr(0, colon), *this, reference),
                colon == text.npos ? "" : text.substr(colon + 1), fits, wanted, reference);
}

std::vector<Object*> ReadContext::ResolveChildren(const Data& reference, bool (*fits)(Object&),
                                                  const std::type_info& wanted) const {
  const std::string_view text = reference.AsString();
  if (!text.ends_with('*')) reference.Fail("expected a list, or a path that ends in \"*\"");
  std::vector<Object*> objects;
  for (Node* child : NodeAt(text.substr(0, text.size() - 1), *this, reference).Children()) {
    objects.push_back(&Select(*child, "", fits, wanted, reference));
  }
  return objects;
}

Object& ReadContext::ResolveTemplate(const Data& name, bool (*fits)(Object&),
                                     const std::type_info& wanted) {
  const std::string& templateName = name.AsString();
  Node& root = name.Explain([&]() -> Node& { return LoadTemplate(templateName); });
  return Select(root, "", fits, wanted, name);
}

void FieldCodec<Value>::Read(Value& field, const Data& data, const ReadContext& context) {
  if (data.IsNull()) {
    field = {};
  } else if (data.IsBool()) {
    field = data.AsBool();
  } else if (data.IsNumber()) {
    field = data.IsInteger() ? Value(data.AsInt()) : Value(data.AsFloat());
  } else if (data.IsObject()) {
    field = context.Resolve(data["node"], &detail::Fits<Object>, typeid(Object));
  } else {
    field = data.AsString();
  }
}

void FieldCodec<Value>::Redirect(Value& field, const CopyMap& copies) {
  // A value that is no reference looks up null and stays as it is, as does a reference to an
  // object outside the copied tree.
  const auto copy = copies.copyOf.find(field.As<Object*>().value_or(nullptr));
  if (copy != copies.copyOf.end()) field = *copy->second;
}

}  // namespace orlo
