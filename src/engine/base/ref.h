#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace orlo {

class Object;

namespace detail {

struct Slot {
  Object* object;
  std::uint32_t generation;
};

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Slot 0 is always empty. The table is never freed, so references stay readable during exit.
extern Slot* slots;

inline Object* Resolve(Handle handle) {
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// A class's name as it is written in the code.
std::string ClassName(const std::type_info& type);

/// Anything that a `Ref` can point at: nodes and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False once destroyed. The memory stays valid until the end of the tick.
  bool IsAlive() const { return detail::Resolve(handle_) != nullptr; }

  /// How error messages name this object.
  virtual std::string Description() const;

 protected:
  /// Makes every reference to this object empty.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  detail::Handle handle_;
};

/// The only way to store a node or component: it reads as empty once its target is destroyed.
/// Following an empty one throws, which ends the running step with a logged error, not the game.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? HandleOf(*target) : detail::Handle{}) {}
  Ref(T& target) : handle_(HandleOf(target)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : handle_(other.handle_) {}

  T* get() const { return static_cast<T*>(detail::Resolve(handle_)); }
  T& operator*() const {
    T* target = get();
    if (!target) [[unlikely]]
      detail::ThrowEmptyRef(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

  /// The target if it is a `U`.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(detail::Resolve(handle_));
  }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) {
    return detail::Resolve(a.handle_) == detail::Resolve(b.handle_);
  }
  friend bool operator==(const Ref& a, const Object* b) { return detail::Resolve(a.handle_) == b; }
  friend bool operator==(const Ref& a, const Object& b) { return a == &b; }

 private:
  template <class U>
  friend class Ref;

  static detail::Handle HandleOf(const Object& object) { return object.handle_; }

  detail::Handle handle_;
};

/// Drops the references whose targets are gone.
template <class T>
void EraseEmpty(std::vector<Ref<T>>& refs) {
  std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace orlo
