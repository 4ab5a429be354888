#pragma once

// What the drifting pieces, the display's slots and the station's cargo have in common.

#include <string>
#include <string_view>

#include "levels/common/object_pool.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {

enum class GARBAGE_FORM { NONE = -1, CIRCLE, TRIANGLE, SQUARE, OVAL, COUNT };
enum class GARBAGE_COLOR { NONE = -1, WHITE, BLACK, BROWN, GREEN, YELLOW, COUNT };

/// A kind of garbage.
struct Level_03_GarbageStruct {
  static void Describe(TypeBuilder<Level_03_GarbageStruct>& type);

  GARBAGE_FORM gForm = GARBAGE_FORM::NONE;
  GARBAGE_COLOR gColor = GARBAGE_COLOR::NONE;

  bool operator==(const Level_03_GarbageStruct&) const = default;
};

/// The words that pictures are named by; "" for what is no form or colour.
class Level_03_GarbageType {
 public:
  static std::string_view GetGarbageFormStr(GARBAGE_FORM form);
  static std::string_view GetGarbageFormStr(GARBAGE_COLOR color);
  /// "Oval_Brown".
  static std::string GetGarbageStr(Level_03_GarbageStruct kind);
};

/// A pooled picture of one kind of garbage.
class Level_03_GarbageMain : public ObjectPoolItemList {
 public:
  static void Describe(TypeBuilder<Level_03_GarbageMain>& type);

  Ref<SpriteRenderControllier> script_SpriteRender;
  /// On a template, only the form counts.
  Level_03_GarbageStruct gStruct;

  /// Becomes that kind, and shows it.
  virtual void Init(Level_03_GarbageStruct kind);
  virtual void Init(GARBAGE_FORM form, GARBAGE_COLOR color) { Init({form, color}); }

  Vec2 Center() const { return node().Position(); }
  /// The unit vector from a point to its centre; zero from the centre itself.
  Vec2 DirectionFrom(Vec2 point) const;
  Vec2 PictureSize() const { return script_SpriteRender->Size(); }

 protected:
  /// The prefix of the pictures of the things themselves.
  static constexpr std::string_view kRealPicture = "Level03_Garbage_";

  /// Shows the region named by the prefix and the kind. Each subclass has a prefix of its own.
  virtual void SetGarbageImg(std::string_view prefix);
};

}  // namespace orlo
