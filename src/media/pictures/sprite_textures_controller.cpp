/*
 * Keeps a list of loaded textures, each under the path it was loaded by and with an optional
 * material, and uses it to swap small placeholder textures for the atlases of the same name. The
 * loading overloads build a path and end in LoadTexture(atlasName), which looks in the list before
 * it asks Texture::Load. The methods that change textures find an atlas by the shown texture's
 * name, under Atlas::kFolder. Removing an entry makes the next load of that path ask Texture::Load
 * again.
 */
#include "media/pictures/sprite_textures_controller.h"

#include <functional>
#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/base/run_long.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace orlo {
namespace {

constexpr int kPlaceholderSide = 32;

RunLong<std::vector<TexturesContainer>> texturesContainer;

// The stricter test, used for sprites: a 32 by 32 texture passes, a 256 by 32 one does not.
bool IsSmallBothWays(const TexturePtr& texture) {
  return texture && std::max(texture->Width(), texture->Height()) <= kPlaceholderSide;
}

// The looser test, used for other renderers: one short side is enough, so 256 by 32 passes.
bool IsSmallEitherWay(const TexturePtr& texture) {
  return texture && std::min(texture->Width(), texture->Height()) <= kPlaceholderSide;
}

/// Null when there is no texture, or no atlas of its name.
TexturePtr AtlasFor(const TexturePtr& texture) {
  return texture ? SpriteTexturesController::LoadTexture(texture->name, Atlas::kFolder) : nullptr;
}

/// The first entry whose field has that value, or null.
TexturesContainer* FindEntry(auto field, const auto& value) {
  // The pointer leads into the list itself, so it holds only until an entry is added or erased.
  const auto found = std::ranges::find(*texturesContainer, value, field);
  return found == texturesContainer->end() ? nullptr : &*found;
}

void EraseEntry(const TexturesContainer* entry) {
  if (!entry) return;
  // The entry's index comes from its address, so it must point into this list and not to a copy.
  texturesContainer->erase(texturesContainer->begin() + (entry - texturesContainer->data()));
}

bool IsKept(const TexturesContainer& entry) {
  // The entry's full path is compared, including any "@2x".
  return std::ranges::count(SpriteTexturesController::ExceptionUnloadingTextures, entry.name) > 0;
}

}  // namespace

TexturePtr SpriteTexturesController::LoadTexture(std::string_view atlasName) {
  if (TexturePtr cached = GetLoadedTexture(atlasName)) return cached;
  TexturePtr texture = Texture::Load(atlasName);
  // A failure is not recorded, so a missing texture is asked for again at each call.
  if (!texture) return nullptr;
  texturesContainer->push_back({std::string(atlasName), texture, nullptr});
  return texture;
}

TexturePtr SpriteTexturesController::LoadTextureForScreen(const std::string& path) {
  // On a dense screen "Images/Bg/Night" is first tried as "Images/Bg/Night@2x". The two are
  // separate entries in the list, each under its own path.
  const TexturePtr sharp = Screen::IsDense() ? LoadTexture(path + "@2x") : nullptr;
  return sharp ? sharp : LoadTexture(path);
}

TexturePtr SpriteTexturesController::LoadTexture(std::string_view imageName,
                                                 std::string_view imagePath) {
  if (imageName.empty()) return nullptr;
  return LoadTextureForScreen(std::string(imagePath) + '/' + std::string(imageName));
}

TexturePtr SpriteTexturesController::LoadTexture(const Node& curObject, std::string_view imagePath,
                                                 bool changeIgnoreTextureSize) {
  const Renderer* renderer = curObject.Get<Renderer>();
  const TexturePtr shown = renderer ? renderer->MainTexture() : nullptr;
  // Unless forced, a texture with both sides above 32 is passed over, which spares renderers that
  // already show their full picture.
  if (!shown || !(changeIgnoreTextureSize || IsSmallEitherWay(shown))) return nullptr;
  return LoadTexture(shown->name, imagePath);
}

TexturePtr SpriteTexturesController::LoadTexture(const Node& curObject,
                                                 bool changeIgnoreTextureSize) {
  return LoadTexture(curObject, Atlas::kFolder, changeIgnoreTextureSize);
}

void SpriteTexturesController::LoadAllTexturesInScene() {
  // The results are dropped on purpose: this only fills the list, for active nodes, and changes no
  // renderer.
  for (const Node* each : FindObjectsInScene(false)) LoadTexture(*each, false);
}

const std::vector<TexturesContainer>& SpriteTexturesController::TexturesContainer() {
  return texturesContainer;
}

TexturePtr SpriteTexturesController::GetLoadedTexture(std::string_view name) {
  const auto* entry = FindEntry(&orlo::TexturesContainer::name, name);
  return entry ? entry->texture : nullptr;
}

std::string_view SpriteTexturesController::GetTextureNameFromPath(std::string_view texturePath) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
  return texturePath.substr(texturePath.rfind('/') + 1);
}

MaterialPtr SpriteTexturesController::GetMaterialByTexture(const TexturePtr& texture) {
  const auto* entry = FindEntry(&orlo::TexturesContainer::texture, texture);
  return entry ? entry->material : nullptr;
}

void SpriteTexturesController::SetMaterialByTexture(const TexturePtr& texture,
                                                    MaterialPtr material) {
  // A texture that is not in the list is ignored, and the material with it.
  if (auto* entry = FindEntry(&orlo::TexturesContainer::texture, texture)) {
    entry->material = std::move(material);
  }
}

// Empties the container but leaves its name, which updateAllTextures needs for loading again.
void SpriteTexturesController::removeTexture(orlo::TexturesContainer& container) {
  container.material = nullptr;
  container.texture = nullptr;
}

void SpriteTexturesController::removeTexture(const TexturePtr& texture) {
  EraseEntry(FindEntry(&orlo::TexturesContainer::texture, texture));
}

void SpriteTexturesController::removeTexture(std::string_view name) {
  EraseEntry(FindEntry(&orlo::TexturesContainer::name, name));
}

void SpriteTexturesController::removeAllTextures() {
  std::erase_if(*texturesContainer, std::not_fn(IsKept));
}

void SpriteTexturesController::updateAllTextures() {
  // The list is emptied before the loop, so that LoadTexture finds no cached entry and loads
  // afresh. Reloaded entries start without a material, and those whose texture can no longer be
  // loaded drop out.
  for (orlo::TexturesContainer& entry : std::exchange(*texturesContainer, {})) {
    if (IsKept(entry)) {
      texturesContainer->push_back(std::move(entry));
    } else {
      removeTexture(entry);
      LoadTexture(entry.name);
    }
  }
}

void SpriteTexturesController::UpdateLoadedTextureInScene() {
  updateAllTextures();
  for (Renderer* renderer : World::FindAll<Renderer>(Inactive::Include)) {
    const TexturePtr old = renderer->MainTexture();
    if (!old) continue;
    // Entries are found by path but a texture knows only its name, so the atlas folder is put in
    // front. A renderer whose texture matches no entry keeps it.
    if (const TexturePtr fresh = GetLoadedTexture(std::string(Atlas::kFolder) + '/' + old->name)) {
      // The filter is carried over so that the swap does not change how the picture is sampled.
      fresh->filter = old->filter;
      renderer->SetMainTexture(fresh);
    }
  }
}

void SpriteTexturesController::ChangeSpriteRenderTexture(Ref<SpriteRenderer> renderSprite) {
  if (!renderSprite || !IsSmallBothWays(renderSprite->sprite.texture)) return;
  const TexturePtr atlas = AtlasFor(renderSprite->sprite.texture);
  if (!atlas) return;
  renderSprite->sprite.texture = atlas;  // Its rectangles hold at any resolution.
  // Null when the sprite has no material or its texture has no atlas; the present material then
  // stays.
  if (MaterialPtr material = GetNewMaterial(renderSprite->material)) {
    renderSprite->material = std::move(material);
  }
}

void SpriteTexturesController::ChangeAllSpriteRenderTexture(Node& parent) {
  for (SpriteRenderer* renderer : parent.GetAllBelow<SpriteRenderer>(Inactive::Include)) {
    ChangeSpriteRenderTexture(renderer);
  }
}

void SpriteTexturesController::ChangeAllSpriteRenderTexturesInScene() {
  for (Node* root : World::Roots()) ChangeAllSpriteRenderTexture(*root);
}

// Swaps the node's texture for its atlas, then tries to share one material among the renderers of
// that atlas. The first material seen is registered with the texture, and later ones that match it
// in blend and colour are replaced by it.
void SpriteTexturesController::ChangeTextures(Node& obj, bool changeIgnoreTextureSize) {
  const TexturePtr texture = LoadTexture(obj, changeIgnoreTextureSize);
  if (!texture) return;
  Renderer& renderer = *obj.Get<Renderer>();
  const MaterialPtr registered = GetMaterialByTexture(texture);
  // Must come before SetMainTexture, while the renderer still shows the old texture. Once a
  // material is registered for the atlas, its filter is left alone.
  if (!registered) texture->filter = renderer.MainTexture()->filter;
  renderer.SetMainTexture(texture);

  MaterialPtr& own = renderer.material;
  if (!own || own->texture != texture) return;  // A sprite carries its texture itself.
  if (!registered) {
    SetMaterialByTexture(texture, own);
  } else if (registered->blend == own->blend && registered->color == own->color) {
    own = registered;  // Only if alike: one glow must not turn all of its atlas into light.
  }
}

void SpriteTexturesController::ChangeTexturesAllChild(Node& parent, bool changeIgnoreTextureSize) {
  // The parent itself is changed even if inactive, but an inactive child is skipped with
  // everything below it.
  ChangeTextures(parent, changeIgnoreTextureSize);
  for (Node* child : parent.Children()) {
    if (child->IsActiveSelf()) ChangeTexturesAllChild(*child, changeIgnoreTextureSize);
  }
}

void SpriteTexturesController::ChangeAllTexturesInScene() {
  // Inactive nodes are included here, unlike in LoadAllTexturesInScene.
  for (Node* each : FindObjectsInScene(true)) ChangeTextures(*each);
}

MaterialPtr SpriteTexturesController::GetNewMaterial(const MaterialPtr& objMat) {
  const TexturePtr atlas = objMat ? AtlasFor(objMat->texture) : nullptr;
  if (!atlas) return nullptr;
  // A copy is made so that others using the same material keep their texture. All but the texture
  // is taken over from the original.
  const auto material = std::make_shared<Material>(*objMat);
  material->texture = atlas;
  return material;
}

void SpriteTexturesController::ChangeSkeletonMeshRenderer(Ref<Renderer> renderer) {
  if (!renderer || !IsSmallEitherWay(renderer->MainTexture())) return;
  // If there is no atlas of that name, the skeleton keeps its present texture.
  if (TexturePtr atlas = AtlasFor(renderer->MainTexture())) {
    renderer->SetMainTexture(std::move(atlas));
  }
}

void SpriteTexturesController::ChangeSkeletonTexture(Ref<Skeleton> skeleton) {
  ChangeSkeletonMeshRenderer(skeleton);
}

std::vector<Node*> SpriteTexturesController::FindObjectsInScene(bool includeInactive) {
  return World::Nodes(includeInactive ? Inactive::Include : Inactive::Skip);
}

}  // namespace orlo
