#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "engine/base/value.h"
#include "engine/input/input.h"
#include "engine/physics/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/surface.h"

namespace orlo {

class Renderer;

/// The framework's pointer path. It sits beside a camera; each tick the first running one of the
/// list, the highest camera first, reads the mouse, the fingers and the keys, finds what lies under
/// each pointer and tells it by message: "OnPress" (bool), "OnClick", "OnDoubleClick", "OnHover"
/// (bool), "OnSelect" (bool), "OnDrag" (movement in pixels), "OnDrop" (the dragged node), "OnKey"
/// (a `Key`), "OnInput" (typed text), "OnScroll" (notches) and "OnTooltip" (bool). A receiver
/// describes a method of that name. The mouse and the fingers are apart: the mouse's presses
/// drag and stop clicking at its own, shorter distances.
class VeskUICamera : public Component {
 public:
  static void Describe(TypeBuilder<VeskUICamera>& type);

  enum class ClickNotification { None, Always, BasedOnDelta };
  enum ColliderTypeEnum { Raycast2D = 1, Raycast3D = 2 };
  enum DrawTypeEnum { WidgetType = 1, MeshRendererType = 2, SpriteRendererType = 4 };

  /// One pointer: a mouse button, a finger, or the submit keys.
  struct MouseOrTouch {
    Vec2 pos;
    Vec2 delta;
    Vec2 totalDelta;
    Ref<Camera> pressedCam;
    Ref<Node> current;
    Ref<Node> pressed;
    Ref<Node> dragged;
    /// Real time of the last click; a pointer that has not clicked yet has none.
    double clickTime = -std::numeric_limits<double>::infinity();
    ClickNotification clickNotification = ClickNotification::Always;
    bool touchBegan = true;
    bool pressStarted = false;
    bool dragStarted = false;
  };

  /// How many pointers hover a node.
  struct Highlighted {
    Ref<Node> go;
    int counter = 0;
  };

  // Settings.

  /// Read by nothing.
  bool debug = false;
  bool useMouse = true;
  bool useTouch = true;
  /// When false only the first finger counts, always as pointer 1.
  bool allowMultiTouch = true;
  bool useKeyboard = true;
  bool useController = true;
  /// When false a press moves on to whatever the pointer comes over.
  bool stickyPress = true;
  /// The layers that can receive events; all of them stand for the camera's culling mask.
  int eventReceiverMask = ~0;
  /// Collects every hit and takes the one drawn in front, instead of the nearest.
  bool clipRaycasts = true;
  float tooltipDelay = 1;
  bool stickyTooltip = true;
  float mouseDragThreshold = 4;
  float mouseClickThreshold = 10;
  float touchDragThreshold = 40;
  float touchClickThreshold = 40;
  /// The length of the ray; 0 or less takes the camera's depth of field.
  float rangeDistance = -1;
  std::string scrollAxisName = "Mouse ScrollWheel";
  std::string verticalAxisName = "Vertical";
  std::string horizontalAxisName = "Horizontal";
  /// The engine has no controller, so the second keys are off unless a scene sets them.
  Key submitKey0 = Key::Return;
  Key submitKey1 = Key::None;
  Key cancelKey0 = Key::Escape;
  Key cancelKey1 = Key::None;

  // Shared state. The events are raised inside the press processing, and their listeners may
  // change `currentTouch`.

  static Event<bool>& OnGlobalPress();
  static Event<Vec2>& OnGlobalDrag();
  static Event<Node*>& OnGlobalDrop();
  /// Called each tick after the pointers.
  static inline RunLong<Callback<void()>> onCustomInput;
  static inline RunLong<bool> showTooltips{true};
  static inline RunLong<Vec2> lastTouchPosition;
  static inline RunLong<VolumeHit> lastHit;
  static inline RunLong<ColliderHit> lastHit2D;
  static inline RunLong<UiHit> lastHitUI;
  static inline Ref<VeskUICamera> current;
  static inline Ref<Camera> currentCamera;
  static inline RunLong<int> currentTouchID{-1};
  static inline RunLong<MouseOrTouch*> currentTouch{nullptr};
  /// Gets a copy of every message. Nothing sets it.
  static inline Ref<Node> genericEventHandler;
  /// Reported as hovered when nothing is hit. Nothing sets it.
  static inline Ref<Node> fallThrough;
  static inline RunLong<bool> isDragging{false};
  static inline Ref<Node> hoveredObject;

  static void CallGlobalPress(bool pressed);
  static void CallGlobalDrag(Vec2 delta);
  static void CallGlobalDrop(Node* dropped);

  /// The selection; setting it tells the old and the new.
  static Node* selectedObject();
  static void SetSelectedObject(Node* node);
  /// Stores the selection and tells no one.
  static Node* Sel() { return selectedObject(); }
  static void SetSel(Node* node);

  static void Highlight(Node* node, bool highlighted);
  static bool IsHighlighted(const Node* node);

  /// A message to a node's components and to the `genericEventHandler`. A guarded one calls each
  /// component that has the method and goes on past failures.
  static void Notify(Node* node, std::string_view message, const Value& argument, bool guarded);
  static void SafeNotify(Node* node, std::string_view message, const Value& argument);
  static std::vector<Component*> ComponentsToNotify(Node* node);

  static MouseOrTouch& GetTouch(int id);
  static void RemoveTouch(int id);

  static int GetDirection(Key up, Key down);
  static int GetDirection(Key up0, Key up1, Key down0, Key down1);
  static int GetDirection(const std::string& axis);

  static std::array<MouseOrTouch, 3>& Mouse();
  static Node* Hover();
  static void SetHover(Node* node);
  static MouseOrTouch& Controller();
  static double NextEvent();
  static void SetNextEvent(double realTime);
  static std::map<int, MouseOrTouch>& Touches();

  Node* Tooltip() const { return mTooltip.get(); }
  void SetTooltip(Node* node) { mTooltip = node; }
  Camera* Cam() { return cachedCamera(); }
  void SetCam(Camera* camera) { mCam = camera; }
  int LayMask() const { return mLayerMask; }
  void SetLayMask(int mask) { mLayerMask = mask; }
  double TooltipTime() const { return mTooltipTime; }
  void SetTooltipTime(double realTime) { mTooltipTime = realTime; }
  bool IsEditor() const { return mIsEditor; }
  void SetIsEditor(bool isEditor) { mIsEditor = isEditor; }
  int CollisionType() const { return m_collisionType; }
  void SetCollisionType(int types) { m_collisionType = types; }

  // The camera list and the hit test.

  static std::vector<Ref<VeskUICamera>>& UICamList();
  static void SetUICamList(std::vector<Ref<VeskUICamera>> list);
  static int CompareFunc(const VeskUICamera* a, const VeskUICamera* b);
  static void AddInCorrectDepthPos(VeskUICamera& camera);
  /// The first listed one that is running.
  static VeskUICamera* eventHandler();
  bool handlesEvents() const { return eventHandler() == this; }
  static Camera* mainCamera();
  Camera* cachedCamera();
  static VeskUICamera* FindCameraForLayer(int layer);
  static bool GetActive(const Node* node) { return node && node->IsActiveInHierarchy(); }
  bool CameraCanInteractWithObject(const Node* node) const;

  void UpdateHoveredObject() { UpdateHoveredObject(Input::MousePosition()); }
  virtual void UpdateHoveredObject(Vec2 position);

  static bool Raycast(Vec2 position, UiHit& hit);
  static bool Raycast(Vec2 position, ColliderHit& hit);
  static bool Raycast(Vec2 position, VolumeHit& hit);
  /// The camera and the limits of a cast of that kind by `pointer` through a screen point, unless
  /// the pointer does not cast so, is not running, or its camera does not show the point.
  static std::optional<std::pair<Camera*, CastLimits>> PrepareCast(VeskUICamera* pointer,
                                                                   Vec2 position,
                                                                   ColliderTypeEnum kind);
  static bool RaycastToCamera(VeskUICamera* camera, Vec2 position, ColliderHit& hit);
  static bool RaycastToCamera(VeskUICamera* camera, Vec2 position, VolumeHit& hit);
  static bool RaycastToCamera(VeskUICamera* camera, Vec2 position, UiHit& hit);
  /// The first hit that a receiver takes, moved to that receiver; else the front one.
  static bool PickReceiver(const std::vector<UiHit>& results, UiHit& hit);
  static void FilterResultByLayer(int mask, std::vector<UiHit>& results);
  /// Moves a hit to the nearest node at or above it that has a running `T`.
  template <class T>
  static bool UpdateRayCastWithType(UiHit& hit);
  /// The draw type and the sorting order that decide where a node is drawn.
  static int GetDrawOrderHighestDepth(const Node* root, int& order);
  static Renderer* GetRendererWithHighestDepthInTransform(const Node* root);
  /// Negative when `a` is drawn in front of `b`. It is not an order: it can run in a circle, so
  /// the hit test takes the best in one pass instead of sorting.
  static int CompareHits(const Node* a, float nearnessA, const Node* b, float nearnessB);
  /// A hit of one cast: the node, and how near along the ray.
  struct HitCandidate {
    const Node* node;
    float nearness;
  };
  /// The place of the hit that comes first by `CompareHits` in one pass, from the first hit on:
  /// each that beats the best so far takes its place. 0 for none.
  static std::size_t FrontHit(std::span<const HitCandidate> hits);
  static bool IsVisible(const ColliderHit&) { return true; }
  static bool IsVisible(const VolumeHit&) { return true; }
  static int touchCount();
  static int dragCount();
  static std::string GetHierarchy(const Node* node);
  template <class T>
  static T* FindInParents(const Node* node) {
    return node ? node->GetAbove<T>() : nullptr;
  }

  // Processing.

  void ProcessMouse();
  void ProcessTouches();
  void ProcessOthers();
  void ProcessTouch(bool pressed, bool unpressed);
  void ShowTooltip(bool show);

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnQuit() override;
  void OnFixedStep() override;
  void OnUpdate() override;

 private:
  Ref<Node> mTooltip;
  Ref<Camera> mCam;
  int mLayerMask = 0;
  double mTooltipTime = 0;
  bool mIsEditor = false;
  int m_collisionType = Raycast2D | Raycast3D;
};

template <class T>
bool VeskUICamera::UpdateRayCastWithType(UiHit& hit) {
  if (!hit.node) return false;
  for (Node* node = hit.node.get(); node; node = node->Parent()) {
    if (node != hit.node.get() && !node->IsActiveInHierarchy()) continue;
    for (T* candidate : node->template GetAll<T>()) {
      if (candidate->IsEnabled()) {
        hit.node = node;
        return true;
      }
    }
  }
  return false;
}

}  // namespace orlo
