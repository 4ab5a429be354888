#pragma once

#include <functional>
#include <optional>

namespace orlo {

/// Puts every `RunLong` back to its first value, the last one used first.
void ResetRunLongState();

namespace detail {
void OnNextReset(std::function<void()> reset);
}

/// A static value that lasts for one run of the game. It is made at first use and dropped when the
/// engine shuts down, so that each test begins as a fresh launch does.
///
///     static inline RunLong<bool> isPopUpOpen{false};
///     RunLong<State> state;  // in a service's source file
///
/// A static `Ref` needs none: it reads as empty once its target is gone.
template <class T>
class RunLong {
 public:
  RunLong() : make_([](std::optional<T>& value) { value.emplace(); }) {}
  explicit RunLong(const T& first) : make_([first](std::optional<T>& value) { value = first; }) {}
  RunLong(const RunLong&) = delete;

  T& operator*() {
    if (!value_) [[unlikely]] {
      make_(value_);
      detail::OnNextReset([this] { value_.reset(); });
    }
    return *value_;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  RunLong& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  std::function<void(std::optional<T>&)> make_;
  std::optional<T> value_;
};

}  // namespace orlo
