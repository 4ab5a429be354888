/*
 * Moves a colour or an alpha with a timer's cycles and writes it to the owner and to the
 * descendants gathered for it. At a cycle's start the shared template fixes the shade to move
 * from, then each update interpolates and calls WriteShade, which ColorScheduler and
 * AlphaScheduler carry out on their own holders. TrackChildrenComponents fills the descendant
 * lists at the moment m_trackerAlgorithm picks, and writes reach only what was gathered last. A
 * renderer's material is made its own before it is tinted.
 */
#include "framework/scheduling/shade_schedulers.h"

#include <exception>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/surface.h"

namespace orlo {
namespace {

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

template <class Shade>
ShadeScheduler<Shade>::ShadeScheduler(Shade from, Shade to)
    : m_from(from), m_to(to), _initialValue(from) {
  OnCycleStartedExecution.AddOnce(this, &ShadeScheduler::HandleCycleStarted);
}

template <class Shade>
template <class T>
void ShadeScheduler<Shade>::DescribeShared(TypeBuilder<T>& type) {
  type.template Base<TimeScheduler>()
      .Field("m_from", &ShadeScheduler::m_from)
      .Field("m_to", &ShadeScheduler::m_to)
      .Field("m_trackerAlgorithm", &ShadeScheduler::m_trackerAlgorithm)
      .Field("m_propagateToChildrens", &ShadeScheduler::m_propagateToChildrens)
      .Field("m_setInitialValueWhenStart", &ShadeScheduler::m_setInitialValueWhenStart);
}

template <class Shade>
void ShadeScheduler<Shade>::HandleCycleStarted(const CycleEventArgs&) {
  if (m_trackerAlgorithm == ChildrenTranckerAlgorithmEnum::CycleStart) TrackChildrenComponents();
}

template <class Shade>
void ShadeScheduler<Shade>::OnCreate() {
  if (m_trackerAlgorithm == ChildrenTranckerAlgorithmEnum::AtCreation) {
    _isFirstLatePass = true;
    TrackChildrenComponents();
  }
}

template <class Shade>
void ShadeScheduler<Shade>::OnLateUpdate() {
  // The first late update clears the flag whatever the algorithm, so choosing FirstLatePass after
  // that gathers nothing by itself.
  if (std::exchange(_isFirstLatePass, false) &&
      m_trackerAlgorithm == ChildrenTranckerAlgorithmEnum::FirstLatePass) {
    TrackChildrenComponents();
  }
  // Gathers at each late update, not once a cycle, so descendants added midway are tinted too.
  if (m_trackerAlgorithm == ChildrenTranckerAlgorithmEnum::EveryCycle) TrackChildrenComponents();
}

template <class Shade>
void ShadeScheduler<Shade>::OnPingStart() {
  // Starting from the present shade avoids a jump when it is not at From. With From 0, To 1 and a
  // present alpha of 0.4, a time scale of 0.5 gives 0.7; without the flag it gives 0.5.
  const Shade start = m_setInitialValueWhenStart ? ReadShade() : m_from;
  _initialValue = start;
  Show(Lerp(start, m_to, Clamped(GetTimeScale())));
}

template <class Shade>
void ShadeScheduler<Shade>::OnPongStart() {
  // In the pong the kept value is the far end, met at a time scale of 1, and From is met at 0.
  // With From 0 and a present alpha of 0.6, a time scale of 0.5 gives 0.3.
  const Shade end = m_setInitialValueWhenStart ? ReadShade() : m_to;
  _initialValue = end;
  Show(Lerp(m_from, end, Clamped(GetTimeScale())));
}

template <class Shade>
void ShadeScheduler<Shade>::Show(Shade value) {
  try {
    WriteShade(value);
  } catch (const std::exception&) {
    // The timing goes on.
  }
}

template <class Shade>
SpriteRenderer* ShadeScheduler<Shade>::OwnerSprite() {
  Node* owner = Owner();
  // Looked up until one is found, then kept, even if Owner() later gives another node.
  if (!_sprite && owner) _sprite = owner->Get<SpriteRenderer>();
  return _sprite.get();
}

template <class Shade>
UiGraphic* ShadeScheduler<Shade>::OwnerUiGraphics() {
  Node* owner = Owner();
  if (!_uiGraphics && owner) _uiGraphics = owner->Get<UiGraphic>();
  return _uiGraphics.get();
}

template <class Shade>
MaterialPtr ShadeScheduler<Shade>::OwnMaterialOf(Renderer& renderer) {
  if (!renderer.material) return nullptr;
  // Drops renderers that are gone, so that the list does not keep their materials alive.
  std::erase_if(_ownMaterials, [](const auto& own) { return !own.first; });
  for (const auto& [holder, material] : _ownMaterials) {
    // Both must match: a renderer given another material since its copy was made gets a fresh
    // copy, and the other users of that material keep their colour.
    if (holder == renderer && renderer.material == material) return material;
  }
  // Tinting a renderer must not tint the others that share its material.
  renderer.material = std::make_shared<Material>(*renderer.material);
  _ownMaterials.emplace_back(&renderer, renderer.material);
  return renderer.material;
}

template <class Shade>
bool ShadeScheduler<Shade>::IsTintedByMaterial(const Renderer& renderer) {
  return renderer.material && !dynamic_cast<const SpriteRenderer*>(&renderer);
}

template <class Shade>
Material* ShadeScheduler<Shade>::FindOwnerMaterial() {
  Node* owner = Owner();
  if (!_materialRenderer && owner) {
    for (Renderer* renderer : owner->GetAll<Renderer>()) {
      if (!IsTintedByMaterial(*renderer)) continue;
      _materialRenderer = renderer;
      _ownerMaterial = OwnMaterialOf(*renderer);
      break;
    }
  }
  // With no renderer left, the copy still held in _ownerMaterial is not handed out.
  return _materialRenderer ? _ownerMaterial.get() : nullptr;
}

template <class Shade>
std::vector<MaterialPtr> ShadeScheduler<Shade>::MaterialsBelow() {
  std::vector<MaterialPtr> materials;
  // Needs a non-null Owner(), which TrackSpritesAndMaterials tests first.
  for (Renderer* renderer : Owner()->GetAllBelow<Renderer>()) {
    if (!IsTintedByMaterial(*renderer)) continue;
    if (MaterialPtr material = OwnMaterialOf(*renderer)) materials.push_back(std::move(material));
  }
  return materials;
}

template <class Shade>
Node* ShadeScheduler<Shade>::TrackSpritesAndMaterials() {
  if (!m_propagateToChildrens) {
    _spriteChildrens.clear();
    _uiGraphicsChildrens.clear();
    _materialChildrens.clear();
    return nullptr;
  }
  Node* owner = Owner();
  // Without an owner the lists keep what they last held, and the null tells the derived tracker to
  // stop.
  if (!owner) return nullptr;
  const auto sprites = owner->GetAllBelow<SpriteRenderer>();
  _spriteChildrens.assign(sprites.begin(), sprites.end());
  _materialChildrens = MaterialsBelow();
  return owner;
}

// The template's member bodies are in this source file, so another shade type needs its own line
// here for its members to link.
template class ShadeScheduler<Color>;
template class ShadeScheduler<float>;

void ColorScheduler::Describe(TypeBuilder<ColorScheduler>& type) { DescribeShared(type); }

orlo::Color ColorScheduler::Color() {
  if (Material* material = OwnerMaterial()) return material->color;
  if (UiGraphic* graphic = uiGraphics()) return graphic->color;
  return kWhite;
}

void ColorScheduler::SetColor(orlo::Color c) {
  if (SpriteRenderer* sprite = Sprite()) sprite->color = c;
  if (Material* material = OwnerMaterial()) material->color = c;
  if (UiGraphic* graphic = uiGraphics()) graphic->color = c;
  SetColorInChildrens(c);
}

void ColorScheduler::SetColorInChildrens(orlo::Color c) {
  for (const Ref<SpriteRenderer>& sprite : _spriteChildrens) {
    if (sprite) sprite->color = c;
  }
  // No null test is needed: MaterialsBelow leaves null materials out, and the list shares
  // ownership, so an entry can outlive its renderer.
  for (const MaterialPtr& material : _materialChildrens) material->color = c;
  for (const Ref<UiGraphic>& graphic : _uiGraphicsChildrens) {
    if (graphic) graphic->color = c;
  }
}

void ColorScheduler::TrackChildrenComponents() {
  Node* owner = TrackSpritesAndMaterials();
  if (!owner) return;
  const auto graphics = owner->GetAllBelow<UiGraphic>();
  _uiGraphicsChildrens.assign(graphics.begin(), graphics.end());
}

void AlphaScheduler::Describe(TypeBuilder<AlphaScheduler>& type) { DescribeShared(type); }

UiFade* AlphaScheduler::uiFade() {
  Node* owner = Owner();
  if (!_uiFade && owner) _uiFade = owner->Get<UiFade>();
  return _uiFade.get();
}

float AlphaScheduler::Alpha() {
  // Only the first holder found is read, though SetAlpha can write to several; with none the alpha
  // is 0.
  if (SpriteRenderer* sprite = Sprite()) return sprite->color.a;
  if (Material* material = OwnerMaterial()) return material->color.a;
  if (UiFade* fade = uiFade()) return fade->alpha;
  if (UiGraphic* graphic = uiGraphics()) return graphic->color.a;
  return 0;
}

void AlphaScheduler::SetAlpha(float a) {
  if (SpriteRenderer* sprite = Sprite()) sprite->color.a = a;
  if (Material* material = OwnerMaterial()) material->color.a = a;
  // A fade on the owner takes the place of its graphic, whose own alpha is then left as it was.
  if (UiFade* fade = uiFade()) {
    fade->alpha = a;
  } else if (UiGraphic* graphic = uiGraphics()) {
    graphic->color.a = a;
  }
  SetAlphaInChildrens(a);
}

void AlphaScheduler::SetAlphaInChildrens(float a) {
  for (const Ref<SpriteRenderer>& sprite : _spriteChildrens) {
    if (sprite) sprite->color = WithAlpha(sprite->color, a);
  }
  for (const Ref<UiFade>& fade : _uiFadeChildrens) {
    if (fade) fade->alpha = a;
  }
  for (const Ref<UiGraphic>& graphic : _uiGraphicsChildrens) {
    if (graphic) graphic->color = WithAlpha(graphic->color, a);
  }
  for (const MaterialPtr& material : _materialChildrens) material->color.a = a;
}

void AlphaScheduler::TrackChildrenComponents() {
  Node* owner = TrackSpritesAndMaterials();
  // The shared helper does not handle this list, so it is emptied here, before the null return
  // ends the call.
  if (!m_propagateToChildrens) _uiFadeChildrens.clear();
  if (!owner) return;
  // A fade that follows its parents already follows the owner's.
  const std::vector<UiFade*> fades = owner->GetAllBelow<UiFade>(Inactive::Include);
  _uiFadeChildrens.clear();
  for (UiFade* fade : fades) {
    if (fade->ignoreParentFades) _uiFadeChildrens.emplace_back(fade);
  }
  // A graphic under a fade is left to the fade.
  _uiGraphicsChildrens.clear();
  for (UiGraphic* graphic : owner->GetAllBelow<UiGraphic>()) {
    // Tested against every fade found, inactive ones included, and not just those kept in
    // _uiFadeChildrens.
    const bool isFaded = std::ranges::any_of(
        fades, [&](const UiFade* fade) { return graphic->node().IsUnder(fade->node()); });
    if (!isFaded) _uiGraphicsChildrens.emplace_back(graphic);
  }
}

}  // namespace orlo
