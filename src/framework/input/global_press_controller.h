#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace orlo {

/// Presses anywhere on the screen, for those who listen. It passes on the pointer camera's press,
/// drag and drop, gives a press that hit nothing to the nearest collider within `PressRadius`,
/// and shows a click effect at each press and one trail effect, over everything, through a camera
/// of its own. One a scene.
class GlobalPressController : public Component {
 public:
  static void Describe(TypeBuilder<GlobalPressController>& type);

  /// The stored one, else the first in the scene; never made here.
  static GlobalPressController* Instance();
  static void SetInstance(GlobalPressController* controller) { m_instance = controller; }

  /// True at every press; false at every release, and at the start of every press.
  static Event<bool>& OnGlobalPress();
  static Event<Vec2>& OnGlobalDrag();
  /// The dropped node; null when nothing was pressed.
  static Event<Node*>& OnGlobalDrop();

  /// The layer that a name stands for: the effects' own layer, or a layer given by its number.
  /// -1 for any other name.
  static int LayerNamed(const std::string& name);
  static constexpr int kClickEffectLayer = 31;

  float PressRadius() const { return m_pressRadius; }
  void SetPressRadius(float radius) { m_pressRadius = radius; }
  const Template<Node>& ClickEffect() const { return m_clickEffect; }
  void SetClickEffect(Template<Node> effect) { m_clickEffect = std::move(effect); }
  const Template<Node>& TrailEffect() const { return m_trailEffect; }
  void SetTrailEffect(Template<Node> effect) { m_trailEffect = std::move(effect); }
  const std::string& ClickEffectCameraLayerName() const { return m_clickEffectCameraLayerName; }
  void SetClickEffectCameraLayerName(std::string name) {
    m_clickEffectCameraLayerName = std::move(name);
  }
  bool ShowDebug() const { return m_showDebug; }
  void SetShowDebug(bool show) { m_showDebug = show; }
  /// Resolved and set up on first use.
  Camera& ClickEffectCamera();
  Node* EffectInScene() const { return _effectInScene.get(); }
  Node* TrailEffectInScene() const { return _trailEffectInScene.get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnSceneLoaded() override;

  virtual void RegistedEvents();
  virtual void UnregisterEvents();
  /// The node of the nearest collider met by 36 rays from a world point, the smaller angle first
  /// among equals; null when there is none or the assistance is off.
  virtual Node* FindCloseObjectInRange(Vec2 point, float radius);
  void ShowEffect();
  virtual void ShowEffect(Vec2 point, float radius, int layer);
  void ShowTrailEffect();
  virtual void ShowTrailEffect(Vec2 point, int layer);
  /// `PressRadius`, from the effect camera's world into that of another camera.
  virtual float GetNewRadius(Camera* camera, Vec2 screenPoint);
  /// Gives the pointer being pressed to a collider near it, through one camera.
  virtual void TryUpdateCurrentTouch(Camera* camera);
  virtual void HandleOnGlobalPress(bool pressed);
  virtual void HandleOnGlobalDrag(Vec2 delta);
  virtual void HandleOnGlobalDrop(Node* dropped);

 private:
  int EffectLayer() const;
  /// The rule after a scene load: one controller lives on.
  void KeepOne();

  static inline Ref<GlobalPressController> m_instance;

  float m_pressRadius = 0.06f;
  Template<Node> m_clickEffect;
  Template<Node> m_trailEffect;
  std::string m_clickEffectCameraLayerName = "ClickEffectLayer";
  bool m_showDebug = false;
  Ref<Camera> _clickEffectCamera;
  Ref<Node> _effectInScene;
  Ref<Node> _trailEffectInScene;
};

/// The mouse button whose global presses a `GlobalPressBehaviour` takes.
enum class MouseButtonTrigger { ButtonLeft, ButtonRight, ButtonMiddle, DontTrigger };

/// The base of components that follow a global press of a pressed node while a mouse button is
/// held: it keeps the node and its offset from the pointer, and calls two hooks.
class GlobalPressBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<GlobalPressBehaviour>& type);

  virtual MouseButtonTrigger TriggerButton() const { return m_triggerButton; }
  virtual void SetTriggerButton(MouseButtonTrigger button) { m_triggerButton = button; }
  bool Pressed() const { return _pressed; }
  Node* ObjectPressed() const { return _objectPressed.get(); }
  Vec2 DeltaClick() const { return _deltaClick; }

  void OnStart() override;
  void OnDestroy() override;

  void HandleOnGlobalPress(bool pressed);
  void ApplyPressedTrue();
  void ApplyPressedFalse();
  /// The pointer in the world of the first camera that draws the node; zero without one.
  static Vec2 GetWorldMousePosition(const Node* node);

 protected:
  GlobalPressBehaviour() = default;

  virtual void PressedTrueEffect() {}
  virtual void PressedFalseEffect() {}

 private:
  MouseButtonTrigger m_triggerButton = MouseButtonTrigger::ButtonRight;
  bool _pressed = false;
  Ref<Node> _objectPressed;
  Vec2 _deltaClick;
};

}  // namespace orlo
