/*
 * Turns the pointer and a few keys into events for the receivers on nodes. Each `OnUpdate` casts
 * through the pickers to find the nearest node with a running receiver, then compares it with what
 * the last tick left in `hovered_` and `pressed_` to decide what to send; the keys go to
 * `selected_`. `Deliver` carries an event upwards to the first node that listens. Receivers may
 * destroy or disable nodes, so the kept ones are refs and are tested again between deliveries.
 */
#include "engine/ui/events.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

/// A press becomes a drag once the pointer has gone this far from where it came down.
constexpr float kDragPixels = 10;

std::vector<UiReceiver*> RunningReceivers(const Node& node) {
  std::vector<UiReceiver*> receivers = node.GetAll<UiReceiver>();
  std::erase_if(receivers, [](const UiReceiver* each) { return !each->IsRunning(); });
  return receivers;
}

}  // namespace

void UiEvents::Describe(TypeBuilder<UiEvents>&) {}

UiEvents* UiEvents::Current() {
  for (UiEvents* each : World::FindAll<UiEvents>()) {
    if (each->IsRunning()) return each;
  }
  return nullptr;
}

std::vector<UiHit> UiEvents::CastAll(Vec2 screenPoint) const {
  std::vector<UiHit> hits;
  for (const UiPicker* picker : World::FindAll<UiPicker>()) picker->Cast(screenPoint, hits);
  // Stable, so hits equal in order and distance stay as their picker sorted them.
  std::ranges::stable_sort(hits, [](const UiHit& a, const UiHit& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.distance < b.distance;
  });
  return hits;
}

void UiEvents::SetSelected(Node* node) {
  if (selected_ == node) return;
  UiPointer pointer{.screenPosition = lastPosition_, .pressed = pressed_, .hovered = hovered_};
  // Exchanged before either event goes out, so a receiver that asks for the selection sees the new
  // one.
  const Ref<Node> old = std::exchange(selected_, node);
  if (old) Deliver(old.get(), UiEvent::Deselect, pointer);
  if (node) Deliver(node, UiEvent::Select, pointer);
}

Node* UiEvents::Deliver(Node* node, UiEvent event, const UiPointer& pointer) {
  for (; node; node = node->Parent()) {
    const std::vector<UiReceiver*> receivers = RunningReceivers(*node);
    if (receivers.empty()) continue;
    for (UiReceiver* receiver : receivers) {
      const Ref<UiReceiver> alive(receiver);
      if (alive && alive->IsRunning()) alive->OnUiEvent(event, pointer);
    }
    return node;
  }
  return nullptr;
}

Node* UiEvents::ReceiverAt(Vec2 screenPoint, Node*& hit) const {
  const std::vector<UiHit> hits = CastAll(screenPoint);
  hit = hits.empty() ? nullptr : hits.front().node.get();
  for (Node* node = hit; node; node = node->Parent()) {
    if (!RunningReceivers(*node).empty()) return node;
  }
  return nullptr;
}

void UiEvents::OnUpdate() {
  const auto touches = Input::Touches();
  const Touch* touch = touches.empty() ? nullptr : &touches.front();
  const Vec2 position = touch ? touch->position : Input::MousePosition();
  Node* hit = nullptr;
  // `over` stays a plain pointer through all the deliveries below; a node destroyed on the way
  // keeps its memory until `World::RunDestruction`.
  Node* over = ReceiverAt(position, hit);
  UiPointer pointer{.screenPosition = position,
                    .delta = position - lastPosition_,
                    .pressed = pressed_,
                    .hovered = hit,
                    .scroll = Input::Scroll()};
  lastPosition_ = position;

  if (hovered_ != over) {
    if (hovered_) Deliver(hovered_.get(), UiEvent::Leave, pointer);
    hovered_ = over;
    if (over) Deliver(over, UiEvent::Enter, pointer);
  }
  if (touch && !isDown_ && !touch->IsOver()) {
    isDown_ = true;
    pressed_ = over;
    pressPosition_ = position;
    // `pointer` was built while `pressed_` still held its old value.
    pointer.pressed = over;
    if (over) {
      Deliver(over, UiEvent::Down, pointer);
      Deliver(over, UiEvent::DragReady, pointer);
    }
    const bool selects = over && std::ranges::any_of(RunningReceivers(*over), [](auto* receiver) {
                           return receiver->IsSelectable();
                         });
    // A press on nothing, or on a node without a selectable receiver, clears the selection.
    SetSelected(selects ? over : nullptr);
  }
  if (isDown_ && pressed_) {
    // The distance must exceed the limit: a move from (0, 0) to (6, 8) is exactly 10 and no drag
    // yet, while (6, 9) starts one.
    if (!isDragging_ && glm::distance(position, pressPosition_) > kDragPixels) {
      isDragging_ = true;
      Deliver(pressed_.get(), UiEvent::DragStart, pointer);
    }
    if (isDragging_ && pointer.delta != Vec2()) Deliver(pressed_.get(), UiEvent::Drag, pointer);
  }
  if (isDown_ && (!touch || touch->IsOver())) {
    isDown_ = false;
    const bool wasDragging = std::exchange(isDragging_, false);
    // The press is closed before its events go out. They follow in the order up, click, drag end,
    // drop, and a drag let go over its own node still counts as a click.
    const Ref<Node> released = std::exchange(pressed_, nullptr);
    if (released) {
      Deliver(released.get(), UiEvent::Up, pointer);
      if (released == over) Deliver(released.get(), UiEvent::Click, pointer);
      if (wasDragging) {
        Deliver(released.get(), UiEvent::DragEnd, pointer);
        if (over) Deliver(over, UiEvent::Drop, pointer);
      }
    }
  }
  if (over && pointer.scroll != 0) Deliver(over, UiEvent::Scroll, pointer);
  if (selected_) {
    Deliver(selected_.get(), UiEvent::SelectedTick, pointer);
    const bool moves = Input::WentDown(Key::Up) || Input::WentDown(Key::Down) ||
                       Input::WentDown(Key::Left) || Input::WentDown(Key::Right);
    if (selected_ && moves) Deliver(selected_.get(), UiEvent::Move, pointer);
    if (selected_ && Input::WentDown(Key::Return)) {
      Deliver(selected_.get(), UiEvent::Submit, pointer);
    }
    if (selected_ && Input::WentDown(Key::Escape)) {
      Deliver(selected_.get(), UiEvent::Cancel, pointer);
    }
  }
}

// Forgets the pointer's state without sending leave or up; the selection stays.
void UiEvents::OnDisable() {
  hovered_ = nullptr;
  pressed_ = nullptr;
  isDown_ = false;
  isDragging_ = false;
}

}  // namespace orlo
