/*
 * Gathers small scene helpers: fitting a camera's viewport, stretching a node over the camera's
 * view, sampling a curve into an outline, keeping a list of define names, and playing or waiting
 * in real time. The components act from their start and update callbacks; for the stretched node,
 * OnUpdate compares screen sizes and marks, and OnLateUpdate resizes. The define names and their
 * removal list sit in one file-level object that the static methods share, and Defines() loads the
 * names when nothing has set them yet.
 */
#include "framework/core/scene_utilities.h"

#include <cmath>

#include "engine/animation/bezier_curve.h"
#include "engine/animation/particle_emitter.h"
#include "engine/base/clock.h"
#include "engine/base/run_long.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "framework/core/camera_manager.h"
#include "framework/core/list_helper.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

/// How much of the view an object of unit size covers: a little more than all.
constexpr float kScreenMargin = 2.05f;

// An unset list means not loaded yet. An empty one counts as loaded, so Defines() does not load
// again.
struct Defines {
  std::optional<std::vector<std::string>> defines;
  std::vector<std::string> _removeList;
};

RunLong<Defines> defines;

}  // namespace

void ResizeCamera::Describe(TypeBuilder<ResizeCamera>& type) {
  type.Field("cameraView", &ResizeCamera::cameraView)
      .Field("center", &ResizeCamera::center)
      .Field("scale", &ResizeCamera::scale)
      .Field("runOnlyOnce", &ResizeCamera::runOnlyOnce);
}

void ResizeCamera::OnStart() { CheckScreenType(); }

void ResizeCamera::OnUpdate() {
  if (!runOnlyOnce) CheckScreenType();
}

void ResizeCamera::CheckScreenType() {
  Camera* camera = node().Get<Camera>();
  if (!camera) return;
  if (cameraView == CameraView::Free) {
    camera->viewport = {0, 0, 1, 1};
  } else {
    SetSquare();
  }
}

void ResizeCamera::SetSquare() {
  Camera* camera = node().Get<Camera>();
  if (!camera) return;
  RefreshScreenSize();
  const float h = _cachedHeight, w = _cachedWidth;
  const Rect old = camera->viewport;
  // The longer side is cut down to the shorter one. At 1920 x 1080 with scale 1 the width becomes
  // 0.5625, which is 1080 pixels, and centring puts x at (1 - 0.5625) / 2 = 0.21875. The sizes are
  // cached as floats, so h / w is not an integer division.
  if (h < w) {
    camera->viewport = center
                           ? Rect{(1 - scale * h / w) * 0.5f, old.y * scale, h / w * scale, scale}
                           : Rect{old.x, old.y, h / w, 1};
  } else {
    camera->viewport =
        center ? Rect{old.x, (1 - w / h) * 0.5f, 1, w / h} : Rect{old.x, old.y, 1, w / h};
  }
}

void ResizeCamera::RefreshScreenSize() {
  _cachedHeight = static_cast<float>(Screen::Height());
  _cachedWidth = static_cast<float>(Screen::Width());
}

void ScreenSizeObject::Describe(TypeBuilder<ScreenSizeObject>& type) {
  type.Field("m_checkEveryCycle", &ScreenSizeObject::m_checkEveryCycle);
}

Camera* ScreenSizeObject::CameraThatDrawThisObject() {
  // An empty reference starts a new search on each call, until one finds a camera.
  if (!m_cameraThatDrawThisObject) {
    m_cameraThatDrawThisObject = CameraManager::CameraThatDrawObject(node());
  }
  return m_cameraThatDrawThisObject.get();
}

void ScreenSizeObject::OnStart() { RecalcSize(true); }
void ScreenSizeObject::OnUpdate() { CheckIfNeedRecalc(); }
void ScreenSizeObject::OnLateUpdate() { RecalcSize(m_checkEveryCycle); }

void ScreenSizeObject::CheckIfNeedRecalc() {
  if (Screen::Width() != _lastWidth || Screen::Height() != _lastHeight) MarkToRecalcSize();
}

void ScreenSizeObject::RecalcSize(bool p_force) {
  if (!p_force && !_needRecalc) return;
  _needRecalc = false;
  // Remembering the size handled here keeps CheckIfNeedRecalc from marking again until the screen
  // changes.
  _lastWidth = Screen::Width();
  _lastHeight = Screen::Height();
  const Camera* camera = CameraThatDrawThisObject();
  if (!camera) return;
  const Vec3 middle = camera->ScreenToWorld(
      {static_cast<float>(_lastWidth) * 0.5f, static_cast<float>(_lastHeight) * 0.5f, 0});
  // From corner to middle is half the view, so the margin of 2.05 covers the whole and 2.5 percent
  // more: a half width of 8 gives a scale of 16.4 over a view 16 wide.
  const Vec3 corner = camera->ScreenToWorld({0, 0, 0});
  VeskUtils::SetLossyScale(&node(), {std::abs(middle.x - corner.x) * kScreenMargin,
                                     std::abs(middle.y - corner.y) * kScreenMargin, 1});
  node().SetPosition({middle.x, middle.y, node().Position().z});
}

void CreateRoupe::Describe(TypeBuilder<CreateRoupe>& type) {
  type.Field("line", &CreateRoupe::line).Field("curve", &CreateRoupe::curve);
}

std::vector<Vec3> CreateRoupe::GetPointArray(float distance) const {
  std::vector<Vec3> points;
  if (!curve) return points;
  const float length = curve->Length();
  if (length > 0) {
    // Takes roughly one sample per unit of length: a length of 10 steps t by 0.1. A sample is kept
    // only if it lies more than `distance` from the last kept one, measured in x and y.
    const float step = 1 / length;
    for (float t = 0; t < 1; t += step) {
      const Vec3 point = curve->PointAt(t);
      if (points.empty() || glm::length(Vec2(point - points.back())) > distance) {
        points.push_back(point);
      }
    }
  }
  points.push_back(curve->PointAt(0));  // closes the outline
  // Only x and y become relative to the node; z stays as the curve gave it. A curve of zero length
  // yields just the closing point, and no curve yields an empty list.
  const Vec3 origin = node().Position();
  for (Vec3& point : points) point = {point.x - origin.x, point.y - origin.y, point.z};
  return points;
}

std::vector<std::string>& GlobalDefinesManager::Defines() {
  if (!defines->defines) Load();
  return *defines->defines;
}

void GlobalDefinesManager::SetDefines(std::vector<std::string> list) {
  defines->defines = std::move(list);
}

void GlobalDefinesManager::Load() {
  defines->defines = ParseDefines();
  defines->_removeList.clear();
  AddDefinesInRemoveList();
}

void GlobalDefinesManager::AddDefinesInRemoveList() {
  if (!defines->defines) return;
  ListHelper::MergeList(defines->_removeList, *defines->defines);
}

void GlobalDefinesManager::RemoveDefineChecking(const std::string& p_defineName) {
  ListHelper::AddChecking(defines->_removeList, p_defineName);
  std::erase(Defines(), p_defineName);
}

const std::vector<std::string>& GlobalDefinesManager::RemoveList() { return defines->_removeList; }

void IgnoreParticleTimeScale::OnCreate() { particle = node().Get<ParticleEmitter>(); }

void IgnoreParticleTimeScale::OnUpdate() {
  if (!particle) return;
  // The effect's own clock runs on game time; this adds what that misses of real time.
  particle->Advance(Clock::UnscaledDelta() - Clock::Delta());
  if (particle->CycleTime() == particle->duration) particle->Stop();
}

Routine RoutineUtil::WaitForRealSeconds(float time) {
  // A time of zero or less ends at once without waiting. Otherwise kSlack lets the wait end on a
  // check that falls just short of the end time.
  const double end = Clock::Unscaled() + time;
  if (Clock::Unscaled() >= end) co_return;
  co_await Wait::Until([end] { return Clock::Unscaled() + Clock::kSlack >= end; });
}

}  // namespace orlo
