/*
 * Holds the registry of described classes and works on an instance through its class's
 * description. Reading, copying and finding a method follow the `base` links up the class chain,
 * and `toBase` converts the instance's address at each step where fields are touched.
 */
#include "engine/scene/type_info.h"

#include <map>

#include "engine/base/data.h"
#include "engine/base/log.h"

namespace orlo {
namespace {

using Registry = std::multimap<std::string, TypeInfo, std::less<>>;

// Made on first use, so it is ready whatever the order of static initialisation. A multimap does
// not move its entries when others are added, so pointers to them last.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool ReadField(const TypeInfo& type, void* instance, std::string_view name, const Data& data,
               const ReadContext& context) {
  const auto field = std::ranges::find(type.fields, name, &TypeInfo::Field::name);
  if (field == type.fields.end()) {
    // Reached only when the class itself has no such field, so a derived class's field hides a
    // base's of the same name.
    return type.base && ReadField(*type.base, type.toBase(instance), name, data, context);
  }
  field->read(instance, data, context);
  return true;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || (base && base->IsA(other));
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view methodName) const {
  const auto method = std::ranges::find(methods, methodName, &Method::name);
  if (method != methods.end()) return &*method;
  return base ? base->FindMethod(methodName) : nullptr;
}

void TypeInfo::Read(void* instance, const Data& data, const ReadContext& context) const {
  for (const auto& [key, value] : data.Members()) {
    if (!ReadField(*this, instance, key, value, context)) value.Fail(name + " has no such field");
  }
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& copies) const {
  // Bases come first. The `const_cast` is there because `toBase` takes a mutable address; the
  // source is passed on as const.
  if (base) base->Copy(toBase(to), toBase(const_cast<void*>(from)), copies);
  for (const Field& field : fields) field.copy(to, from, copies);
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto found = TheRegistry().find(name);
  return found == TheRegistry().end() ? nullptr : &found->second;
}

std::vector<const TypeInfo*> Types::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, type] : TheRegistry()) all.push_back(&type);
  return all;
}

TypeInfo& Types::Create(const std::type_info& type) {
  const std::string name = ClassName(type);
  // Scene data names a class without its namespace: a second class of the name would never be
  // found, and the scene would silently make the first.
  if (TheRegistry().contains(name)) Log::Error("two classes are named {}", name);
  // A class whose name is taken still gets an entry of its own, so the first one's description is
  // not overwritten.
  const auto entry = TheRegistry().emplace(name, TypeInfo());
  entry->second.name = entry->first;
  return entry->second;
}

}  // namespace orlo
