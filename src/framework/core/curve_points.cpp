#include "framework/core/curve_points.h"

#include "engine/animation/bezier_curve.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"

namespace orlo {

void CreateRoupe::Describe(TypeBuilder<CreateRoupe>& type) {
  type.Field("line", &CreateRoupe::line).Field("curve", &CreateRoupe::curve);
}

std::vector<Vec3> CreateRoupe::GetPointArray(float distance) const {
  std::vector<Vec3> points;
  if (!curve) return points;
  const float length = curve->Length();
  if (length > 0) {
    const float step = 1 / length;
    for (float t = 0; t < 1; t += step) {
      const Vec3 point = curve->PointAt(t);
      if (points.empty() || glm::length(Vec2(point - points.back())) > distance) {
        points.push_back(point);
      }
    }
  }
  points.push_back(curve->PointAt(0));  // closes the outline
  const Vec3 origin = node().Position();
  for (Vec3& point : points) point = {point.x - origin.x, point.y - origin.y, point.z};
  return points;
}

}  // namespace orlo
