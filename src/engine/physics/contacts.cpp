/*
 * Compares the pairs that touch now with those of the last change and tells listeners what began,
 * goes on or ended. `Add` builds the present set, `ChangeTo` takes it over, and each pair reports
 * to both sides.
 */
#include "engine/physics/contacts.h"

#include "engine/base/log.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace orlo {

Contacts::Pair& Contacts::Add(Collider& a, Collider& b, bool isOverlap) {
  // Ordering by creation gives a pair one key, whichever way round it is found; adding it again
  // returns the first entry.
  if (a.CreationOrder() > b.CreationOrder()) return Add(b, a, isOverlap);
  const std::tuple key{a.CreationOrder(), b.CreationOrder()};
  return pairs_.try_emplace(key, Pair{a, b, isOverlap, {}}).first->second;
}

void Contacts::ChangeTo(Contacts present, bool reportsStay) {
  const auto before = std::exchange(pairs_, {});
  for (const auto& [key, pair] : before) {
    if (!present.pairs_.contains(key)) pair.Report(Phase::Exit);
  }
  for (const auto& [key, pair] : present.pairs_) {
    // An earlier notice may have switched one of the two off.
    const bool stillTouch = pair.a && pair.a->IsRunning() && pair.b && pair.b->IsRunning();
    const bool isNew = !before.contains(key);
    // A new pair that was switched off is forgotten, so it can still enter later. A known one is
    // kept without a notice, so its exit follows once it is missing from the present set.
    if (isNew && !stillTouch) continue;
    pairs_.emplace(key, pair);
    if (stillTouch && (isNew || reportsStay)) pair.Report(isNew ? Phase::Enter : Phase::Stay);
  }
}

void Contacts::Pair::Report(Phase phase) const {
  for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
    // Checked for each side, since the first side's listeners may destroy either collider.
    if (!own || !other) return;
    const RigidBody* body = own->Body();
    const Node& node = own->node();
    Collider& met = *other;
    Tell(node, met, phase);
    // A body on the collider's own node was already told above.
    if (body && &body->node() != &node) Tell(body->node(), met, phase);
  }
}

void Contacts::Pair::Tell(const Node& node, Collider& other, Phase phase) const {
  for (Component* component : node.GetAll()) {
    auto* listener = dynamic_cast<ContactListener*>(component);
    if (!listener || !component->IsRunning() || !other.IsAlive()) continue;
    Guarded(*component, [&] {
      switch (phase) {
        case Phase::Enter:
          return isOverlap ? listener->OnTriggerEnter(other)
                           : listener->OnCollisionEnter(other, points);
        case Phase::Stay:
          return isOverlap ? listener->OnTriggerStay(other)
                           : listener->OnCollisionStay(other, points);
        case Phase::Exit:
          return isOverlap ? listener->OnTriggerExit(other) : listener->OnCollisionExit(other);
      }
    });
  }
}

}  // namespace orlo
