/*
 * Runs the calls that a scene has set up by method name: `CallList` goes through its calls in
 * order and raises its listeners last, and each `SceneCall` sends to a node or calls one
 * component.
 */
#include "engine/ui/call_list.h"

#include "engine/base/log.h"
#include "engine/scene/describe.h"

namespace orlo {

void SceneCall::Describe(TypeBuilder<SceneCall>& type) {
  type.Field("target", &SceneCall::target)
      .Field("method", &SceneCall::method)
      .Field("argument", &SceneCall::argument);
}

void SceneCall::Invoke() const {
  Object* object = target.get();
  if (!object || method.empty()) return;
  std::vector<Value> arguments;
  // An empty argument means a call with none, not a call with one empty value.
  if (!argument.IsEmpty()) arguments.push_back(argument);
  if (Node* node = target.As<Node>()) {
    node->Send(method, arguments);
  } else if (Component* component = target.As<Component>()) {
    if (!component->CallByName(method, arguments)) {
      Log::Warning("{} has no method {} for these arguments", component->Description(), method);
    }
  }
}

void CallList::Describe(TypeBuilder<CallList>& type) { type.Field("calls", &CallList::calls); }

void CallList::Invoke() const {
  // Copies first: a call may change or destroy this list.
  const std::vector<SceneCall> planned = calls;
  const Event<> listening = listeners_;
  for (const SceneCall& call : planned) call.Invoke();
  listening.Raise();
}

}  // namespace orlo
