#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace orlo {

/// What a routine can `co_await`. Every wait lasts at least until the next tick.
struct Wait {
  static Wait NextTick();
  /// Game time, which stands still during a pause.
  static Wait Seconds(float seconds);
  static Wait UnscaledSeconds(float seconds);
  static Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

  std::function<bool()> isOver;
};

/// A function that goes on over several ticks; it can also `co_await` another routine.
/// It outlives its caller, so it takes its arguments by value and its objects as `Ref`s.
///
///     Routine Lamp::Blink() {
///       SetLit(false);
///       co_await Wait::Seconds(0.2f);
///       SetLit(true);
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine();

  /// Runs to the next wait, if the present one is over. False once the routine has ended.
  bool Resume();

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct Routine::promise_type {
  struct Awaiter : std::suspend_always {
    bool isReady;
    bool await_ready() const { return isReady; }
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Awaiter await_transform(const Wait& wait);
  Awaiter await_transform(Routine&& routine);

  std::function<bool()> isWaitOver;
  Routine inner{Handle()};
  std::exception_ptr failure;
};

}  // namespace orlo
