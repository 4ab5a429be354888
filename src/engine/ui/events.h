#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/surface.h"

namespace orlo {

/// What the interface tells the node under a pointer, or the selected node. The order is fixed:
/// content and code keep sets of these as bits, `1 << event`.
enum class UiEvent {
  Enter,
  Leave,
  Down,
  Up,
  Click,
  Drag,
  Drop,
  Scroll,
  SelectedTick,
  Select,
  Deselect,
  Move,
  DragReady,
  DragStart,
  DragEnd,
  Submit,
  Cancel,
};

/// The pointer an event is about.
struct UiPointer {
  Vec2 screenPosition;
  /// Movement since the last tick, in pixels.
  Vec2 delta;
  /// The node that received the pointer's press, if it is down.
  Ref<Node> pressed;
  /// The node under it.
  Ref<Node> hovered;
  float scroll = 0;
};

/// A component that hears the interface's events. An event goes to every enabled receiver of the
/// nearest node, from the one hit upwards, that has one.
class UiReceiver : public Component {
 public:
  virtual void OnUiEvent(UiEvent /*event*/, const UiPointer& /*pointer*/) {}
  /// Whether a press on its node selects that node.
  virtual bool IsSelectable() const { return false; }
};

/// The interface's input: each tick it follows the first finger (or the mouse), finds what is under
/// it through every picker, and tells the receivers: enter and leave, down, up and click, a drag
/// once the finger has gone 10 pixels and its drop, scroll, and to the selection its tick, the
/// arrow keys, Return and Escape. It also holds the selected node. One is enough for a scene;
/// the first one running is the current one.
class UiEvents : public Component {
 public:
  static void Describe(TypeBuilder<UiEvents>& type);

  /// The first running one, or null.
  static UiEvents* Current();

  /// Every graphic under a screen point, through every running picker: front-most first.
  std::vector<UiHit> CastAll(Vec2 screenPoint) const;

  Node* Selected() const { return selected_.get(); }
  /// Tells the old selection `Deselect` and the new one `Select`; nothing when it is the same.
  void SetSelected(Node* node);

  /// Sends an event to the receivers of the nearest node at or above `node` that has any.
  /// Answers that node, or null.
  static Node* Deliver(Node* node, UiEvent event, const UiPointer& pointer);

  void OnUpdate() override;
  void OnDisable() override;

 private:
  /// The nearest node at or above the front-most hit that has a running receiver.
  Node* ReceiverAt(Vec2 screenPoint, Node*& hit) const;

  Ref<Node> selected_;
  Ref<Node> hovered_;
  Ref<Node> pressed_;
  Vec2 lastPosition_;
  Vec2 pressPosition_;
  bool isDown_ = false;
  bool isDragging_ = false;
};

}  // namespace orlo
