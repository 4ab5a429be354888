#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/routine.h"
#include "toysroom/cabinet_item.h"

namespace orlo {

class ParticleSystemController;
class SpriteRenderControllier;
class ToysRoom_CabinetScrollItem;
class ToysRoom_Toy;

/// A toy's silhouette on its shelf.
class ToysRoom_ToyShadow : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_ToyShadow>& type);

  Ref<SpriteRenderer> selfSprite;

  void ColorTo(float val, float time);
  void OnColorUpdate(float v);
};

/// Where one kind of toy sits on a shelf.
struct ToysRoom_CabinetScrollItem_ToyController_PosStruct {
  static void Describe(TypeBuilder<ToysRoom_CabinetScrollItem_ToyController_PosStruct>& type);

  std::string name;
  TOY_TYPE toyType = TOY_TYPE::none;
  Ref<Node> transformContrainer;
  Ref<ToysRoom_ToyShadow> script_ToyShadow;
};

/// The closed door of a shelf, tinted and with the toy's picture; it fades when the toy is won.
class ToysRoom_CabinetScrollItemDoor : public Component {
 public:
  using actionCabinetScrollItemDoor = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_CabinetScrollItemDoor>& type);

  actionCabinetScrollItemDoor OnCabinetScrollItemDoorOpenComplete;
  Ref<SpriteRenderer> spriteDoorBG;
  Ref<SpriteRenderer> spriteDoorShine;
  Ref<SpriteRenderer> spriteToyShadow;
  Ref<SpriteRenderControllier> spriteImageIco;

  void Init(const ToysRoom_CabinetItem_Struct& itemStruct);
  /// Fades over 0.5 s, then `OnOpenComplete`.
  void Open();
  void OnColorUpdate(float v);
  void OnOpenComplete();
};

/// The toy slot of a shelf.
class ToysRoom_CabinetScrollItem_ToyController : public Component {
 public:
  using PosStruct = ToysRoom_CabinetScrollItem_ToyController_PosStruct;

  static void Describe(TypeBuilder<ToysRoom_CabinetScrollItem_ToyController>& type);

  Ref<Node> _transform;
  std::vector<PosStruct> list_PosStruct;

  const PosStruct* ToyPosStruct() const { return toyPosStruct; }
  ToysRoom_Toy* CollectToy() const { return collectToy.get(); }
  void SetCollectToy(ToysRoom_Toy* toy) { collectToy = toy; }

  void Init(ToysRoom_CabinetItem_Struct& _cabinetItemStruct,
            ToysRoom_CabinetScrollItem& _script_CabinetScrollItem);
  void InitStartPos(const ToysRoom_CabinetItem_Struct& _cabinetItemStruct);
  void AddToyInstantly(ToysRoom_Toy& toy);
  void AddToy(ToysRoom_Toy& toy);
  void OnAddToyComplete();
  void SetCollectPos();
  Routine ChangeShaderDelay();

  void OnUpdate() override;

 private:
  const PosStruct* toyPosStruct = nullptr;
  Ref<ToysRoom_Toy> collectToy;
  Ref<ToysRoom_CabinetScrollItem> script_CabinetScrollItem;
  /// The toy that is gliding home, to stop the glide if it is taken away meanwhile.
  Ref<ToysRoom_Toy> glidingToy;
};

/// A shelf of the cabinet, for one toy.
class ToysRoom_CabinetScrollItem : public Component {
 public:
  enum class SCROLL_ITEM_STATE { body = 0, tail = 1, not_use = 2 };
  enum class SCROLL_ITEM_ITERATION_ACTION {
    none = 0,
    remove_prev = 1,
    remove_next = 2,
    add_prev = 3,
    add_next = 4
  };
  using actionCabinetScrollItem = Callback<void(ToysRoom_CabinetScrollItem&)>;

  static void Describe(TypeBuilder<ToysRoom_CabinetScrollItem>& type);

  actionCabinetScrollItem OnCabinetScrollItemToyPut;
  Ref<objectSizeGetter> script_objectSizeGetter;
  Ref<ToysRoom_CabinetScrollItemDoor> script_Door;
  Ref<ToysRoom_CabinetScrollItem_ToyController> script_CabinetScrollItemToyController;

  SCROLL_ITEM_STATE ScrollItemState() const { return scrollItemState; }
  void SetScrollItemState(SCROLL_ITEM_STATE state) { scrollItemState = state; }
  ToysRoom_CabinetItem_Struct* CabinetItemStruct() const { return cabinetItemStruct; }
  ToysRoom_CabinetScrollItem* PrevScrollItem() const { return prevScrollItem.get(); }
  ToysRoom_CabinetScrollItem* NextScrollItem() const { return nextScrollItem.get(); }
  void SetPrevScrollItem(ToysRoom_CabinetScrollItem* item) { prevScrollItem = item; }
  void SetNextScrollItem(ToysRoom_CabinetScrollItem* item) { nextScrollItem = item; }

  void Init(Node& _borderTop, Node& _borderBottom, ToysRoom_CabinetItem_Struct& _cabinetItemStruct);
  void OpenToy();
  bool AddToy(ToysRoom_Toy& toy);
  void AddToyInstantly(ToysRoom_Toy& toy);
  void OnCabinetScrollItemDoorOpenComplete();
  /// Only for a shelf of the column; an add only at the tail whose neighbour there is out of it.
  bool CheckIterationAction(SCROLL_ITEM_ITERATION_ACTION action) const;
  void OnPositionUpdate(float shiftY);
  float Height() const;

 private:
  SCROLL_ITEM_STATE scrollItemState = SCROLL_ITEM_STATE::not_use;
  ToysRoom_CabinetItem_Struct* cabinetItemStruct = nullptr;
  Ref<ToysRoom_CabinetScrollItem> prevScrollItem, nextScrollItem;
  Ref<Node> borderTop, borderBottom;
};

/// The endless column of shelves behind the cabinet's window, scrolled and flung by a finger and
/// drifting down by itself after a pause. It owns the records of the room.
class ToysRoom_CabinetScrollController : public GamesTouchableObject {
 public:
  using SCROLL_ITEM_ITERATION_ACTION = ToysRoom_CabinetScrollItem::SCROLL_ITEM_ITERATION_ACTION;

  static void Describe(TypeBuilder<ToysRoom_CabinetScrollController>& type);

  static inline Ref<ToysRoom_CabinetScrollController> instance;

  Template<ToysRoom_CabinetScrollItem> prefab_CabinetScrollItem;
  Ref<Node> borderTop, borderBottom;
  std::vector<ToysRoom_CabinetItem_Struct> list_CabinetItemStruct;
  /// The window, which clips the toys on the shelves.
  Ref<SpriteMask> windowMask;

  const std::vector<Ref<ToysRoom_CabinetScrollItem>>& List_CabinetScrollItem() const {
    return list_CabinetScrollItem;
  }
  bool IsAutoScroll() const { return isAutoScroll; }

  void Init();
  void InitScroll();
  void OnCabinetScrollItemToyPut(ToysRoom_CabinetScrollItem& item);
  void OpenToy(TOY_TYPE toyType);
  bool AddToy(ToysRoom_Toy& toy);
  void AddToyInstantly(ToysRoom_Toy& toy);
  void RestartAutoScroll();
  std::vector<ToysRoom_CabinetItem_Struct*> GetCloseToys(TOY_CATEGORY category);
  ToysRoom_CabinetItem_Struct* GetStructByType(TOY_TYPE toyType);

  void GenerationItems();
  void GenerationScrollItems();
  ToysRoom_CabinetScrollItem& GetItem(ToysRoom_CabinetItem_Struct& cabinetItemStruct);
  ToysRoom_CabinetItem_Struct& GetItemStruct(const ToysRoom_CabinetItem_Struct& curStruct,
                                             int sign);
  /// Adds shelves above this one while the newest top one's bottom lies below the top border.
  bool ScrollItemAddNext(ToysRoom_CabinetScrollItem& item) { return ScrollItemAdd(item, +1); }
  /// The same below.
  bool ScrollItemAddPrev(ToysRoom_CabinetScrollItem& item) { return ScrollItemAdd(item, -1); }
  /// The shelf above leaves the column and this one becomes its top; then the same one lower down
  /// while the shelf below lies wholly above the top border.
  void ScrollItemRemoveNext(ToysRoom_CabinetScrollItem& item) { ScrollItemRemove(item, +1); }
  /// The same at the bottom.
  void ScrollItemRemovePrev(ToysRoom_CabinetScrollItem& item) { ScrollItemRemove(item, -1); }
  void OnItemPosUpdate(float shiftY);
  void CheckRemove(float shiftY);
  void CheckAdd(float shiftY);
  void AutoScroll();
  void OnAutoMoveUpdate(float shiftY) { OnItemPosUpdate(shiftY); }
  void OnAutoMoveComplete();
  Routine OnAutoScrollDelay();

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnTouchSimpleDownUpdate(Vec3 pos) override;
  void OnTouchUp(WatchTouchableObjects&) override { AutoScroll(); }
  void OnTouchUpOutside(WatchTouchableObjects&) override { AutoScroll(); }

  /// Refuses a list without a toy or a candy, and a shelf of no height.
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// A toy on a shelf whose middle lies beyond the window is not seen, so it takes no touch.
  void KeepHiddenToysUntouched();
  // The column's two ends mirror each other: a sign of +1 works above, at the next shelves, and
  // -1 below, at the previous ones.
  bool ScrollItemAdd(ToysRoom_CabinetScrollItem& item, int sign);
  void ScrollItemRemove(ToysRoom_CabinetScrollItem& item, int sign);
  /// Passes over the shelves, each ending at the first that `change` changes, until one changes
  /// none; a column that keeps changing is logged by `name` and left for the next step.
  void RepeatPasses(std::string_view name,
                    const std::function<bool(ToysRoom_CabinetScrollItem&)>& change);

  bool isAutoScroll = false;
  bool isManualScroll = false;
  Vec3 prevTouchPos{0};
  float prevShiftY = 0;
  std::vector<Ref<ToysRoom_CabinetScrollItem>> list_CabinetScrollItem;
};

/// Receives the won prizes and makes what the child plays with.
class ToysRoom_CabinetController : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<ToysRoom_CabinetController>& type);

  Ref<ToysRoom_CabinetScrollController> script_CabinetScrollController;
  Ref<Node> toyAppearenceTransform;
  Template<ParticleSystemController> prefab_AppearenceParticle;

  /// Every toy of the room, in the order made.
  const std::vector<Ref<ToysRoom_Toy>>& List_Toys() const { return list_Toys; }

  void Init();
  void ReceiveToy(ToysRoom_CabinetItem_Struct& toyStruct);
  Routine CreateToy(ToysRoom_CabinetItem_Struct* toyStruct);

 private:
  std::vector<Ref<ToysRoom_Toy>> list_Toys;
};

}  // namespace orlo
