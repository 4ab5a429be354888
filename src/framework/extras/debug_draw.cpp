/*
 * Draws each marker by submitting a shared mesh with its own matrix, colour and layer. The two
 * meshes, a cube with corners at +-1 and a sphere of radius 1, are built at the first request and
 * kept with the material in one static kit, so size and place come from the matrix alone. The
 * sphere is that cube with its triangles split and its vertices pushed out to length 1.
 */
#include "framework/extras/debug_draw.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/render/mesh.h"

namespace orlo {
namespace {

// Neighbouring faces repeat their shared corners, 24 vertices in all instead of 8, so that each
// face has its own texture coordinates. Subdivision keeps these seams double, as no two faces
// share an index.
struct Face {
  Vec3 corners[4];
  Vec2 uvs[4];
  int triangles[6];  // Within the face's four.
};

// The cube's faces, four vertices each, each turning its two triangles outward.
constexpr Face kFaces[] = {
    {{{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
     {0, 3, 2, 2, 1, 0}},
    {{{1, -1, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, -1}},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
     {0, 3, 2, 2, 1, 0}},
    {{{1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
     {0, 3, 2, 2, 1, 0}},
    {{{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
     {0, 3, 2, 2, 1, 0}},
    {{{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}},
     {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
     {0, 1, 2, 2, 3, 0}},
    {{{1, -1, 1}, {1, -1, -1}, {-1, -1, -1}, {-1, -1, 1}},
     {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
     {1, 0, 3, 3, 2, 1}},
};

struct Kit {
  MaterialPtr material;
  DebugDraw::MeshCreator creator;
  std::shared_ptr<const Mesh> solidSphere;
  std::shared_ptr<const Mesh> solidCube;
};
RunLong<Kit> kit;

// The sphere stands for both meshes in the test, as the two are made together. One creator serves
// for both because CreateCube starts from empty buffers and copies them into the mesh.
void BuildMeshes() {
  if (kit->solidSphere) return;
  kit->solidSphere = kit->creator.CreateSphere(DebugDraw::kSphereSubdivisions);
  kit->solidCube = kit->creator.CreateCube(0);
}

/// As a node turns: about y, then x, then z.
glm::quat Turn(Vec3 angles) {
  // The rightmost factor acts on a vertex first, so about fixed axes z comes first and y last;
  // about the turning axes that is y, x, z.
  return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
}

// Scale acts first, along the mesh's own axes, then the turn, then the move: a line's bar is
// stretched along x before it is turned.
Mat4 Placed(Vec3 position, Vec3 angles, Vec3 scale) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(Turn(angles)) *
         glm::scale(Mat4(1), scale);
}

void Submit(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, Color color, int layer) {
  SubmittedMeshes::Submit(mesh, matrix, DebugDraw::DebugMaterial(), layer, color);
}

}  // namespace

int DebugDraw::MeshCreator::addVertex(Vec3 p, Vec2 uv) {
  positions.push_back(p);
  uvs.push_back(uv);
  return index++;
}

int DebugDraw::MeshCreator::getMiddlePoint(int p1, int p2) {
  const std::int64_t low = std::min(p1, p2), high = std::max(p1, p2);
  // Ordering the two gives an edge the same key from either side: 5 and 2, like 2 and 5, give 2 *
  // 2^32 + 5.
  const std::int64_t key = (low << 32) + high;
  if (const auto found = middlePointIndexCache.find(key); found != middlePointIndexCache.end()) {
    return found->second;
  }
  const int middle = addVertex((positions[p1] + positions[p2]) * 0.5f, (uvs[p1] + uvs[p2]) * 0.5f);
  middlePointIndexCache.emplace(key, middle);
  return middle;
}

std::shared_ptr<Mesh> DebugDraw::MeshCreator::CreateCube(int subdivisions) {
  // The cache and the index go with the buffers: a midpoint left from an earlier mesh would name a
  // vertex that is no longer there.
  positions.clear();
  uvs.clear();
  index = 0;
  middlePointIndexCache.clear();
  triangles_.clear();
  for (const Face& face : kFaces) {
    const int first = index;
    for (int i = 0; i < 4; ++i) addVertex(face.corners[i], face.uvs[i]);
    for (const int corner : face.triangles) triangles_.push_back(first + corner);
  }
  for (int pass = 0; pass < subdivisions; ++pass) {
    std::vector<int> split;
    split.reserve(triangles_.size() * 4);
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
      const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
      const int m1 = getMiddlePoint(a, b), m2 = getMiddlePoint(b, c), m3 = getMiddlePoint(c, a);
      // Three corner triangles and the middle one, each wound as the old one was, so they still
      // face outward. Three passes turn the cube's 12 triangles into 768.
      split.insert(split.end(), {a, m1, m3, b, m2, m1, c, m3, m2, m1, m2, m3});
    }
    triangles_ = std::move(split);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = positions;
  mesh->uvs = uvs;
  mesh->triangles.assign(triangles_.begin(), triangles_.end());
  mesh->RecalculateNormals();
  mesh->colors.assign(positions.size(), kWhite);
  RecalculateTangents(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> DebugDraw::MeshCreator::CreateSphere(int subdivisions) {
  std::shared_ptr<Mesh> mesh = CreateCube(subdivisions);
  // Each vertex has a coordinate at +-1, so its length is never 0. The corner (1, 1, 1) goes to
  // about (0.577, 0.577, 0.577).
  for (Vec3& vertex : mesh->vertices) vertex = glm::normalize(vertex);
  // The cube's normals no longer fit the moved vertices, and the tangents are computed from the
  // normals, so they come second.
  mesh->RecalculateNormals();
  RecalculateTangents(*mesh);
  return mesh;
}

// Sums at each vertex the directions in which u and v grow over its triangles, then makes the
// first perpendicular to the normal. Without a normal for each vertex the mesh is left as it was.
void DebugDraw::MeshCreator::RecalculateTangents(Mesh& mesh) {
  const std::size_t count = mesh.vertices.size();
  if (mesh.uvs.size() != count || mesh.normals.size() != count) return;
  std::vector<Vec3> tan1(count), tan2(count);
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const auto i1 = mesh.triangles[i], i2 = mesh.triangles[i + 1], i3 = mesh.triangles[i + 2];
    const Vec3 v1 = mesh.vertices[i1], v2 = mesh.vertices[i2], v3 = mesh.vertices[i3];
    const Vec2 w1 = mesh.uvs[i1], w2 = mesh.uvs[i2], w3 = mesh.uvs[i3];
    const Vec3 e1 = v2 - v1, e2 = v3 - v1;
    const float s1 = w2.x - w1.x, s2 = w3.x - w1.x, t1 = w2.y - w1.y, t2 = w3.y - w1.y;
    const float area = s1 * t2 - s2 * t1;
    const float r = area == 0 ? 0 : 1 / area;  // A triangle with no texture area adds nothing.
    const Vec3 sdir = (e1 * t2 - e2 * t1) * r;
    const Vec3 tdir = (e2 * s1 - e1 * s2) * r;
    for (const auto v : {i1, i2, i3}) {
      tan1[v] += sdir;
      tan2[v] += tdir;
    }
  }
  mesh.tangents.resize(count);
  for (std::size_t v = 0; v < count; ++v) {
    const Vec3 n = mesh.normals[v], t = tan1[v];
    const Vec3 along = t - n * glm::dot(n, t);
    const Vec3 tangent = glm::dot(along, along) > 0 ? glm::normalize(along) : Vec3();
    const float w = glm::dot(glm::cross(n, t), tan2[v]) < 0 ? -1.0f : 1.0f;
    mesh.tangents[v] = Vec4(tangent, w);
  }
}

// A load that throws and one that gives null both end in the fallback, which is kept, so later
// calls do not try the load again.
const MaterialPtr& DebugDraw::DebugMaterial() {
  if (!kit->material) {
    try {
      kit->material = Material::Load(kMaterialName);
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
    }
    if (!kit->material) {
      kit->material = Material::Named("Sprite");
      kit->material->name = "Vesk/DebugDraw";
    }
  }
  return kit->material;
}

const std::shared_ptr<const Mesh>& DebugDraw::SolidSphere() {
  BuildMeshes();
  return kit->solidSphere;
}

const std::shared_ptr<const Mesh>& DebugDraw::SolidCube() {
  BuildMeshes();
  return kit->solidCube;
}

void DebugDraw::DrawSphere(Vec3 position, float radius, Color color, int p_layer) {
  Submit(SolidSphere(), Placed(position, {}, Vec3(radius)), color, p_layer);
}

void DebugDraw::DrawCube(Vec3 position, Vec3 rotation, float size, Color color, int p_layer) {
  Submit(SolidCube(), CubeMatrix(position, rotation, size), color, p_layer);
}

Mat4 DebugDraw::CubeMatrix(Vec3 position, Vec3 rotation, float size) {
  return Placed(position, rotation, Vec3(size));
}

Mat4 DebugDraw::LineMatrix(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float length = glm::length(d);
  // From (0, 0) to (3, 4) the length is 5 and acos(0.6) gives about 53 degrees; acos cannot tell
  // up from down, so the next step negates the angle of a falling line. The clamp keeps rounding
  // from passing 1, where acos gives NaN. Equal points give a bar of no length.
  float angle = length == 0 ? 0 : Degrees(std::acos(std::clamp(d.x / length, -1.0f, 1.0f)));
  if (b.y < a.y) angle = -angle;
  return Placed(Vec3((a + b) * 0.5f, 0), {0, 0, angle},
                {length * 0.5f, kLineThickness, kLineThickness});
}

void DebugDraw::DrawLine2D(Vec2 p_initialPosition, Vec2 p_finalPosition, Color p_color,
                           int p_layer) {
  DrawLine2D(p_initialPosition, p_finalPosition, p_color, {1, 1, 0, p_color.a}, p_layer);
}

void DebugDraw::DrawLine2D(Vec2 p_initialPosition, Vec2 p_finalPosition, Color p_color,
                           Color p_pointColor, int p_layer) {
  Submit(SolidCube(), LineMatrix(p_initialPosition, p_finalPosition), p_color, p_layer);
  DrawSphere(Vec3(p_initialPosition, 0), kLinePointRadius, p_pointColor, p_layer);
  DrawSphere(Vec3(p_finalPosition, 0), kLinePointRadius, p_pointColor, p_layer);
}

}  // namespace orlo
