#pragma once

// Include this where a `Describe` is defined. It teaches the registry each type that a field can
// have: numbers, texts, vectors, colours, enumerations, references, templates, described records,
// lists and optionals of those, and any class with a `static T FromData(const Data&)`.

#include <array>
#include <tuple>
#include <unordered_map>

#include "engine/base/data.h"
#include "engine/base/value.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace orlo {

/// Where a field is being read: what its node paths start from.
struct ReadContext {
  Node& node;
  /// What "/" stands for: the top of the scene, or a template's root.
  Node& top;

  /// The object named by "path" or "path:Class" that `fits`. Without a class that
  /// is the node itself if it fits, else its first component that does.
  Object& Resolve(const Data& reference, bool (*fits)(Object&), const std::type_info& wanted) const;
  /// The same for each child, for "path/*".
  std::vector<Object*> ResolveChildren(const Data& reference, bool (*fits)(Object&),
                                       const std::type_info& wanted) const;
  /// The same in the root of the named template.
  static Object& ResolveTemplate(const Data& name, bool (*fits)(Object&),
                                 const std::type_info& wanted);
};

/// The originals of a tree that is being copied, and their copies.
struct CopyMap {
  std::unordered_map<const Object*, Object*> copyOf;
  std::vector<std::pair<const Component*, Component*>> components;
};

/// How a field of type `T` is read, and how the references in its copy are redirected.
template <class T>
struct FieldCodec {
  static constexpr bool kIsRecord = requires { &T::Describe; };

  static void Read(T& field, const Data& data, const ReadContext& context) {
    if constexpr (requires { T::FromData(data); }) {
      field = T::FromData(data);
    } else if constexpr (kIsRecord) {
      Types::Of<T>().Read(&field, data, context);
    } else if constexpr (std::is_same_v<T, bool>) {
      field = data.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      field = static_cast<T>(data.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
      field = data.AsFloat();
    } else if constexpr (std::is_enum_v<T>) {
      field = data.AsEnum<T>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
      field = data.AsVec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
      field = data.AsVec3(field.z);
    } else if constexpr (std::is_same_v<T, Color>) {
      field = data.AsColor();
    } else if constexpr (std::is_same_v<T, Rect>) {
      field = data.AsRect();
    } else {
      field = data.AsString();
    }
  }

  static void Redirect(T& field, const CopyMap& copies) {
    if constexpr (kIsRecord) Types::Of<T>().Copy(&field, &field, copies);
  }
};

namespace detail {

template <class T>
bool Fits(Object& object) {
  return Ref<Object>(object).As<T>() != nullptr;
}

}  // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& field, const Data& data, const ReadContext& context) {
    field = data.IsNull() ? nullptr
                          : static_cast<T*>(&context.Resolve(data, &detail::Fits<T>, typeid(T)));
  }
  static void Redirect(Ref<T>& field, const CopyMap& copies) {
    const auto copy = copies.copyOf.find(field.get());
    if (copy != copies.copyOf.end()) field = static_cast<T*>(copy->second);
  }
};

template <class T>
struct FieldCodec<Template<T>> {
  static void Read(Template<T>& field, const Data& data, const ReadContext&) {
    field = data.IsNull()
                ? nullptr
                : static_cast<T*>(&ReadContext::ResolveTemplate(data, &detail::Fits<T>, typeid(T)));
  }
  static void Redirect(Template<T>&, const CopyMap&) {}
};

/// A shared asset, whose `FromData` answers the pointer. Copies share it.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& field, const Data& data, const ReadContext&) {
    field = data.IsNull() ? nullptr : T::FromData(data);
  }
  static void Redirect(std::shared_ptr<T>&, const CopyMap&) {}
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& field, const Data& data, const ReadContext& context) {
    if (data.IsNull()) return field.reset();
    FieldCodec<T>::Read(field ? *field : field.emplace(), data, context);
  }
  static void Redirect(std::optional<T>& field, const CopyMap& copies) {
    if (field) FieldCodec<T>::Redirect(*field, copies);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& field, const Data& data, const ReadContext& context) {
    field.clear();
    if (ReadChildren(field, data, context)) return;
    for (const Data& item : data.Items()) FieldCodec<T>::Read(field.emplace_back(), item, context);
  }
  static void Redirect(std::vector<T>& field, const CopyMap& copies) {
    for (T& item : field) FieldCodec<T>::Redirect(item, copies);
  }

 private:
  template <class U>
  static bool ReadChildren(std::vector<Ref<U>>& field, const Data& data,
                           const ReadContext& context) {
    if (!data.IsString()) return false;
    for (Object* child : context.ResolveChildren(data, &detail::Fits<U>, typeid(U))) {
      field.emplace_back(static_cast<U*>(child));
    }
    return true;
  }
  static bool ReadChildren(auto&, const Data&, const ReadContext&) { return false; }
};

/// A flag, number or text; `{"node": "path"}` is a reference.
template <>
struct FieldCodec<Value> {
  static void Read(Value& field, const Data& data, const ReadContext& context);
  static void Redirect(Value& field, const CopyMap& copies);
};

namespace detail {

/// How a parameter is taken from a `Value`. An object parameter by reference must not be empty.
template <class Parameter>
struct Argument {
  using Bare = std::remove_cvref_t<Parameter>;

  static auto From(const Value& value) {
    if constexpr (std::is_base_of_v<Object, Bare>) {
      return value.As<Bare*>().value_or(nullptr);
    } else {
      return value.As<Bare>();
    }
  }
};

template <class Result, class... Parameters>
bool CallWithValues(auto call, std::span<const Value> values, Value& result) {
  if (values.size() != sizeof...(Parameters)) return false;
  [[maybe_unused]] auto next = values.begin();
  const auto run = [&](auto... arguments) {
    if (!(arguments && ...)) return false;
    if constexpr (std::is_constructible_v<Value, Result>) {
      result = call(*arguments...);
    } else {
      call(*arguments...);
    }
    return true;
  };
  return std::apply(run, std::tuple<decltype(Argument<Parameters>::From(*next))...>{
                             Argument<Parameters>::From(*next++)...});
}

template <class Function>
struct Signature;

template <class Result, class... Parameters>
struct Signature<Result (*)(Parameters...)> {
  static constexpr bool kMakesRoutine = std::is_same_v<Result, Routine>;

  static bool Call(auto call, std::span<const Value> values, Value& result) {
    return CallWithValues<Result, Parameters...>(call, values, result);
  }
};
template <class Result, class Owner, class... Parameters>
struct Signature<Result (Owner::*)(Parameters...)> : Signature<Result (*)(Parameters...)> {};
template <class Result, class Owner, class... Parameters>
struct Signature<Result (Owner::*)(Parameters...) const> : Signature<Result (*)(Parameters...)> {};

}  // namespace detail

template <class T>
template <class Member, class Owner>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, Member Owner::*member) {
  info.fields.push_back({std::move(name),
                         [member](void* self, const Data& data, const ReadContext& context) {
                           FieldCodec<Member>::Read(static_cast<T*>(self)->*member, data, context);
                         },
                         [member](void* to, const void* from, const CopyMap& copies) {
                           Member& field = static_cast<T*>(to)->*member;
                           if (to != from) field = static_cast<const T*>(from)->*member;
                           FieldCodec<Member>::Redirect(field, copies);
                         }});
  return *this;
}

// A method that makes a routine is started, under the method's name, when it is called by name.
template <class T>
template <class Function>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, Function function) {
  constexpr bool kIsStatic = !std::is_member_function_pointer_v<Function>;
  info.methods.push_back({name, kIsStatic,
                          [function, name]([[maybe_unused]] Object* instance,
                                           std::span<const Value> values, Value& result) {
                            if constexpr (kIsStatic) {
                              return detail::Signature<Function>::Call(function, values, result);
                            } else if constexpr (detail::Signature<Function>::kMakesRoutine) {
                              T* self = dynamic_cast<T*>(instance);
                              const auto start = [self, function, &name](auto&&... arguments) {
                                self->StartRoutine(name, std::invoke(function, self, arguments...));
                              };
                              return self &&
                                     detail::Signature<Function>::Call(start, values, result);
                            } else {
                              T* self = dynamic_cast<T*>(instance);
                              return self && detail::Signature<Function>::Call(
                                                 std::bind_front(function, self), values, result);
                            }
                          }});
  return *this;
}

}  // namespace orlo
