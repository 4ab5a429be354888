#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace orlo {

class SpriteRenderControllier;
class objectSizeGetter;

/// One part of an object to assemble, and the slot where it was drawn.
struct ObjectPartContainer {
  /// The part needs a size getter and a box collider.
  ObjectPartContainer(Node& part, Vec3 startPos);

  Ref<Node> SelfObj;
  /// The slot, under the object's parts container.
  Vec3 StartPos;
  /// Its width is that of the part's place on the strip.
  Vec2 TouchSize;
  Ref<objectSizeGetter> Script_SizeGetter;
  /// The slot is filled: by this part, or by another of its name.
  bool IsInPosition = false;
};

/// A thing that the child assembles on its outline. Parts of one name are interchangeable.
class Puzzle_Object : public Component {
 public:
  /// A part snaps into a slot that is nearer than this.
  static constexpr float maxPartDist = 50;

  static void Describe(TypeBuilder<Puzzle_Object>& type);

  /// Its direct children are the parts.
  Ref<Node> partsContainerGO;
  /// The outline.
  Ref<SpriteRenderControllier> script_shadowSpriteRender;

  /// Listed once, at first use: the parts whose own active flag is set, even if the object's is
  /// not.
  std::vector<ObjectPartContainer>& List_ObjectsParts();
  /// Where a part's middle must be dropped, in the world.
  Vec2 SlotPoint(const ObjectPartContainer& slot) const;

  /// Judges a drop. A free slot of the part's name within reach takes the part, and is the answer.
  /// Otherwise nothing moves, and the answer is a free slot of another name within reach, or null.
  const ObjectPartContainer* IsPartInPosition(Node& obj);
  /// Swaps the records of two of its parts in the list.
  void ChangeItemParam(const Node& item1, const Node& item2);

  /// Activates the object and fades its outline in.
  void Show(float delay, float time);
  virtual void HideShadow(float time);
  void OnShadowColorUpdate(float val);

 private:
  ObjectPartContainer* FindPart(const Node& obj);

  std::optional<std::vector<ObjectPartContainer>> list_ObjectsParts;
};

/// The objects of one visit to a level, which it hands out one by one.
class Puzzle_ObjectContainer : public Component {
 public:
  static void Describe(TypeBuilder<Puzzle_ObjectContainer>& type);

  std::vector<Ref<Puzzle_Object>> list_PuzzleObject;

  void EnableObject(int i, bool flag);
  /// Each takes the object off the list; null when none is left.
  Puzzle_Object* GetNextPuzzleObject();
  Puzzle_Object* GetLastPuzzleObject();

  /// Hides the objects that are still on the list.
  void OnStart() override;
};

}  // namespace orlo
