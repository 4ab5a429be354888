/*
 * Keeps the record of which slots of an object are filled, judges where a part was dropped, and
 * fades the outline. The positions of the parts at the first call of List_ObjectsParts become the
 * slots, so that call must come before a part is moved away. Puzzle_ObjectContainer hands out its
 * objects from either end of its list and forgets each one it gives.
 */
#include "levels/common/puzzle_object.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/input/object_size_getter.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {

// The collider's size is copied here, so a later change to the collider does not reach TouchSize.
ObjectPartContainer::ObjectPartContainer(Node& part, Vec3 startPos)
    : SelfObj(part),
      StartPos(startPos),
      TouchSize(Ref(part.Get<BoxCollider>())->size),
      Script_SizeGetter(part.Get<objectSizeGetter>()) {}

void Puzzle_Object::Describe(TypeBuilder<Puzzle_Object>& type) {
  type.Field("partsContainerGO", &Puzzle_Object::partsContainerGO)
      .Field("script_shadowSpriteRender", &Puzzle_Object::script_shadowSpriteRender);
}

std::vector<ObjectPartContainer>& Puzzle_Object::List_ObjectsParts() {
  if (!list_ObjectsParts) {
    list_ObjectsParts.emplace();
    for (Node* child : partsContainerGO->Children()) {
      if (child->IsActiveSelf()) list_ObjectsParts->emplace_back(*child, child->LocalPosition());
    }
  }
  return *list_ObjectsParts;
}

Vec2 Puzzle_Object::SlotPoint(const ObjectPartContainer& slot) const {
  // The local StartPos is added as it is, which gives a world point only while the container is
  // neither scaled nor turned in the world.
  return Vec2(partsContainerGO->Position() + slot.StartPos) + slot.Script_SizeGetter->Offset();
}

const ObjectPartContainer* Puzzle_Object::IsPartInPosition(Node& obj) {
  auto* sizeGetter = obj.Get<objectSizeGetter>();
  const Vec2 dropPoint = Vec2(obj.Position()) + (sizeGetter ? sizeGetter->Offset() : Vec2());

  const ObjectPartContainer* otherSlot = nullptr;
  for (ObjectPartContainer& slot : List_ObjectsParts()) {
    // Skipping filled slots lets a second part of the same name go on to another slot.
    if (slot.IsInPosition) continue;
    const Vec2 miss = SlotPoint(slot) - dropPoint;
    // A miss of exactly 50 is already out of reach.
    if (glm::length(miss) >= maxPartDist) continue;
    const Node& owner = *slot.SelfObj;
    if (owner.name != obj.name) {
      // Only remembered, because a slot of the right name may still follow in the list. Of several
      // wrong slots, the last one is the answer; of several right ones, the first in the list
      // takes the part, even if another is nearer.
      otherSlot = &slot;
      continue;
    }

    slot.IsInPosition = true;
    obj.SetParent(partsContainerGO.get());
    // Moving the node by the miss brings its middle onto the slot's. With the slot at (200, 100)
    // and the drop at (170, 80), the miss is (30, 20), about 36 long, and the part shifts by just
    // that. The depth comes from the slot, not from the drop.
    obj.SetPosition(
        {Vec2(obj.Position()) + miss, partsContainerGO->Position().z + slot.StartPos.z});
    // If b, at index 1, fills the slot of a, at index 0, then index 1 now holds a's record, marked
    // as filled, and index 0 holds b's, still free.
    ChangeItemParam(obj, owner);
    // After the swap `slot` may refer to the other record, so the filled one is looked up again by
    // its owner.
    return FindPart(owner);
  }
  return otherSlot;
}

void Puzzle_Object::ChangeItemParam(const Node& item1, const Node& item2) {
  ObjectPartContainer* first = FindPart(item1);
  ObjectPartContainer* second = FindPart(item2);
  if (first && second) std::swap(*first, *second);
}

ObjectPartContainer* Puzzle_Object::FindPart(const Node& obj) {
  for (ObjectPartContainer& part : List_ObjectsParts()) {
    // Compares addresses, since parts may share a name.
    if (part.SelfObj.get() == &obj) return &part;
  }
  return nullptr;
}

void Puzzle_Object::Show(float delay, float time) {
  node().SetActive(true);
  // Keeps the outline dark through the delay, before the fade begins.
  OnShadowColorUpdate(0);
  Tween::Value(node(), 0, 1)
      .Delay(delay)
      .Time(time)
      .OnUpdate(this, &Puzzle_Object::OnShadowColorUpdate);
}

void Puzzle_Object::HideShadow(float time) {
  Tween::Value(node(), 1, 0).Time(time).OnUpdate(this, &Puzzle_Object::OnShadowColorUpdate);
}

void Puzzle_Object::OnShadowColorUpdate(float val) {
  script_shadowSpriteRender->selfSprite->color = kWhite * val;
}

void Puzzle_ObjectContainer::Describe(TypeBuilder<Puzzle_ObjectContainer>& type) {
  type.Field("list_PuzzleObject", &Puzzle_ObjectContainer::list_PuzzleObject);
}

void Puzzle_ObjectContainer::OnStart() {
  for (int i = 0; i < std::ssize(list_PuzzleObject); ++i) EnableObject(i, false);
}

// The index counts the objects still on the list: after GetNextPuzzleObject, 0 means the former
// second one. An index outside the list throws.
void Puzzle_ObjectContainer::EnableObject(int i, bool flag) {
  list_PuzzleObject.at(i)->node().SetActive(flag);
}

Puzzle_Object* Puzzle_ObjectContainer::GetNextPuzzleObject() {
  if (list_PuzzleObject.empty()) return nullptr;
  Puzzle_Object* first = list_PuzzleObject.front().get();
  list_PuzzleObject.erase(list_PuzzleObject.begin());
  return first;
}

Puzzle_Object* Puzzle_ObjectContainer::GetLastPuzzleObject() {
  if (list_PuzzleObject.empty()) return nullptr;
  Puzzle_Object* last = list_PuzzleObject.back().get();
  list_PuzzleObject.pop_back();
  return last;
}

}  // namespace orlo
