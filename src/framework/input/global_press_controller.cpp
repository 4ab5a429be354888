/*
 * Passes the interface camera's press, drag and drop on to the rest of the game, after widening a
 * press that hit nothing to the nearest collider within a radius. On the way it shows a click
 * effect and one lasting trail through an effect camera of its own. One controller is kept at a
 * time, but the events are shared and do not belong to it. GlobalPressBehaviour listens to the
 * press and turns it into begin and end steps for one chosen mouse button.
 */
#include "framework/input/global_press_controller.h"

#include <algorithm>
#include <charconv>

#include "engine/input/input.h"
#include "engine/physics/picking.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/core/camera_manager.h"
#include "framework/input/vesk_ui_camera.h"

namespace orlo {
namespace {

constexpr float kFarthest = 9999999;
constexpr int kRayCount = 36;
constexpr float kEffectCameraDepth = 999;

struct GlobalEvents {
  Event<bool> press;
  Event<Vec2> drag;
  Event<Node*> drop;
};

RunLong<GlobalEvents> events;

// EffectLayer's result is used as a shift into a mask, so it must lie in 0 to 31; the -1 of an
// unknown name becomes layer 0.
int ClampLayer(int layer) { return std::clamp(layer, 0, 31); }

}  // namespace

void GlobalPressController::Describe(TypeBuilder<GlobalPressController>& type) {
  type.Field("m_pressRadius", &GlobalPressController::m_pressRadius)
      .Field("m_clickEffect", &GlobalPressController::m_clickEffect)
      .Field("m_trailEffect", &GlobalPressController::m_trailEffect)
      .Field("m_clickEffectCameraLayerName", &GlobalPressController::m_clickEffectCameraLayerName)
      .Field("m_showDebug", &GlobalPressController::m_showDebug);
}

GlobalPressController* GlobalPressController::Instance() {
  if (!m_instance) m_instance = World::Find<GlobalPressController>();
  return m_instance.get();
}

Event<bool>& GlobalPressController::OnGlobalPress() { return events->press; }
Event<Vec2>& GlobalPressController::OnGlobalDrag() { return events->drag; }
Event<Node*>& GlobalPressController::OnGlobalDrop() { return events->drop; }

int GlobalPressController::LayerNamed(const std::string& name) {
  if (name == "ClickEffectLayer") return kClickEffectLayer;
  // The whole name must be a number from 0 to 31: "7" gives 7, while "7a" and "32" give -1.
  int layer = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), layer);
  return error == std::errc() && end == name.data() + name.size() && layer >= 0 && layer < 32
             ? layer
             : -1;
}

int GlobalPressController::EffectLayer() const {
  return ClampLayer(LayerNamed(m_clickEffectCameraLayerName));
}

Camera& GlobalPressController::ClickEffectCamera() {
  if (_clickEffectCamera) return *_clickEffectCamera;
  // A camera on the node is preferred, then one on a direct child, and only then is one created.
  // Whichever it is gets the settings below and is cached.
  Camera* camera = node().Get<Camera>();
  for (Node* child : node().Children()) {
    if (camera) break;
    camera = child->Get<Camera>();
  }
  if (!camera) {
    Node& holder = Node::Create(m_clickEffectCameraLayerName, &node());
    holder.layer = EffectLayer();
    holder.SetPosition({0, 0, 0});
    camera = &holder.AddComponent<Camera>();
  }
  // Not clearing keeps what was drawn before it on the screen. The mask holds just the effect
  // layer, so layer 5 gives 32.
  camera->clears = false;
  camera->cullingMask = 1 << EffectLayer();
  camera->depth = kEffectCameraDepth;
  camera->orthographicSize = 1;
  camera->nearPlane = -2;
  camera->farPlane = 2;
  _clickEffectCamera = camera;
  return *camera;
}

void GlobalPressController::OnCreate() { RegistedEvents(); }

void GlobalPressController::OnStart() {
  KeepOne();
  // KeepOne may have destroyed this node as a second controller, which must not add a trail.
  if (IsAlive()) ShowTrailEffect();
}

void GlobalPressController::OnDestroy() { UnregisterEvents(); }

void GlobalPressController::OnSceneLoaded() { KeepOne(); }

void GlobalPressController::KeepOne() {
  if (m_instance && m_instance != *this) {
    Destroy(node());
  } else if (!m_instance) {
    m_instance = this;
  }
}

void GlobalPressController::RegistedEvents() {
  UnregisterEvents();
  VeskUICamera::OnGlobalPress().Add(this, &GlobalPressController::HandleOnGlobalPress);
  VeskUICamera::OnGlobalDrag().Add(this, &GlobalPressController::HandleOnGlobalDrag);
  VeskUICamera::OnGlobalDrop().Add(this, &GlobalPressController::HandleOnGlobalDrop);
}

void GlobalPressController::UnregisterEvents() {
  VeskUICamera::OnGlobalPress().Remove(this, &GlobalPressController::HandleOnGlobalPress);
  VeskUICamera::OnGlobalDrag().Remove(this, &GlobalPressController::HandleOnGlobalDrag);
  VeskUICamera::OnGlobalDrop().Remove(this, &GlobalPressController::HandleOnGlobalDrop);
}

Node* GlobalPressController::FindCloseObjectInRange(Vec2 point, float radius) {
  // The field is the switch: at zero or less the search is off, whatever radius is passed.
  if (m_pressRadius <= 0) return nullptr;
  std::optional<ColliderHit> best;
  float bestDistance = kFarthest;
  for (int ray = 0; ray < kRayCount; ++ray) {
    // The rays fan out from the press ten degrees apart, a whole turn for 36, and reach as far as
    // radius. The shortest hit wins, and of equal ones the earlier: hits at 0.4 and then 0.3 pick
    // the second.
    const auto hit = Picking::Cast(point, Direction(10.0f * ray), {.length = radius});
    if (hit && hit->collider && hit->distance < bestDistance) {
      best = hit;
      bestDistance = hit->distance;
    }
  }
  return best ? &best->collider->node() : nullptr;
}

void GlobalPressController::ShowEffect() {
  const VeskUICamera::MouseOrTouch* touch = *VeskUICamera::currentTouch;
  const Vec2 screen = touch ? touch->pos : Input::MousePosition();
  const Vec2 point(ClickEffectCamera().ScreenToWorld({screen, 0}));
  ShowEffect(point, m_pressRadius, EffectLayer());
}

void GlobalPressController::ShowEffect(Vec2 point, float /*radius*/, int layer) {
  // The debug circle that marks a press is drawn only by development tools, which a game lacks.
  Node* effect = nullptr;
  if (m_clickEffect) {
    effect = &Instantiate(*m_clickEffect);
  } else if (m_showDebug) {
    effect = &Node::Create("Click_Effect");
  }
  if (effect) {
    effect->name = "Click_Effect";
    effect->SetParent(&ClickEffectCamera().node());
    effect->SetPosition({point, 0});
    effect->layer = ClampLayer(layer);
  }
  // The new effect replaces the last one, so quick presses do not pile up; with neither a prefab
  // nor the debug flag the old one goes and nothing follows it.
  if (_effectInScene) Destroy(_effectInScene.get());
  _effectInScene = effect;
}

void GlobalPressController::ShowTrailEffect() {
  if (!m_trailEffect || _trailEffectInScene) return;
  const Vec2 point(ClickEffectCamera().ScreenToWorld({Input::MousePosition(), 0}));
  ShowTrailEffect(point, EffectLayer());
}

void GlobalPressController::ShowTrailEffect(Vec2 point, int layer) {
  // The trail is made once and kept, so later presses change nothing here.
  if (!m_trailEffect || _trailEffectInScene) return;
  Node& trail = Instantiate(*m_trailEffect, &ClickEffectCamera().node());
  trail.name = "Trail_Effect";
  trail.layer = ClampLayer(layer);
  trail.SetPosition({point, -1});
  _trailEffectInScene = trail;
}

float GlobalPressController::GetNewRadius(Camera* camera, Vec2 screenPoint) {
  if (!camera) return m_pressRadius;
  Camera& effect = ClickEffectCamera();
  // Carries the press radius from the effect camera's units to this camera's by way of the screen.
  // If the effect camera shows 500 pixels a unit and this one 100, a radius of 0.1 is 50 pixels,
  // and so 0.5 here.
  const Vec2 a(camera->ScreenToWorld({screenPoint, 0}));
  const Vec2 b(effect.ScreenToWorld({screenPoint, 0}));
  const Vec3 d = effect.WorldToScreen({b.x - m_pressRadius, b.y, effect.node().Position().z});
  const Vec2 e(camera->ScreenToWorld({Vec2(d), 0}));
  return glm::distance(e, a);
}

void GlobalPressController::TryUpdateCurrentTouch(Camera* camera) {
  VeskUICamera::MouseOrTouch* touch = *VeskUICamera::currentTouch;
  // Only a touch with nothing pressed is filled in, so a direct hit is never replaced by a near
  // one.
  if (!camera || camera == &ClickEffectCamera() || !touch || touch->pressed) return;
  const Vec2 point(camera->ScreenToWorld({touch->pos, 0}));
  Node* found = FindCloseObjectInRange(point, GetNewRadius(camera, touch->pos));
  touch->current = found;
  touch->pressed = found;
  touch->dragged = found;
}

void GlobalPressController::HandleOnGlobalPress(bool pressed) {
  if (pressed) {
    ShowTrailEffect();
    if (VeskUICamera::MouseOrTouch* touch = *VeskUICamera::currentTouch) {
      ShowEffect();
      // The first camera that finds something wins; the touch's own pressedCam is tried after the
      // list.
      for (Camera* camera : CameraManager::CamerasInScene()) {
        TryUpdateCurrentTouch(camera);
        if (touch->pressed) break;
      }
      if (touch->pressedCam && !touch->pressed) TryUpdateCurrentTouch(touch->pressedCam.get());
    }
  }
  // Raised last, so that listeners read the touch with the found object in place; a release comes
  // straight here.
  events->press.Raise(pressed);
}

void GlobalPressController::HandleOnGlobalDrag(Vec2 delta) { events->drag.Raise(delta); }

void GlobalPressController::HandleOnGlobalDrop(Node* dropped) { events->drop.Raise(dropped); }

void GlobalPressBehaviour::Describe(TypeBuilder<GlobalPressBehaviour>& type) {
  type.Field("m_triggerButton", &GlobalPressBehaviour::m_triggerButton);
}

void GlobalPressBehaviour::OnStart() {
  GlobalPressController::OnGlobalPress().AddOnce(this, &GlobalPressBehaviour::HandleOnGlobalPress);
}

void GlobalPressBehaviour::OnDestroy() {
  // Called whether or not a press is under way, as ApplyPressedFalse also does, so
  // PressedFalseEffect must bear an end with no beginning.
  PressedFalseEffect();
  GlobalPressController::OnGlobalPress().Remove(this, &GlobalPressBehaviour::HandleOnGlobalPress);
}

void GlobalPressBehaviour::HandleOnGlobalPress(bool pressed) {
  static constexpr Key kButtons[] = {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};
  const MouseButtonTrigger button = TriggerButton();
  const VeskUICamera::MouseOrTouch* touch = *VeskUICamera::currentTouch;
  // The trigger's value indexes kButtons, so its left, right and middle values must stay 0, 1 and
  // 2; DontTrigger is tested first and never reaches the array.
  const bool counts = button != MouseButtonTrigger::DontTrigger &&
                      Input::IsHeld(kButtons[static_cast<int>(button)]) && touch &&
                      touch->pressed && IsEnabled() && node().IsActiveSelf() &&
                      node().IsActiveInHierarchy();
  if (counts) {
    _pressed = pressed;
    if (pressed) return ApplyPressedTrue();
  }
  ApplyPressedFalse();
}

void GlobalPressBehaviour::ApplyPressedTrue() {
  const VeskUICamera::MouseOrTouch* touch = *VeskUICamera::currentTouch;
  _objectPressed = touch ? touch->pressed : nullptr;
  if (Node* pressed = _objectPressed.get()) {
    // The offset from the pointer to the object, in world units: an object at (5, 2) pressed at
    // (4.5, 2) gives (0.5, 0). It is set before PressedTrueEffect, which can then read it.
    _deltaClick = Vec2(pressed->Position()) - GetWorldMousePosition(pressed);
  }
  PressedTrueEffect();
}

void GlobalPressBehaviour::ApplyPressedFalse() {
  // The effect ends while the object and the offset still hold the press; they are cleared after
  // it.
  PressedFalseEffect();
  _objectPressed = nullptr;
  _deltaClick = {};
}

Vec2 GlobalPressBehaviour::GetWorldMousePosition(const Node* node) {
  if (!node) return {};
  const Camera* camera = CameraManager::GetCameraThatDrawLayer(node->layer);
  // Zero is also the answer when no camera draws the node's layer, so a caller cannot tell that
  // from a pointer at the origin.
  return camera ? Vec2(camera->ScreenToWorld({Input::MousePosition(), 0})) : Vec2();
}

}  // namespace orlo
