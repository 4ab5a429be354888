#include "framework/core/angle_helper.h"

#include <cmath>

#include "engine/render/camera.h"
#include "framework/core/camera_manager.h"

namespace orlo {
namespace {

/// Halves go to the even neighbour.
float RoundHalfEven(float value) { return std::nearbyint(value); }

bool Within(float angle, float low, float high) { return angle >= low && angle <= high; }

}  // namespace

float AngleHelper::GetSimplifiedAngle(float p_angle) {
  const float rest = std::fmod(p_angle, 360.0f);
  return rest < 0 ? rest + 360 : rest;
}

bool AngleHelper::AngleIsMultipleOf(float p_angle, float p_multiple) {
  return p_multiple != 0 && std::fmod(p_angle, p_multiple) == 0;
}

float AngleHelper::ConvertToAngleMultipleOf(float p_angle, float p_multiple) {
  const float angle = GetSimplifiedAngle(p_angle);
  // The simplified angle is tested: 400 is a multiple of 50, but 40 is not.
  if (p_multiple == 0 || AngleIsMultipleOf(angle, p_multiple)) return angle;
  return RoundHalfEven(angle / p_multiple) * p_multiple;
}

bool AngleHelper::IsQuadrantIntersection(float p_angle) {
  return Within(p_angle, 89, 91) || Within(p_angle, 179, 181) || Within(p_angle, 269, 271) ||
         Within(p_angle, 359, 360) || Within(p_angle, 0, 1);
}

QuadrantEnum AngleHelper::GetAngleQuadrant(float p_angle) {
  const float angle = GetSimplifiedAngle(p_angle);
  if (angle < 90) return QuadrantEnum::First_0To90;
  if (angle < 180) return QuadrantEnum::Second_90To180;
  if (angle < 270) return QuadrantEnum::Third_180To270;
  return QuadrantEnum::Fourth_270To360;
}

QuadrantEnum AngleHelper::GetQuadrantInScreen(const Node* p_object) {
  const Camera* camera = p_object ? CameraManager::CameraThatDrawObject(*p_object) : nullptr;
  if (!camera) return QuadrantEnum::First_0To90;
  const Vec3 v = camera->WorldToViewport(p_object->Position());
  const Vec2 half = camera->viewport.Size() * 0.5f;
  if (v.x <= half.x && v.y <= half.y) return QuadrantEnum::Third_180To270;
  if (v.x >= half.x && v.y <= half.y) return QuadrantEnum::Fourth_270To360;
  if (v.x >= half.x && v.y >= half.y) return QuadrantEnum::First_0To90;
  return QuadrantEnum::Second_90To180;
}

float AngleHelper::GetAngleInFirstQuadrant(float p_angle) {
  const float rest = std::fmod(p_angle, 90.0f);
  if (rest != 0) return rest;
  return static_cast<long>(RoundHalfEven(p_angle / 90)) % 2 != 0 ? 90 : 0;
}

}  // namespace orlo
