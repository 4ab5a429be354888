#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orlo {

class Renderer;
class Skeleton;
class SpriteRenderer;

/// One entry of the atlas cache.
struct TexturesContainer {
  /// The resource path that it was loaded from.
  std::string name;
  TexturePtr texture;
  /// What `ChangeTextures` lets the users of this texture share; may be null.
  MaterialPtr material;
};

/// The atlas service. Scenes and templates carry only tiny placeholders, named like their atlases;
/// this loads the real pictures, at @2x on tall screens, caches them by path and swaps them in.
/// A picture that is missing leaves its placeholder in place. A released picture is freed as soon
/// as nothing shows it any more.
class SpriteTexturesController : public Component {
 public:
  /// `removeAllTextures` spares exactly these paths, and so not their @2x variants.
  static constexpr std::string_view ExceptionUnloadingTextures[] = {
      "Images/Atlas/PopUp_General", "Images/Atlas/Loading_General", "Images/Atlas/Orlo_Atlas"};

  // Loading. Each answers null for what is missing.

  /// Exactly that resource path.
  static TexturePtr LoadTexture(std::string_view atlasName);
  /// The path's @2x variant on a screen taller than 768 pixels, if there is one; else the path.
  static TexturePtr LoadTextureForScreen(const std::string& path);
  /// The same for a name in a folder.
  static TexturePtr LoadTexture(std::string_view imageName, std::string_view imagePath);
  /// The picture named like the texture of the node's renderer, if that is a placeholder or if
  /// `changeIgnoreTextureSize` is set.
  static TexturePtr LoadTexture(const Node& curObject, std::string_view imagePath,
                                bool changeIgnoreTextureSize);
  static TexturePtr LoadTexture(const Node& curObject, bool changeIgnoreTextureSize);
  /// For every active node; swaps nothing.
  static void LoadAllTexturesInScene();

  // The cache.

  /// In order of loading.
  static const std::vector<orlo::TexturesContainer>& TexturesContainer();
  static TexturePtr GetLoadedTexture(std::string_view name);
  static std::string_view GetTextureNameFromPath(std::string_view texturePath);
  static MaterialPtr GetMaterialByTexture(const TexturePtr& texture);
  static void SetMaterialByTexture(const TexturePtr& texture, MaterialPtr material);

  // Releasing.

  /// Empties an entry, which stays where it is.
  static void removeTexture(orlo::TexturesContainer& container);
  static void removeTexture(const TexturePtr& texture);
  static void removeTexture(std::string_view name);
  static void removeAllTextures();
  /// Releases as `removeAllTextures` does, and loads the same paths again in the same order.
  static void updateAllTextures();
  /// `updateAllTextures`, after which every renderer gets its atlas if that is cached.
  static void UpdateLoadedTextureInScene();

  // Swapping sprites. Theirs is a placeholder if both its sides are at most 32 pixels.

  static void ChangeSpriteRenderTexture(Ref<SpriteRenderer> renderSprite);
  /// Every sprite renderer at or under `parent`, active or not.
  static void ChangeAllSpriteRenderTexture(Node& parent);
  static void ChangeAllSpriteRenderTexturesInScene();

  // Swapping any renderer's texture, which is a placeholder if either side is at most 32 pixels.

  static void ChangeTextures(Node& obj, bool changeIgnoreTextureSize = false);
  /// On this component's own node.
  void ChangeTextures() { ChangeTextures(node()); }
  /// `parent` and its active descendants.
  static void ChangeTexturesAllChild(Node& parent, bool changeIgnoreTextureSize = false);
  /// Inactive nodes too.
  static void ChangeAllTexturesInScene();
  /// A new material like `objMat`, with the atlas of its texture's name; null if there is none.
  static MaterialPtr GetNewMaterial(const MaterialPtr& objMat);
  /// These two give the renderer a material of its own. A second call changes nothing.
  static void ChangeSkeletonMeshRenderer(Ref<Renderer> renderer);
  static void ChangeSkeletonTexture(Ref<Skeleton> skeleton);

  static std::vector<Node*> FindObjectsInScene(bool includeInactive);
};

}  // namespace orlo
