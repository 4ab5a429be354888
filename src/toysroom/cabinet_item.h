#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "framework/input/games_touchable_object.h"
#include "framework/input/object_size_getter.h"
#include "levels/common/collectibles.h"

namespace orlo {

class ToysRoom_CabinetScrollItemDoor;
class ToysRoom_ToyGeneral;

/// One collectible of the room, a toy or a candy. The records live in the scroll's list and are
/// shared by pointer, so a toy opened on its shelf is open for the wheel and the prize choice too.
struct ToysRoom_CabinetItem_Struct {
  enum class TOY_CATEGORY { toy = 0, candy = 1, not_use = 2 };
  using TOY_TYPE = orlo::TOY_TYPE;
  enum class CACE_TYPE { none = 0, P_Blue = 10, P_Red = 11, T_Brown = 100, M_Brown = 200 };

  static void Describe(TypeBuilder<ToysRoom_CabinetItem_Struct>& type);

  std::string name;
  TOY_TYPE toyType = TOY_TYPE::none;
  CACE_TYPE caceType = CACE_TYPE::none;
  TOY_CATEGORY toyCategory = TOY_CATEGORY::toy;
  Color doorColor{1, 1, 1, 1};
  std::string doorSpriteName;
  std::string shadowSpriteName;
  std::string whellSpriteName;
  Template<ToysRoom_ToyGeneral> prefab_Toy;

  /// From the progress, which keeps no won toys: every toy starts closed.
  void Init();
  bool IsOpen() const { return isOpen; }
  void SetIsOpen(bool open) { isOpen = open; }

  /// The same toy, or the same candy; a `not_use` record matches nothing.
  bool Matches(TOY_CATEGORY category, TOY_TYPE toy, CACE_TYPE cace) const;
  bool Matches(const ToysRoom_CabinetItem_Struct& other) const {
    return Matches(other.toyCategory, other.toyType, other.caceType);
  }

 private:
  bool isOpen = false;
};

using TOY_CATEGORY = ToysRoom_CabinetItem_Struct::TOY_CATEGORY;
using CACE_TYPE = ToysRoom_CabinetItem_Struct::CACE_TYPE;

/// The candies are numbered beyond what the compiler finds by itself.
template <>
inline const std::vector<Enumerator<CACE_TYPE>>& Enumerators<CACE_TYPE>() {
  static const std::vector<Enumerator<CACE_TYPE>> all{{CACE_TYPE::none, "none"},
                                                      {CACE_TYPE::P_Blue, "P_Blue"},
                                                      {CACE_TYPE::P_Red, "P_Red"},
                                                      {CACE_TYPE::T_Brown, "T_Brown"},
                                                      {CACE_TYPE::M_Brown, "M_Brown"}};
  return all;
}

/// Refuses scene data that would hang or crash the room: the error names the scene's file, the
/// component and its field.
[[noreturn]] void RefuseSceneData(std::string_view component, std::string_view field,
                                  std::string_view problem);

/// The base of what a won prize becomes in the room: a toy to carry or a candy to eat.
class ToysRoom_ToyGeneral : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<ToysRoom_ToyGeneral>& type);

  TOY_CATEGORY toyCategory = TOY_CATEGORY::toy;
  TOY_TYPE toyType = TOY_TYPE::none;
  CACE_TYPE caceType = CACE_TYPE::none;
  Ref<Node> _transform;
  Ref<objectSizeGetter> script_objectSizeGetter;

  /// Watched by the scene's touch controller from now on.
  virtual void Init();
};

/// A single door of the cabinet, for a scene that shows one.
class ToysRoom_CabinetItem : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_CabinetItem>& type);

  Ref<ToysRoom_CabinetScrollItemDoor> script_CabinetItemDoor;

  void Init(ToysRoom_CabinetItem_Struct* _itemStruct);

 private:
  ToysRoom_CabinetItem_Struct* itemStruct = nullptr;
};

}  // namespace orlo
