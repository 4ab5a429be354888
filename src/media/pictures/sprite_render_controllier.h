#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

/// Changes a sprite renderer's picture by the name of a region of its atlas.
///
///     "SpriteRenderer": {"sprite": "PopUp_General/Button_ApplyEnable"},
///     "SpriteRenderControllier": {}
class SpriteRenderControllier : public Component {
 public:
  static void Describe(TypeBuilder<SpriteRenderControllier>& type);

  /// Shows the region and sets the node's local angles to 0. The loaded atlas is kept if the
  /// present sprite is on it; otherwise the new one is on the placeholder, until it is swapped.
  /// False, with an error logged and nothing changed, if there is no such region or no renderer.
  bool SetTextureByName(std::string_view name);
  /// First changes to another atlas.
  bool SetTextureByName(std::string_view name, std::shared_ptr<const Atlas> newAset);
  const std::string& GetTextureName();

  /// The sprite's untrimmed size times the local scale.
  Vec2 Size();
  /// Stretches the sprite, leaving the scale alone.
  void SetSize(Vec2 size);
  Vec2 Scale() const;
  void SetScale(Vec2 scale);

  void OnCreate() override { FillDefaults(); }

  /// By default the one on this node.
  Ref<SpriteRenderer> selfSprite;
  /// By default the atlas of the sprite shown at first.
  std::shared_ptr<const Atlas> aset;
  /// Whether the region is stored on its side, which the baker never does.
  bool isRotation = false;
  /// The width of the present atlas over that of the one before it.
  float atlasSizeKoef = 1;

 private:
  void FillDefaults();
  /// The name of the atlas that the present sprite is on; "" without one.
  std::string_view ShownAtlasName() const;
};

/// A marker for trying out skins in a scene; it does nothing.
class TEstSpriteReplaceMat : public Component {
 public:
  static void Describe(TypeBuilder<TEstSpriteReplaceMat>& type);

  std::string activeSkin;
};

}  // namespace orlo
