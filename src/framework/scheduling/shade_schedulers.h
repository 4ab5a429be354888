#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "framework/scheduling/time_scheduler.h"

namespace orlo {

class Renderer;
class SpriteRenderer;
class UiFade;
class UiGraphic;

/// When a shade timer gathers the holders of its owner's descendants.
enum class ChildrenTranckerAlgorithmEnum { AtCreation, CycleStart, FirstLatePass, EveryCycle };

/// A timer that takes its `Owner`'s colour, or alpha, from `From` to `To` in the ping and back in
/// the pong, on every holder the owner has and, when asked, on those of its active descendants.
template <class Shade>
class ShadeScheduler : public TimeScheduler {
 public:
  Shade From() const { return m_from; }
  void SetFrom(Shade value) { m_from = value; }
  Shade To() const { return m_to; }
  void SetTo(Shade value) { m_to = value; }
  ChildrenTranckerAlgorithmEnum TrackerAlgorithm() const { return m_trackerAlgorithm; }
  void SetTrackerAlgorithm(ChildrenTranckerAlgorithmEnum value) { m_trackerAlgorithm = value; }
  bool PropagateToChildrens() const { return m_propagateToChildrens; }
  /// Gathers the descendants, or lets them go, at once.
  void SetPropagateToChildrens(bool value) {
    m_propagateToChildrens = value;
    TrackChildrenComponents();
  }
  bool SetInitialValueWhenStart() const { return m_setInitialValueWhenStart; }
  void SetSetInitialValueWhenStart(bool value) { m_setInitialValueWhenStart = value; }

  virtual void TrackChildrenComponents() = 0;

  /// A renderer draws its own colour times its material's. A sprite is tinted by its own colour,
  /// so its material is left alone: written as well, the two would multiply.
  static bool IsTintedByMaterial(const Renderer& renderer);

  void OnCreate() override;
  void OnLateUpdate() override;

 protected:
  ShadeScheduler(Shade from, Shade to);

  template <class T>
  static void DescribeShared(TypeBuilder<T>& type);

  virtual Shade ReadShade() = 0;
  virtual void WriteShade(Shade value) = 0;

  void OnPingStart() override;
  void OnPongStart() override;
  void OnPingUpdate() override { Show(Lerp(_initialValue, m_to, Clamped(GetTimeScale()))); }
  void OnPongUpdate() override { Show(Lerp(m_from, _initialValue, Clamped(GetTimeScale()))); }

  /// The owner's renderer's own material, copied from the shared one on first use.
  Material* FindOwnerMaterial();

  Shade m_from;
  Shade m_to;
  ChildrenTranckerAlgorithmEnum m_trackerAlgorithm = ChildrenTranckerAlgorithmEnum::FirstLatePass;
  bool m_propagateToChildrens = false;
  bool m_setInitialValueWhenStart = false;
  Ref<SpriteRenderer> _sprite;
  Ref<UiGraphic> _uiGraphics;
  Ref<Renderer> _materialRenderer;
  MaterialPtr _ownerMaterial;
  std::vector<Ref<UiGraphic>> _uiGraphicsChildrens;
  std::vector<Ref<SpriteRenderer>> _spriteChildrens;
  std::vector<MaterialPtr> _materialChildrens;
  bool _isFirstLatePass = true;
  Shade _initialValue;

 private:
  static float Clamped(float t) { return std::clamp(t, 0.0f, 1.0f); }
  /// A failure to write is no reason to stop the timer.
  void Show(Shade value);
  void HandleCycleStarted(const CycleEventArgs&);
  /// The renderers whose material this timer has made their own, with that material.
  std::vector<std::pair<Ref<Renderer>, MaterialPtr>> _ownMaterials;

 protected:
  SpriteRenderer* OwnerSprite();
  UiGraphic* OwnerUiGraphics();
  /// The materials of the renderers on the owner and its active descendants that are tinted by
  /// their material, each made its renderer's own.
  std::vector<MaterialPtr> MaterialsBelow();
  /// What both kinds track below the owner: its sprites and materials. Null, with every list let
  /// go, when the timer does not reach its descendants; null too when it has no owner.
  Node* TrackSpritesAndMaterials();
  MaterialPtr OwnMaterialOf(Renderer& renderer);
};

/// Tints its `Owner`: sprite, material and interface graphic colours.
class ColorScheduler : public ShadeScheduler<orlo::Color> {
 public:
  static void Describe(TypeBuilder<ColorScheduler>& type);

  ColorScheduler() : ShadeScheduler(kWhite, orlo::Color(0, 1, 0, 1)) {}

  /// The material's colour, else the interface graphic's, else white.
  orlo::Color Color();
  void SetColor(orlo::Color c);
  void SetColorInChildrens(orlo::Color c);
  void TrackChildrenComponents() override;

  SpriteRenderer* Sprite() { return OwnerSprite(); }
  UiGraphic* uiGraphics() { return OwnerUiGraphics(); }
  Material* OwnerMaterial() { return FindOwnerMaterial(); }

 protected:
  orlo::Color ReadShade() override { return Color(); }
  void WriteShade(orlo::Color value) override { SetColor(value); }
};

/// Fades its `Owner`: the alphas of its sprite, material, interface fade or graphic.
class AlphaScheduler : public ShadeScheduler<float> {
 public:
  static void Describe(TypeBuilder<AlphaScheduler>& type);

  AlphaScheduler() : ShadeScheduler(0, 1) {}

  float Alpha();
  void SetAlpha(float a);
  void SetAlphaInChildrens(float a);
  void TrackChildrenComponents() override;

  SpriteRenderer* Sprite() { return OwnerSprite(); }
  UiFade* uiFade();
  UiGraphic* uiGraphics() { return OwnerUiGraphics(); }
  Material* OwnerMaterial() { return FindOwnerMaterial(); }

 protected:
  float ReadShade() override { return Alpha(); }
  void WriteShade(float value) override { SetAlpha(value); }

 private:
  Ref<UiFade> _uiFade;
  std::vector<Ref<UiFade>> _uiFadeChildrens;
};

}  // namespace orlo
