#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "engine/scene/type_info.h"

namespace orlo {

/// One call that a scene sets up: a method, by name, of a node's components or of one component,
/// with at most one fixed argument.
///
///     {"target": "Door", "method": "Open"}
///     {"target": "Play:ChangeSceneInteraction", "method": "FullSend", "argument": true}
struct SceneCall {
  static void Describe(TypeBuilder<SceneCall>& type);

  /// A node is sent the call, a component is called; an empty target is skipped.
  Ref<Object> target;
  std::string method;
  /// Empty for a call without an argument.
  Value argument;

  void Invoke() const;
};

/// The calls that a scene lists, and the listeners that code adds, all run without arguments:
/// the scene's in order, then the code's. A copy takes the scene's calls only.
class CallList {
 public:
  static void Describe(TypeBuilder<CallList>& type);

  CallList() = default;
  CallList(const CallList& other) : calls(other.calls) {}
  CallList& operator=(const CallList& other) {
    calls = other.calls;
    return *this;
  }
  /// A list that moves, as in a growing vector, keeps its listeners.
  CallList(CallList&&) noexcept = default;
  CallList& operator=(CallList&&) noexcept = default;

  std::vector<SceneCall> calls;

  template <class Owner, class Method>
  void AddListener(Owner* owner, Method method) {
    listeners_.AddOnce(owner, method);
  }
  template <class Owner, class Method>
  void RemoveListener(Owner* owner, Method method) {
    listeners_.Remove(owner, method);
  }
  void AddListener(Event<>::Listener listener) { listeners_.Add(std::move(listener)); }

  void Invoke() const;

 private:
  Event<> listeners_;
};

}  // namespace orlo
