#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace orlo {

class Component;
class Data;
class Node;
class Value;
struct CopyMap;
struct ReadContext;
template <class T>
class TypeBuilder;

/// What the engine knows of a class: enough to load it, copy it and call it by name.
/// Instances are passed as the address of the class that declared the field or method.
struct TypeInfo {
  struct Field {
    std::string name;
    std::function<void(void* instance, const Data&, const ReadContext&)> read;
    std::function<void(void* to, const void* from, const CopyMap&)> copy;
  };

  struct Method {
    std::string name;
    bool isStatic;
    /// False when the arguments do not fit. Static methods ignore the instance.
    std::function<bool(Object* instance, std::span<const Value> arguments, Value& result)> call;
  };

  /// Which of the every-tick steps a component overrides; the others cost it nothing.
  struct Steps {
    bool fixedStep, update, lateUpdate, overlay;
  };

  std::string name;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void* instance) = nullptr;
  std::vector<Field> fields;
  std::vector<Method> methods;
  /// Set for component classes that can be made.
  std::unique_ptr<Component> (*make)() = nullptr;
  Steps steps{};

  bool IsA(const TypeInfo& other) const;
  /// Looks here first and then in the bases.
  const Method* FindMethod(std::string_view methodName) const;

  /// Sets the fields that `data` names, this class's or its bases'.
  void Read(void* instance, const Data& data, const ReadContext& context) const;
  /// Copies every described field, pointing references at the copies of their targets.
  void Copy(void* to, const void* from, const CopyMap& copies) const;
};

/// The one registry of classes. Each module's registration function calls `Add` for its own.
class Types {
 public:
  /// Makes classes known by name (see engine/scene/describe.h). Adding twice does no harm; a
  /// second class of a name that another has is an error, and is never found by the name.
  template <class... Classes>
  static void Add() {
    (Of<Classes>(), ...);
  }

  /// The class's description; adds it if need be.
  template <class T>
  static const TypeInfo& Of();

  static const TypeInfo* Find(std::string_view name);
  /// Every class added so far, by name.
  static std::vector<const TypeInfo*> All();

 private:
  static TypeInfo& Create(const std::type_info& type);
};

}  // namespace orlo
