/*
 * Finds the node under the mouse, a finger or the controller and turns raw input into messages
 * such as OnHover, OnPress, OnDrag, OnClick and OnKey. OnUpdate runs the mouse, then touches, then
 * keys and controller, and they all end in ProcessTouch, which works on the record that
 * currentTouch points to. That record must have its position, delta and current node filled in
 * before the call. Hit tests ask the UI first and then go through the camera list, which is kept
 * with the greatest depth first. All cameras share one PointerState holding the selection, hover,
 * highlights and press records.
 */
#include "framework/input/vesk_ui_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/platform/device.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/events.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

constexpr double kDoubleClickSeconds = 0.35;
constexpr double kAxisRepeatSeconds = 0.25;
constexpr float kAxisThreshold = 0.75f;
// Below this clock scale ProcessMouse makes its own hit test on each update instead of relying on
// the one that OnFixedStep stored.
constexpr float kHoverEveryTickBelowScale = 0.9f;
// The order matches the button index used in PointerState::mouse: 0 is left, 1 is right, 2 is
// middle.
constexpr Key kMouseButtons[] = {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};

// Shared by all the cameras, since the static accessors below read and write the same fields
// whichever camera is processing.
struct PointerState {
  Event<bool> onGlobalPress;
  Event<Vec2> onGlobalDrag;
  Event<Node*> onGlobalDrop;
  // Holds one entry per node, with a counter, so a node that is both hovered and selected stays
  // highlighted until both have let go.
  std::vector<VeskUICamera::Highlighted> highlighted;
  Ref<Node> selection;
  std::array<VeskUICamera::MouseOrTouch, 3> mouse;
  Ref<Node> hover;
  VeskUICamera::MouseOrTouch controller;
  // The real time up to which GetDirection ignores the axes. The vertical and horizontal axes
  // share it.
  double nextEvent = 0;
  // Must stay a container whose elements do not move: currentTouch and ProcessTouches hold the
  // address of a record while listeners may add or remove others.
  std::map<int, VeskUICamera::MouseOrTouch> touches;
  // Set by RemoveTouch when it is asked to remove the record in use, and acted on by
  // ProcessTouches afterwards.
  bool isCurrentTouchRemoved = false;
  std::vector<Ref<VeskUICamera>> cameras;
};

RunLong<PointerState> state;

/// A cast through the point by each pointer camera in turn, until one finds something.
template <class Hit>
bool CastThroughAny(Vec2 position, Hit& hit) {
  // Goes over a copy, so a change to the shared list during the casts cannot invalidate the loop.
  for (const Ref<VeskUICamera>& camera : std::vector(state->cameras)) {
    if (camera && VeskUICamera::RaycastToCamera(camera.get(), position, hit)) return true;
  }
  // On a miss the caller gets an empty hit, not the leftovers of the last attempt.
  hit = {};
  return false;
}

double Now() { return Clock::Unscaled(); }

// Key::None marks an unassigned key and never counts as pressed, so an unset submit or cancel key
// does nothing.
bool WentDown(Key key) { return key != Key::None && Input::WentDown(key); }
bool WentUp(Key key) { return key != Key::None && Input::WentUp(key); }

// The left button is the mouse's touch, which a finger's never stands in for; the others are keys.

bool IsButtonHeld(int button) {
  if (button > 0) return Input::IsHeld(kMouseButtons[button]);
  const Touch* mouse = Input::MouseTouch();
  // With no mouse touch the left button counts as up. A touch that is over has already been let
  // go, so held and released are never true together for it.
  return mouse && !mouse->IsOver();
}

bool DidButtonGoDown(int button) {
  if (button > 0) return Input::WentDown(kMouseButtons[button]);
  const Touch* mouse = Input::MouseTouch();
  return mouse && mouse->phase == TouchPhase::Began;
}

/// A cancelled press ends as a release does.
bool DidButtonGoUp(int button) {
  if (button > 0) return Input::WentUp(kMouseButtons[button]);
  const Touch* mouse = Input::MouseTouch();
  return mouse && mouse->IsOver();
}

/// The named input axes, from the keys that the platform has.
float ReadAxis(const std::string& name) {
  const auto keys = [](Key plus0, Key plus1, Key minus0, Key minus1) {
    const bool plus = Input::IsHeld(plus0) || Input::IsHeld(plus1);
    const bool minus = Input::IsHeld(minus0) || Input::IsHeld(minus1);
    // Opposite keys cancel out: W and S together give 1 - 1 = 0. Two keys for the same direction
    // still give 1, not 2.
    return static_cast<float>(plus) - static_cast<float>(minus);
  };
  if (name == "Mouse ScrollWheel") return Input::Scroll();
  if (name == "Vertical") return keys(Key::Up, Key::W, Key::Down, Key::S);
  if (name == "Horizontal") return keys(Key::Right, Key::D, Key::Left, Key::A);
  // An unknown axis name reads as centred, so a misspelt name in the fields gives silence and no
  // error.
  return 0;
}

// Tells a mouse record by its address within the array, which ProcessTouch uses to choose
// thresholds and the click rule.
bool IsMouseRecord(const VeskUICamera::MouseOrTouch* record) {
  const auto& mouse = state->mouse;
  return record >= mouse.data() && record < mouse.data() + mouse.size();
}

/// The viewport point of a screen point, when the camera shows it.
bool InViewport(const Camera& camera, Vec2 position) {
  const Rect pixels = camera.PixelRect();
  // Scales to 0..1 across the camera's rectangle: x 500 in one that starts at 100 and is 800 wide
  // gives 0.5. An empty rectangle divides to NaN or infinity, which fails the test below.
  const Vec2 point = (position - pixels.Min()) / pixels.Size();
  return !std::isnan(point.x) && !std::isnan(point.y) && point.x >= 0 && point.x <= 1 &&
         point.y >= 0 && point.y <= 1;
}

float RayLength(const VeskUICamera& pointer, const Camera& camera) {
  // A rangeDistance of zero or less means no limit of its own, so the ray spans the camera's near
  // to far plane.
  return pointer.rangeDistance > 0 ? pointer.rangeDistance : camera.farPlane - camera.nearPlane;
}

/// The hit that is drawn in front of all the others it was compared with.
template <class Hit, class NodeOf, class Nearness>
const Hit& BestHit(const std::vector<Hit>& hits, NodeOf nodeOf, Nearness nearness) {
  std::vector<VeskUICamera::HitCandidate> candidates;
  candidates.reserve(hits.size());
  for (const Hit& hit : hits) candidates.push_back({nodeOf(hit), nearness(hit)});
  return hits[VeskUICamera::FrontHit(candidates)];
}

}  // namespace

void VeskUICamera::Describe(TypeBuilder<VeskUICamera>& type) {
  // Each name is tied to its member by hand, so renaming a member leaves the string as it was.
  type.Field("debug", &VeskUICamera::debug)
      .Field("useMouse", &VeskUICamera::useMouse)
      .Field("useTouch", &VeskUICamera::useTouch)
      .Field("allowMultiTouch", &VeskUICamera::allowMultiTouch)
      .Field("useKeyboard", &VeskUICamera::useKeyboard)
      .Field("useController", &VeskUICamera::useController)
      .Field("stickyPress", &VeskUICamera::stickyPress)
      .Field("eventReceiverMask", &VeskUICamera::eventReceiverMask)
      .Field("clipRaycasts", &VeskUICamera::clipRaycasts)
      .Field("tooltipDelay", &VeskUICamera::tooltipDelay)
      .Field("stickyTooltip", &VeskUICamera::stickyTooltip)
      .Field("mouseDragThreshold", &VeskUICamera::mouseDragThreshold)
      .Field("mouseClickThreshold", &VeskUICamera::mouseClickThreshold)
      .Field("touchDragThreshold", &VeskUICamera::touchDragThreshold)
      .Field("touchClickThreshold", &VeskUICamera::touchClickThreshold)
      .Field("rangeDistance", &VeskUICamera::rangeDistance)
      .Field("scrollAxisName", &VeskUICamera::scrollAxisName)
      .Field("verticalAxisName", &VeskUICamera::verticalAxisName)
      .Field("horizontalAxisName", &VeskUICamera::horizontalAxisName)
      .Field("submitKey0", &VeskUICamera::submitKey0)
      .Field("submitKey1", &VeskUICamera::submitKey1)
      .Field("cancelKey0", &VeskUICamera::cancelKey0)
      .Field("cancelKey1", &VeskUICamera::cancelKey1)
      .Field("m_collisionType", &VeskUICamera::m_collisionType);
}

// Shared state.

Event<bool>& VeskUICamera::OnGlobalPress() { return state->onGlobalPress; }
Event<Vec2>& VeskUICamera::OnGlobalDrag() { return state->onGlobalDrag; }
Event<Node*>& VeskUICamera::OnGlobalDrop() { return state->onGlobalDrop; }

void VeskUICamera::CallGlobalPress(bool pressed) { state->onGlobalPress.Raise(pressed); }
void VeskUICamera::CallGlobalDrag(Vec2 delta) { state->onGlobalDrag.Raise(delta); }
void VeskUICamera::CallGlobalDrop(Node* dropped) { state->onGlobalDrop.Raise(dropped); }

Node* VeskUICamera::selectedObject() { return state->selection.get(); }

// Changes the selection without any message or highlight. ProcessTouch uses it and sends OnSelect
// itself.
void VeskUICamera::SetSel(Node* node) { state->selection = node; }

// The old node is told first, while it is still the selection, then the selection changes, then
// the new node is told. A node whose layer no camera shows gets no message, yet the selection
// still changes.
void VeskUICamera::SetSelectedObject(Node* node) {
  if (state->selection == node) return;
  if (Node* old = state->selection.get()) {
    if (VeskUICamera* camera = FindCameraForLayer(old->layer)) {
      current = camera;
      currentCamera = camera->cachedCamera();
      SafeNotify(old, "OnSelect", false);
      // The counterpart of the Highlight call for the new node below. Both depend on the same two
      // flags of the node's camera, so the counter stays balanced only while those flags do not
      // change between the calls.
      if (camera->useController || camera->useKeyboard) Highlight(old, false);
      current = nullptr;
    }
  }
  state->selection = node;
  if (node) {
    if (VeskUICamera* camera = FindCameraForLayer(node->layer)) {
      current = camera;
      currentCamera = camera->cachedCamera();
      if (camera->useController || camera->useKeyboard) Highlight(node, true);
      SafeNotify(node, "OnSelect", true);
      current = nullptr;
    }
  }
}

// Counts requests per node, so OnHover goes out only on the first and last one. Hover and
// selection together bring the counter to 2; losing the hover makes it 1 and sends nothing; losing
// the selection makes it 0 and sends OnHover false.
void VeskUICamera::Highlight(Node* node, bool highlighted) {
  if (!node) return;
  auto& entries = state->highlighted;
  // Runs backwards so that erasing an entry leaves the indices still to be visited unchanged.
  // Entries whose node is gone are dropped on the way, up to the match.
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (!entries[i].go) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (entries[i].go != node) continue;
    if (highlighted) {
      ++entries[i].counter;
    } else if (--entries[i].counter <= 0) {
      // Erased before the message goes out, so a handler that asks IsHighlighted already gets
      // false and may call Highlight itself.
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      Notify(node, "OnHover", false, false);
    }
    return;
  }
  // Taking away a highlight that was never given is ignored, so the counter cannot start below
  // zero.
  if (!highlighted) return;
  entries.push_back({.go = node, .counter = 1});
  Notify(node, "OnHover", true, false);
}

bool VeskUICamera::IsHighlighted(const Node* node) {
  if (!node) return false;
  return std::ranges::any_of(state->highlighted,
                             [node](const Highlighted& entry) { return entry.go == node; });
}

// Sends to the node and then to genericEventHandler, unless that is the same node, which would get
// the message twice. A guarded call goes component by component through SafeNotify instead.
void VeskUICamera::Notify(Node* node, std::string_view message, const Value& argument,
                          bool guarded) {
  if (!node) return;
  if (guarded) return SafeNotify(node, message, argument);
  // An empty value means a message without arguments: OnClick is sent with {} and so carries none,
  // while OnPress carries one.
  const std::span<const Value> arguments(&argument, argument.IsEmpty() ? 0 : 1);
  const Ref<Node> target(node);
  target->Send(message, arguments);
  if (Node* generic = genericEventHandler.get(); generic && generic != target.get()) {
    generic->Send(message, arguments);
  }
}

void VeskUICamera::SafeNotify(Node* node, std::string_view message, const Value& argument) {
  if (!node) return;
  const std::span<const Value> arguments(&argument, argument.IsEmpty() ? 0 : 1);
  for (Component* each : ComponentsToNotify(node)) {
    const Ref<Component> component(each);
    if (component) VeskUtils::CallFunction(component.get(), message, arguments);
  }
}

std::vector<Component*> VeskUICamera::ComponentsToNotify(Node* node) {
  std::vector<Component*> components;
  if (!node) return components;
  components = node->GetAll<Component>();
  if (Node* generic = genericEventHandler.get(); generic && generic != node) {
    for (Component* each : generic->GetAll<Component>()) {
      // Skips components already in the list, so none is called twice for one message.
      if (std::ranges::find(components, each) == components.end()) components.push_back(each);
    }
  }
  return components;
}

// Creates the record when the id is new, so a call made only to look also adds an entry.
VeskUICamera::MouseOrTouch& VeskUICamera::GetTouch(int id) { return state->touches[id]; }

void VeskUICamera::RemoveTouch(int id) {
  const auto found = state->touches.find(id);
  if (found == state->touches.end()) return;
  // The record being processed goes when its processing ends.
  if (*currentTouch == &found->second) {
    state->isCurrentTouchRemoved = true;
    return;
  }
  state->touches.erase(found);
}

// When both keys go down in the same update, up wins and the result is 1.
int VeskUICamera::GetDirection(Key up, Key down) {
  if (WentDown(up)) return 1;
  if (WentDown(down)) return -1;
  return 0;
}

int VeskUICamera::GetDirection(Key up0, Key up1, Key down0, Key down1) {
  if (WentDown(up0) || WentDown(up1)) return 1;
  if (WentDown(down0) || WentDown(down1)) return -1;
  return 0;
}

// Turns a held axis into repeated steps. A value of 0.8 at time 10.0 gives 1 and sets nextEvent to
// 10.25, so calls up to and including 10.25 give 0 and a later one can step again. A value of
// exactly 0.75 is still centred.
int VeskUICamera::GetDirection(const std::string& axis) {
  const double now = Now();
  if (now <= state->nextEvent) return 0;
  const float value = ReadAxis(axis);
  if (value > kAxisThreshold || value < -kAxisThreshold) {
    state->nextEvent = now + kAxisRepeatSeconds;
    return value > 0 ? 1 : -1;
  }
  return 0;
}

std::array<VeskUICamera::MouseOrTouch, 3>& VeskUICamera::Mouse() { return state->mouse; }
Node* VeskUICamera::Hover() { return state->hover.get(); }
void VeskUICamera::SetHover(Node* node) { state->hover = node; }
VeskUICamera::MouseOrTouch& VeskUICamera::Controller() { return state->controller; }
double VeskUICamera::NextEvent() { return state->nextEvent; }
void VeskUICamera::SetNextEvent(double realTime) { state->nextEvent = realTime; }
std::map<int, VeskUICamera::MouseOrTouch>& VeskUICamera::Touches() { return state->touches; }

// The camera list.

std::vector<Ref<VeskUICamera>>& VeskUICamera::UICamList() { return state->cameras; }

void VeskUICamera::SetUICamList(std::vector<Ref<VeskUICamera>> list) {
  state->cameras = std::move(list);
}

// Puts the greater depth first: depths 5 and 2 give -1. A camera that is null or has no Camera
// component counts as depth 0.
int VeskUICamera::CompareFunc(const VeskUICamera* a, const VeskUICamera* b) {
  const auto depth = [](const VeskUICamera* each) {
    const Camera* camera = each ? each->node().Get<Camera>() : nullptr;
    return camera ? camera->depth : 0.0f;
  };
  if (depth(a) < depth(b)) return 1;
  if (depth(a) > depth(b)) return -1;
  return 0;
}

// Takes the camera out before placing it, so it is never listed twice. It goes in front of the
// first one with the same or a lower depth: depth 3 added to 5, 3, 1 gives 5, new 3, old 3, 1.
// Without a Camera component it goes last.
void VeskUICamera::AddInCorrectDepthPos(VeskUICamera& camera) {
  auto& list = state->cameras;
  std::erase_if(list, [&](const Ref<VeskUICamera>& each) { return !each || each == camera; });
  const Camera* own = camera.node().Get<Camera>();
  if (!own) {
    list.emplace_back(camera);
    return;
  }
  for (auto at = list.begin(); at != list.end(); ++at) {
    if (!*at) {
      *at = camera;
      return;
    }
    const Camera* other = (*at)->node().Get<Camera>();
    if (!other || other->depth <= own->depth) {
      list.insert(at, camera);
      return;
    }
  }
  list.emplace_back(camera);
}

// The list is sorted, so this is the running camera with the greatest depth, or null when none is
// running.
VeskUICamera* VeskUICamera::eventHandler() {
  for (const Ref<VeskUICamera>& each : state->cameras) {
    if (each && each->IsRunning()) return each.get();
  }
  return nullptr;
}

Camera* VeskUICamera::mainCamera() {
  VeskUICamera* handler = eventHandler();
  return handler ? handler->cachedCamera() : nullptr;
}

Camera* VeskUICamera::cachedCamera() {
  // Looked up again on each call for as long as nothing is found, so a Camera added later is still
  // picked up.
  if (!mCam) mCam = node().Get<Camera>();
  return mCam.get();
}

// The first match in list order wins, so of several cameras that show a layer the one with the
// greatest depth answers for it.
VeskUICamera* VeskUICamera::FindCameraForLayer(int layer) {
  for (const Ref<VeskUICamera>& each : state->cameras) {
    if (!each) continue;
    const Camera* camera = each->cachedCamera();
    // Masking with 31 keeps the shift within the width of the mask: layer 37 would test bit 5.
    if (camera && (camera->cullingMask >> (layer & 31) & 1)) return each.get();
  }
  return nullptr;
}

bool VeskUICamera::CameraCanInteractWithObject(const Node* node) const {
  return node && (eventReceiverMask >> (node->layer & 31) & 1);
}

// The hit test.

void VeskUICamera::UpdateHoveredObject(Vec2 position) {
  // A lambda so that the first hit can return early and still reach the fallback to
  // genericEventHandler after the call.
  const auto found = [&] {
    if (UiEvents::Current()) {
      if (Raycast(position, *lastHitUI)) {
        hoveredObject = lastHitUI->node;
        return;
      }
      // A miss in the UI does not end the search: fallThrough stands only until one of the cameras
      // finds a collider or a volume.
      hoveredObject = fallThrough;
    }
    const std::vector<Ref<VeskUICamera>> cameras = state->cameras;
    for (const Ref<VeskUICamera>& camera : cameras) {
      if (!camera) continue;
      // Within one camera colliders are tried before volumes, so a collider wins even when a
      // volume lies in front of it. A later camera is asked only when this one finds neither.
      if (RaycastToCamera(camera.get(), position, *lastHit2D)) {
        hoveredObject = &lastHit2D->collider->node();
        return;
      }
      hoveredObject = fallThrough;
      if (RaycastToCamera(camera.get(), position, *lastHit)) {
        hoveredObject = &lastHit->volume->node();
        return;
      }
      hoveredObject = fallThrough;
    }
  };
  found();
  if (!hoveredObject) hoveredObject = genericEventHandler;
}

// Prefers the first result that UpdateRayCastWithType accepts for UiReceiver. If there is none,
// the front result still counts as a hit, so a UI element without a receiver blocks what lies
// behind it.
bool VeskUICamera::PickReceiver(const std::vector<UiHit>& results, UiHit& hit) {
  if (results.empty()) return false;
  for (UiHit result : results) {
    if (UpdateRayCastWithType<UiReceiver>(result)) {
      hit = result;
      return true;
    }
  }
  hit = results.front();
  return true;
}

bool VeskUICamera::Raycast(Vec2 position, UiHit& hit) {
  hit = {};
  const UiEvents* events = UiEvents::Current();
  if (!events) return false;
  const std::vector<UiHit> results = events->CastAll(position);
  return PickReceiver(results, hit);
}

// Unlike the UI test that UpdateHoveredObject uses, this one keeps only nodes on layers in the
// pointer camera's eventReceiverMask.
bool VeskUICamera::RaycastToCamera(VeskUICamera* pointer, Vec2 position, UiHit& hit) {
  hit = {};
  const UiEvents* events = UiEvents::Current();
  if (!pointer || !pointer->IsRunning() || !events) return false;
  std::vector<UiHit> results = events->CastAll(position);
  FilterResultByLayer(pointer->eventReceiverMask, results);
  return PickReceiver(results, hit);
}

void VeskUICamera::FilterResultByLayer(int mask, std::vector<UiHit>& results) {
  std::erase_if(results, [mask](const UiHit& result) {
    return !result.node || !(mask >> (result.node->layer & 31) & 1);
  });
}

bool VeskUICamera::Raycast(Vec2 position, ColliderHit& hit) {
  return CastThroughAny(position, hit);
}

bool VeskUICamera::Raycast(Vec2 position, VolumeHit& hit) { return CastThroughAny(position, hit); }

std::optional<std::pair<Camera*, CastLimits>> VeskUICamera::PrepareCast(VeskUICamera* pointer,
                                                                        Vec2 position,
                                                                        ColliderTypeEnum kind) {
  if (!pointer || !(pointer->m_collisionType & kind) || !pointer->IsRunning()) return std::nullopt;
  Camera* camera = pointer->cachedCamera();
  // Set before the viewport test, so after a search without a hit currentCamera is the last camera
  // that got this far, not the one it was before. ProcessMouse and ProcessTouches store it as
  // pressedCam.
  currentCamera = camera;
  if (!camera || !InViewport(*camera, position)) return std::nullopt;
  return std::pair(camera, CastLimits{.length = RayLength(*pointer, *camera),
                                      .layerMask = static_cast<std::uint32_t>(
                                          camera->cullingMask & pointer->eventReceiverMask)});
}

bool VeskUICamera::RaycastToCamera(VeskUICamera* pointer, Vec2 position, ColliderHit& hit) {
  hit = {};
  const auto cast = PrepareCast(pointer, position, Raycast2D);
  if (!cast) return false;
  const auto& [camera, limits] = *cast;
  const Vec2 origin(camera->ScreenToWorld({position, 0}));
  // The camera looks along z, so in the plane of the picture its ray is a point.
  if (!pointer->clipRaycasts) {
    const auto first = Picking::Cast(origin, {}, limits);
    if (!first || !first->collider) return false;
    hit = *first;
    return true;
  }
  const std::vector<ColliderHit> hits = Picking::CastAll(origin, {}, limits);
  if (hits.empty()) return false;
  hit = BestHit(
      hits, [](const ColliderHit& each) { return &each.collider->node(); },
      [&](const ColliderHit& each) { return each.distance / limits.length; });
  return true;
}

bool VeskUICamera::RaycastToCamera(VeskUICamera* pointer, Vec2 position, VolumeHit& hit) {
  hit = {};
  const auto cast = PrepareCast(pointer, position, Raycast3D);
  if (!cast) return false;
  const auto& [camera, limits] = *cast;
  // The ray starts on the near plane in front of the camera and runs along z, so nothing nearer
  // than that plane can be hit.
  const Vec3 origin(Vec2(camera->ScreenToWorld({position, 0})),
                    camera->node().Position().z + camera->nearPlane);
  const Vec3 direction(0, 0, 1);
  if (!pointer->clipRaycasts) {
    const auto first = Picking::Cast(origin, direction, limits);
    if (!first || !first->volume) return false;
    hit = *first;
    return true;
  }
  const std::vector<VolumeHit> hits = Picking::CastAll(origin, direction, limits);
  if (hits.empty()) return false;
  hit = BestHit(
      hits, [](const VolumeHit& each) { return &each.volume->node(); },
      [](const VolumeHit& each) { return each.distance; });
  return true;
}

// A renderer on the node itself wins even if one below has a higher sortingOrder. Among those
// below, the first found wins a tie.
Renderer* VeskUICamera::GetRendererWithHighestDepthInTransform(const Node* root) {
  if (!root) return nullptr;
  if (Renderer* own = root->Get<Renderer>()) return own;
  Renderer* best = nullptr;
  for (Renderer* each : const_cast<Node*>(root)->GetAllBelow<Renderer>()) {
    if (!best || each->sortingOrder > best->sortingOrder) best = each;
  }
  return best;
}

// Returns 0 when there is no renderer or it is of neither kind. The order is still written, but
// CompareHits then goes by nearness.
int VeskUICamera::GetDrawOrderHighestDepth(const Node* root, int& order) {
  const Renderer* renderer = GetRendererWithHighestDepthInTransform(root);
  order = renderer ? renderer->sortingOrder : 0;
  if (dynamic_cast<const MeshRenderer*>(renderer)) return MeshRendererType;
  if (dynamic_cast<const SpriteRenderer*>(renderer)) return SpriteRendererType;
  return 0;
}

// Negative when a is in front. With known renderers the higher sortingOrder wins, whatever the
// distance: a sprite of order 5 beats a mesh of order 2. Nearness decides between two meshes of
// equal order, or when either type is 0. Other pairs of equal order tie and give 0.
int VeskUICamera::CompareHits(const Node* a, float nearnessA, const Node* b, float nearnessB) {
  int orderA = 0;
  int orderB = 0;
  const int typeA = GetDrawOrderHighestDepth(a, orderA);
  const int typeB = GetDrawOrderHighestDepth(b, orderB);
  if (typeA != 0 && typeB != 0 &&
      (orderA != orderB || typeA != MeshRendererType || typeB != MeshRendererType)) {
    return orderA > orderB ? -1 : orderA < orderB ? 1 : 0;
  }
  return nearnessA < nearnessB ? -1 : nearnessA > nearnessB ? 1 : 0;
}

std::size_t VeskUICamera::FrontHit(std::span<const HitCandidate> hits) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < hits.size(); ++i) {
    // Only a strictly better hit replaces the best one, so in a tie the earlier hit stays.
    if (CompareHits(hits[i].node, hits[i].nearness, hits[best].node, hits[best].nearness) < 0) {
      best = i;
    }
  }
  return best;
}

// Counts records, not nodes: left and right buttons pressed on the same node make 2.
int VeskUICamera::touchCount() {
  int count = 0;
  for (const auto& [id, touch] : state->touches) count += touch.pressed ? 1 : 0;
  for (const MouseOrTouch& mouse : state->mouse) count += mouse.pressed ? 1 : 0;
  return count + (state->controller.pressed ? 1 : 0);
}

int VeskUICamera::dragCount() {
  int count = 0;
  for (const auto& [id, touch] : state->touches) count += touch.dragged ? 1 : 0;
  for (const MouseOrTouch& mouse : state->mouse) count += mouse.dragged ? 1 : 0;
  return count + (state->controller.dragged ? 1 : 0);
}

std::string VeskUICamera::GetHierarchy(const Node* node) {
  if (!node) return "";
  std::string path = node->name;
  // Names are put in front while walking up, so a Button under Panel under Root gives
  // "Root/Panel/Button", quotes included. A null node gives an empty string without quotes.
  for (const Node* up = node->Parent(); up; up = up->Parent()) path = up->name + "/" + path;
  return '"' + path + '"';
}

// Processing.

void VeskUICamera::OnCreate() {
  AddInCorrectDepthPos(*this);
  if (Device::Type() == DeviceType::Handheld) {
    // Overrides the values set in the fields: on a handheld device the mouse is off and touch is
    // on.
    useMouse = false;
    useTouch = true;
  }
  // Both positions start where the mouse is, so the first ProcessMouse does not see a jump from
  // the origin as movement.
  state->mouse[0].pos = Input::MousePosition();
  lastTouchPosition = Input::MousePosition();
  // A mask with all bits set is taken as not chosen and narrowed to the layers that the camera
  // draws. This happens once, so a later change to cullingMask does not reach it.
  if (eventReceiverMask == ~0) {
    if (const Camera* camera = cachedCamera()) eventReceiverMask = camera->cullingMask;
  }
}

void VeskUICamera::OnEnable() {
  auto& list = state->cameras;
  // Empty entries go first, then the list is sorted afresh, which takes in depths that changed
  // after a camera was added. The order of equal depths is not kept.
  EraseEmpty(list);
  std::ranges::sort(list, [](const Ref<VeskUICamera>& a, const Ref<VeskUICamera>& b) {
    return CompareFunc(a.get(), b.get()) < 0;
  });
}

void VeskUICamera::OnDestroy() {
  std::erase_if(state->cameras, [this](const Ref<VeskUICamera>& each) { return each == *this; });
}

void VeskUICamera::OnQuit() { state->highlighted.clear(); }

void VeskUICamera::OnFixedStep() {
  if (!useMouse || !handlesEvents()) return;
  UpdateHoveredObject(Input::MousePosition());
  // All three buttons share one pointer, so they get the same node. ProcessMouse uses it for
  // hovering whenever it skips its own hit test.
  for (MouseOrTouch& mouse : state->mouse) mouse.current = hoveredObject;
}

// The order matters: pointers and onCustomInput may change the selection, which the typed text and
// ProcessOthers then use. It is tested again before each use, because a handler may have cleared
// it.
void VeskUICamera::OnUpdate() {
  if (!handlesEvents()) return;
  current = this;
  if (useMouse || (useTouch && mIsEditor)) ProcessMouse();
  if (useTouch) ProcessTouches();
  if (*onCustomInput) (*onCustomInput)();

  // With useMouse on, a cancel key clears the selection here, so ProcessOthers is skipped and the
  // node gets no OnKey with Escape. That key reaches it only with useMouse off.
  if (useMouse && state->selection && (WentDown(cancelKey0) || WentDown(cancelKey1))) {
    SetSelectedObject(nullptr);
  }
  if (state->selection) {
    std::string typed = Input::TypedText();
    // Delete reaches OnInput as a backspace character appended to the typed text.
    if (useKeyboard && WentDown(Key::Delete)) typed += '\b';
    if (!typed.empty()) {
      if (!stickyTooltip && mTooltip) ShowTooltip(false);
      Notify(state->selection.get(), "OnInput", typed, false);
    }
  }
  if (state->selection) ProcessOthers();
  if (useMouse && state->hover) {
    const float scroll = ReadAxis(scrollAxisName);
    if (scroll != 0) Notify(state->hover.get(), "OnScroll", scroll, false);
    // A zero mTooltipTime means that no tooltip is waiting. Shift shows a waiting one at once.
    // ShowTooltip sets the time back to zero, so it is shown once and not on each update.
    if (*showTooltips && mTooltipTime != 0 && (mTooltipTime < Now() || Input::IsHeld(Key::Shift))) {
      mTooltip = state->hover;
      ShowTooltip(true);
    }
  }
  current = nullptr;
}

// Runs in three steps: leave the old hover, process the buttons, enter the new hover. A node that
// is left is therefore told before any release, and a new one only after it. While a button is
// held, hover does not change.
void VeskUICamera::ProcessMouse() {
  const bool isHeld = IsButtonHeld(0) || IsButtonHeld(1) || IsButtonHeld(2);
  const bool wentUp = DidButtonGoUp(0) || DidButtonGoUp(1) || DidButtonGoUp(2);
  // The hit test must be fresh while a button is held or released, since drags and drops depend on
  // the node under the pointer now. An idle mouse makes do with the node from OnFixedStep.
  const bool needsHitTest =
      (useMouse && Clock::Scale() < kHoverEveryTickBelowScale) || isHeld || wentUp;
  auto& mouse = state->mouse;
  mouse[0].pos = Input::MousePosition();
  mouse[0].delta = mouse[0].pos - *lastTouchPosition;
  const bool hasMoved = mouse[0].pos != *lastTouchPosition;
  // Must come after delta and hasMoved, which both need the previous position.
  lastTouchPosition = mouse[0].pos;
  if (needsHitTest) {
    UpdateHoveredObject(mouse[0].pos);
    mouse[0].current = hoveredObject;
  }
  for (int b = 1; b < 3; ++b) {
    mouse[b].pos = mouse[0].pos;
    mouse[b].delta = mouse[0].delta;
    mouse[b].current = mouse[0].current;
  }

  if (isHeld) {
    // Holding a button cancels a tooltip that is still waiting.
    mTooltipTime = 0;
  } else {
    if (useMouse && hasMoved && (!stickyTooltip || state->hover != mouse[0].current)) {
      if (mTooltipTime != 0) {
        // Movement starts the wait again: with a delay of 0.5, a tooltip due at 10.5 moves to 10.8
        // when the mouse moves at 10.3.
        mTooltipTime = Now() + tooltipDelay;
      } else if (mTooltip) {
        ShowTooltip(false);
      }
    }
    // With useMouse off this runs only for touch in the editor, and then it just refreshes
    // positions and current nodes without hover or presses.
    if (!useMouse) return;
    if (state->hover && state->hover != mouse[0].current) {
      if (mTooltip) ShowTooltip(false);
      Highlight(state->hover.get(), false);
      state->hover = nullptr;
    }
  }

  if (!useMouse) return;
  for (int b = 0; b < 3; ++b) {
    currentTouch = &mouse[b];
    // Gives -1, -2 and -3 for left, right and middle.
    currentTouchID = -1 - b;
    const bool down = DidButtonGoDown(b);
    const bool up = DidButtonGoUp(b);
    if (down) {
      // The camera of the press is kept and put back on later updates, so a drag that crosses
      // another camera's area is still handled with the one it began in.
      mouse[b].pressedCam = currentCamera;
    } else if (mouse[b].pressed) {
      currentCamera = mouse[b].pressedCam;
    }
    ProcessTouch(down, up);
  }
  currentTouch = nullptr;
  if (!isHeld && state->hover != mouse[0].current) {
    // The wait for the tooltip starts when a new node is entered.
    mTooltipTime = Now() + tooltipDelay;
    state->hover = mouse[0].current;
    Highlight(state->hover.get(), true);
  }
}

void VeskUICamera::ProcessTouches() {
  // The mouse's left button makes a touch, which is the mouse's to process.
  std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
  std::erase_if(touches, [](const Touch& touch) { return touch.isMouse; });
  for (std::size_t i = 0; i < touches.size(); ++i) {
    if (!allowMultiTouch && i > 0) break;
    const Touch& touch = touches[i];
    // Without multi-touch only the first touch is processed and it uses record 1, whatever its
    // finger id.
    const int id = allowMultiTouch ? touch.fingerId : 1;
    currentTouchID = id;
    MouseOrTouch& record = GetTouch(id);
    currentTouch = &record;
    // The touchBegan flag counts as a press even if the phase is past Began. It is cleared below
    // so that it counts only once.
    const bool pressed = touch.phase == TouchPhase::Began || record.touchBegan;
    const bool unpressed = touch.IsOver();
    record.touchBegan = false;
    // On a press the record's position is not from this touch, so the difference would be a false
    // jump.
    record.delta = pressed ? Vec2() : touch.position - record.pos;
    record.pos = touch.position;
    UpdateHoveredObject(record.pos);
    record.current = hoveredObject;
    lastTouchPosition = record.pos;
    if (pressed) {
      record.pressedCam = currentCamera;
    } else if (record.pressed) {
      currentCamera = record.pressedCam;
    }
    // The record is removed on release and its clickTime with it, so two taps could not be matched
    // by time. Stamping it from tapCount makes the release of the second tap a double click.
    if (touch.tapCount > 1) record.clickTime = Now();
    state->isCurrentTouchRemoved = false;
    ProcessTouch(pressed, unpressed);
    // Must be cleared before RemoveTouch, which would otherwise see the record as still in use and
    // only set the flag again.
    currentTouch = nullptr;
    if (unpressed || state->isCurrentTouchRemoved) RemoveTouch(id);
  }
}

void VeskUICamera::ProcessOthers() {
  currentTouchID = -100;
  MouseOrTouch& controller = state->controller;
  currentTouch = &controller;
  const bool pressed = WentDown(submitKey0) || WentDown(submitKey1);
  const bool unpressed = WentUp(submitKey0) || WentUp(submitKey1);
  if (pressed || unpressed) {
    // The controller has no position, so its press and release act on the selected node in place
    // of a hit. It is cleared afterwards so the record does not hold an old selection.
    controller.current = state->selection;
    ProcessTouch(pressed, unpressed);
    controller.current = nullptr;
  }

  int vertical = 0;
  int horizontal = 0;
  if (useKeyboard) {
    vertical = GetDirection(Key::W, Key::Up, Key::S, Key::Down);
    horizontal = GetDirection(Key::D, Key::Right, Key::A, Key::Left);
  }
  if (useController) {
    // Added to the key direction, and only the sign is used below: key and stick both up give 2
    // but one OnKey, while opposite ones cancel out. The vertical axis is asked first and its step
    // starts the shared wait, so a diagonal tilt gives vertical only.
    if (!verticalAxisName.empty()) vertical += GetDirection(verticalAxisName);
    if (!horizontalAxisName.empty()) horizontal += GetDirection(horizontalAxisName);
  }
  const auto key = [](Key which) { return Value(which); };
  if (vertical > 0) Notify(state->selection.get(), "OnKey", key(Key::Up), false);
  if (vertical < 0) Notify(state->selection.get(), "OnKey", key(Key::Down), false);
  if (horizontal > 0) Notify(state->selection.get(), "OnKey", key(Key::Right), false);
  if (horizontal < 0) Notify(state->selection.get(), "OnKey", key(Key::Left), false);
  if (useKeyboard && WentDown(Key::Tab)) {
    Notify(state->selection.get(), "OnKey", key(Key::Tab), false);
  }
  if (WentDown(cancelKey0)) Notify(state->selection.get(), "OnKey", key(Key::Escape), false);
  if (WentDown(cancelKey1)) Notify(state->selection.get(), "OnKey", key(Key::Escape), false);
  currentTouch = nullptr;
}

void VeskUICamera::ProcessTouch(bool pressed, bool unpressed) {
  // Kept in a local, so the rest of the call works on the same record even if a listener changes
  // currentTouch.
  MouseOrTouch* const record = *currentTouch;
  if (!record) return;
  MouseOrTouch& touch = *record;
  // The controller's record is not in the mouse array, so it gets the touch thresholds and
  // ClickNotification::Always.
  const bool isMouse = IsMouseRecord(record);
  const float dragThreshold = isMouse ? mouseDragThreshold : touchDragThreshold;
  const float clickThreshold = isMouse ? mouseClickThreshold : touchClickThreshold;
  const ClickNotification kind =
      isMouse ? ClickNotification::BasedOnDelta : ClickNotification::Always;

  if (pressed) {
    if (mTooltip) ShowTooltip(false);
    touch.pressStarted = true;
    // Closes whatever press the record still holds before opening a new one, so listeners and the
    // old node see an end for each start.
    CallGlobalPress(false);
    Notify(touch.pressed.get(), "OnPress", false, false);
    // Both start on the same node, but pressed may later move with the pointer while dragged stays
    // where the press began.
    touch.pressed = touch.current;
    touch.dragged = touch.current;
    touch.clickNotification = kind;
    touch.totalDelta = {};
    touch.dragStarted = false;
    // A listener may hand the press to another node, which the message then reaches.
    CallGlobalPress(true);
    Notify(touch.pressed.get(), "OnPress", true, false);
    // A press elsewhere, even on nothing, drops the selection at once. The pressed node becomes
    // selected only on release, if that counts as a click.
    if (touch.pressed != state->selection) {
      if (mTooltip) ShowTooltip(false);
      SetSelectedObject(nullptr);
    }
  } else {
    // Without stickyPress the press follows the pointer: the node left gets OnPress false and the
    // one entered gets OnPress true. Here dragged is not changed, so drags still go to the first
    // node.
    if (!stickyPress && !unpressed && touch.pressStarted && touch.pressed != hoveredObject) {
      isDragging = true;
      CallGlobalPress(false);
      Notify(touch.pressed.get(), "OnPress", false, false);
      touch.pressed = hoveredObject;
      CallGlobalPress(true);
      Notify(touch.pressed.get(), "OnPress", true, false);
      isDragging = false;
    }
    if (touch.pressStarted && touch.delta != Vec2()) {
      touch.totalDelta += touch.delta;
      // The length of the net movement, not of the path: 3 right and then 3 left gives 0 and
      // starts no drag.
      const float moved = glm::length(touch.totalDelta);
      if (moved > dragThreshold && !touch.dragStarted) {
        touch.dragStarted = true;
        // The first drag message makes up for the movement held back by the threshold: with a
        // threshold of 4, steps of 3 and 3 send nothing and then 6, so the node does not lag
        // behind the pointer.
        touch.delta = touch.totalDelta;
      }
      if (touch.dragStarted) {
        if (mTooltip) ShowTooltip(false);
        isDragging = true;
        CallGlobalDrag(touch.delta);
        if (touch.pressed) Notify(touch.dragged.get(), "OnDrag", touch.delta, false);
        isDragging = false;
        // Only the mouse's click kind is lost by moving too far. A touch keeps Always, so it still
        // clicks when released on the node where it began.
        if (touch.clickNotification == ClickNotification::BasedOnDelta && moved > clickThreshold) {
          touch.clickNotification = ClickNotification::None;
        }
      }
    }
  }

  if (!unpressed) return;
  touch.pressStarted = false;
  if (mTooltip) ShowTooltip(false);
  if (touch.pressed) {
    CallGlobalPress(false);
    Notify(touch.pressed.get(), "OnPress", false, false);
    if (useMouse && touch.pressed == state->hover) {
      // Sent directly and not through Highlight, so the node hears that it is hovered again after
      // the press without its counter going up.
      Notify(touch.pressed.get(), "OnHover", true, false);
    }
    // A release on the node where the press began is a click. So is one on another node if the net
    // movement stayed under the drag threshold: with a threshold of 4, a slip of 2 across an edge
    // still clicks the pressed node.
    const bool isClick =
        touch.dragged == touch.current || (touch.clickNotification != ClickNotification::None &&
                                           glm::length(touch.totalDelta) < dragThreshold);
    if (isClick) {
      if (touch.pressed != state->selection) {
        SetSel(touch.pressed.get());
        SafeNotify(touch.pressed.get(), "OnSelect", true);
      } else {
        SetSel(touch.pressed.get());
      }
      // The node is selected above even when the movement used up the click, so a long mouse drag
      // inside one node selects it without OnClick.
      if (touch.clickNotification != ClickNotification::None) {
        const double now = Now();
        Notify(touch.pressed.get(), "OnClick", {}, false);
        // Compared with the previous click before clickTime is overwritten. Since each click sets
        // it, a third quick click makes a second OnDoubleClick.
        if (now < touch.clickTime + kDoubleClickSeconds) {
          Notify(touch.pressed.get(), "OnDoubleClick", {}, false);
        }
        touch.clickTime = now;
      }
    } else {
      // Global listeners hear of the drop before the node under the pointer, which gets the
      // dragged node as its argument. With no node there, only the global event goes out.
      CallGlobalDrop(touch.dragged.get());
      Notify(touch.current.get(), "OnDrop", Value(Ref<Object>(touch.dragged)), false);
    }
  } else {
    // A release with nothing pressed still reaches the global listeners, as a drop of null and the
    // end of a press.
    CallGlobalDrop(nullptr);
    CallGlobalPress(false);
  }
  touch.dragStarted = false;
  touch.pressed = nullptr;
  touch.dragged = nullptr;
}

void VeskUICamera::ShowTooltip(bool show) {
  mTooltipTime = 0;
  Notify(mTooltip.get(), "OnTooltip", show, false);
  // The node is forgotten only after it has been told to hide. While the tooltip is shown,
  // mTooltip stays set, which is how the other methods know there is one to close.
  if (!show) mTooltip = nullptr;
}

}  // namespace orlo
