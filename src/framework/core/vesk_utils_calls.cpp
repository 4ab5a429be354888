// Calls by name and messages.

#include "engine/base/run_long.h"
#include "engine/scene/world.h"
#include "framework/core/list_helper.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

/// The one method of that name and kind in the nearest class that has any; null when there is
/// none or more than one.
const TypeInfo::Method* Lookup(const TypeInfo* type, std::string_view name, bool isStatic) {
  for (; type; type = type->base) {
    const TypeInfo::Method* found = nullptr;
    int count = 0;
    for (const TypeInfo::Method& method : type->methods) {
      if (method.name == name && method.isStatic == isStatic) {
        found = &method;
        ++count;
      }
    }
    if (count > 0) return count == 1 ? found : nullptr;
  }
  return nullptr;
}

const TypeInfo* TypeOf(Object& object) {
  if (const auto* component = dynamic_cast<const Component*>(&object)) return &component->type();
  return Types::Find(ClassName(typeid(object)));
}

bool Invoke(const TypeInfo::Method* method, Object* instance, VeskUtils::Arguments arguments,
            Value& result) {
  if (!method) return false;
  try {
    return method->call(instance, arguments, result);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool VeskUtils::CallFunction(Object* p_instance, std::string_view p_functionName,
                             Arguments p_param) {
  if (!p_instance || !p_instance->IsAlive()) return false;
  return CallFunction(p_instance, TypeOf(*p_instance), p_functionName, p_param);
}

bool VeskUtils::CallFunction(Object* p_instance, const TypeInfo* p_type,
                             std::string_view p_functionName, Arguments p_param) {
  if (!p_instance || !p_instance->IsAlive() || !p_type) return false;
  Value ignored;
  return Invoke(Lookup(p_type, p_functionName, false), p_instance, p_param, ignored);
}

bool VeskUtils::CallStaticFunction(const TypeInfo* p_type, std::string_view p_functionName,
                                   Arguments p_param) {
  Value ignored;
  return CallStatic(p_type, p_functionName, p_param, ignored);
}

bool VeskUtils::CallStatic(const TypeInfo* p_type, std::string_view p_functionName,
                           Arguments p_param, Value& result) {
  return p_type && Invoke(Lookup(p_type, p_functionName, true), nullptr, p_param, result);
}

bool VeskUtils::StaticFunctionExists(const TypeInfo* p_type, std::string_view p_functionName) {
  return Lookup(p_type, p_functionName, true) != nullptr;
}

bool VeskUtils::FunctionExists(const TypeInfo* p_type, std::string_view p_functionName) {
  return Lookup(p_type, p_functionName, false) != nullptr;
}

const AOTDictionaryKV<std::string, std::vector<const TypeInfo*>>& VeskUtils::GetAssemblyTypesDict(
    bool p_forceRefresh) {
  static RunLong<std::optional<AOTDictionaryKV<std::string, std::vector<const TypeInfo*>>>>
      _assemblyTypesDict;
  if (!*_assemblyTypesDict || p_forceRefresh) {
    _assemblyTypesDict->emplace();
    (*_assemblyTypesDict)->Add("orlo", Types::All());
  }
  return **_assemblyTypesDict;
}

bool VeskUtils::IsSameOrSubclass(const TypeInfo* p_potentialDescendant,
                                 const TypeInfo* p_potentialBase) {
  return p_potentialDescendant && p_potentialBase && p_potentialDescendant->IsA(*p_potentialBase);
}

std::vector<Component*> VeskUtils::ComponentsToNotify(const Node* go) {
  std::vector<Component*> components;
  if (!go) return components;
  for (Component* component : go->GetAll<Component>()) {
    ListHelper::AddChecking(components, component);
  }
  return components;
}

void VeskUtils::SendMessage(Object* p_object, std::string_view p_methodName,
                            bool p_includeInactives, Arguments p_params) {
  if (!p_object || !p_object->IsAlive()) return;
  auto* node = dynamic_cast<Node*>(p_object);
  if (!node) {
    CallFunction(p_object, p_methodName, p_params);
    return;
  }
  if (!p_includeInactives && (!node->IsActiveSelf() || !node->IsActiveInHierarchy())) return;
  for (Component* component : ComponentsToNotify(node)) {
    if (!component->IsAlive() || !component->IsEnabled()) continue;
    if (!CallFunction(component, p_methodName, p_params)) {
      CallFunction(component, p_methodName, {});
    }
  }
}

void VeskUtils::BroadcastMessage(Node* p_root, std::string_view p_methodName,
                                 bool p_includeInactives, Arguments p_params) {
  for (Node* node : GetAllSceneObjectsInRoot(p_root, true)) {
    SendMessage(node, p_methodName, p_includeInactives, p_params);
  }
}

void VeskUtils::BroadcastAllSceneObjects(std::string_view p_methodName, bool p_includeInactives,
                                         Arguments p_params) {
  for (Node* node : FindAllSceneObjects(p_includeInactives)) {
    if (node->IsAlive() && !node->Parent()) {
      BroadcastMessage(node, p_methodName, p_includeInactives, p_params);
    }
  }
}

void VeskUtils::BroadcastAll(std::string_view p_methodName, const Value& p_parameter,
                             bool p_includeInactives) {
  const Value arguments[] = {p_parameter};
  for (Node* node : FindAllSceneObjects(p_includeInactives)) {
    if (node->IsAlive() && !node->Parent()) node->Broadcast(p_methodName, arguments);
  }
}

}  // namespace orlo
