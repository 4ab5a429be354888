#pragma once

#include "engine/scene/node.h"

namespace orlo {

/// One slot of a scroll list: a size, and the one object that the list's owner puts into it.
class UIScrollItem : public Component {
 public:
  Vec2 ItemSize;
  /// A component of the child that the owner wants back.
  Ref<Component> ChildComponent;

  Node* ChildObj() const { return childObj.get(); }
  /// Takes the object into the slot's middle.
  void SetChildObj(Node& obj) {
    childObj = obj;
    obj.SetParent(&node());
    obj.SetLocalPosition({});
  }

  Vec3 ChildLocalPosition() const { return childLocalPosition; }
  void SetChildLocalPosition(Vec3 position) {
    childLocalPosition = position;
    childObj->SetLocalPosition(position);
  }

  /// In the world.
  Rect Bounds() const { return Rect::Around(node().Position(), ItemSize); }

 private:
  Ref<Node> childObj;
  Vec3 childLocalPosition;
};

}  // namespace orlo
