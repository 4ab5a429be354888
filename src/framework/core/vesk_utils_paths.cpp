// Paths, files, transforms and bodies.

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/camera_manager.h"
#include "framework/core/scene_object_extension.h"
#include "framework/core/string_helpers.h"
#include "framework/core/vector_helper.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

namespace fs = std::filesystem;

/// Passes that `PathCorrection` makes at most.
constexpr int kMostCorrections = 50;

std::string Trimmed(std::string text, char cut) {
  const std::size_t first = text.find_first_not_of(cut);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(cut) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

/// The last piece of a path.
std::string_view LastPiece(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == path.npos ? path : path.substr(slash + 1);
}

bool MatchesWildcards(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (MatchesWildcards(name.substr(skip), pattern.substr(1))) return true;
    }
    return false;
  }
  return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
         MatchesWildcards(name.substr(1), pattern.substr(1));
}

void MakeFolder(const std::string& folder) {
  std::error_code error;
  if (!folder.empty() && !fs::exists(folder, error)) fs::create_directories(folder, error);
}

bool InRect(Vec2 point, const Rect& rect) {
  return point.x >= rect.x && point.x < rect.Max().x && point.y >= rect.y && point.y < rect.Max().y;
}

/// The corners of the world bounds of each sprite of the node and its active tree, in viewport
/// coordinates.
std::vector<Vec2> SpriteCorners(Node& node, const Camera& camera) {
  std::vector<Vec2> corners;
  for (SpriteRenderer* sprite : node.GetAllBelow<SpriteRenderer>()) {
    const Rect bounds = sprite->WorldBounds();
    for (const Vec2& corner : {bounds.Min(), Vec2(bounds.Max().x, bounds.y),
                               Vec2(bounds.x, bounds.Max().y), bounds.Max()}) {
      corners.push_back(Vec2(camera.WorldToViewport({corner, 0})));
    }
  }
  return corners;
}

}  // namespace

std::string VeskUtils::GetCurrentDataPath() {
  return PathCorrection(Engine::DataFolder().generic_string());
}

std::string VeskUtils::PathCorrection(std::string_view p_path) {
  if (p_path.empty()) return "";
  std::string path = ReplaceAll(std::string(p_path), "\\", "/");
  for (int pass = 0; pass < kMostCorrections && path.find("//") != path.npos; ++pass) {
    path = ReplaceAll(path, "//", "/");
  }
  return path;
}

std::string VeskUtils::PathCombine(std::string_view p_path1, std::string_view p_path2) {
  std::string second = PathCorrection(p_path2);
  if (p_path1.empty()) return second;
  if (second.starts_with('/')) second.erase(0, 1);
  std::string joined(p_path1);
  if (!joined.ends_with('/') && !joined.ends_with('\\')) joined += '/';
  return PathCorrection(joined + second);
}

std::string VeskUtils::GetCompleteDataPath(std::string_view p_folder, std::string_view p_file,
                                           bool p_folderIsRelativePath,
                                           bool p_forceCreateDirectory) {
  try {
    const std::string base = p_folderIsRelativePath ? GetCurrentDataPath() : "";
    if (p_forceCreateDirectory) MakeFolder(base);
    const std::string folder = (fs::path(base) / fs::path(p_folder)).generic_string();
    if (p_forceCreateDirectory) MakeFolder(folder);
    return PathCombine(folder, p_file);
  } catch (const std::exception&) {
    return "";
  }
}

std::string VeskUtils::PathUncombine(std::string_view p_path, std::string_view p_pathToUncombine) {
  std::string path = PathCorrection(p_path);
  if (const std::string part = PathCorrection(p_pathToUncombine); !part.empty()) {
    path = ReplaceAll(path, part, "");
  }
  if (path.starts_with('/')) path = path.size() < 2 ? "" : path.substr(1);
  if (path.ends_with('/')) path = path.size() < 2 ? "" : path.substr(0, path.size() - 1);
  return PathCorrection(path);
}

std::string VeskUtils::GetSubPathInsideFolder(std::string_view p_fullPath,
                                              std::string_view p_folder, bool p_includeFolder) {
  const std::string full = PathCorrection(p_fullPath);
  const std::string key = Trimmed(PathCorrection(p_folder), '/');
  const std::size_t at = full.find(key);
  if (at == full.npos) return "";
  const std::string text = Trimmed(full.substr(at), '/');
  if (p_includeFolder) return text;
  // The folder as it was found, corrected: a folder given as "/Data/" is still taken off.
  return Trimmed(StringHelper::ReplaceFirst(text, key, ""), '/');
}

std::string VeskUtils::GetFileName(std::string_view p_fileWithPathOrFileName,
                                   bool p_includeFileExtension) {
  const std::string_view piece = LastPiece(p_fileWithPathOrFileName);
  const std::size_t dot = piece.rfind('.');
  if (p_includeFileExtension || dot == piece.npos) return std::string(piece);
  return std::string(piece.substr(0, dot));
}

std::string VeskUtils::GetFileExtension(std::string_view p_fileWithPathOrFileName) {
  const std::string_view piece = LastPiece(p_fileWithPathOrFileName);
  const std::size_t dot = piece.rfind('.');
  return dot == piece.npos ? "" : std::string(piece.substr(dot + 1));
}

std::vector<std::string> VeskUtils::SearchFiles(std::string_view p_dir,
                                                std::string_view p_pattern) {
  std::vector<std::string> files;
  std::error_code error;
  if (p_dir.empty() || !fs::is_directory(p_dir, error)) return files;
  for (fs::recursive_directory_iterator entry(p_dir, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error) &&
        MatchesWildcards(entry->path().filename().string(), p_pattern)) {
      files.push_back(PathCorrection(entry->path().generic_string()));
    }
  }
  return files;
}

std::string VeskUtils::SearchFile(std::string_view p_dir, std::string_view p_fileName) {
  const std::vector<std::string> files = SearchFiles(p_dir, p_fileName);
  return files.empty() ? "" : files.front();
}

std::string VeskUtils::SearchFile(std::string_view p_fileName) {
  const auto content = Resources::Locate("", "");
  return content ? SearchFile(content->generic_string(), p_fileName) : "";
}

Vec3 VeskUtils::GetLocalScaleFromWorldScale(Vec3 p_parentLossyScale, Vec3 worldScale) {
  Vec3 local;
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = p_parentLossyScale[axis] == 0 ? 0 : worldScale[axis] / p_parentLossyScale[axis];
  }
  return local;
}

Vec3 VeskUtils::GetLocalScaleFromWorldScale(const Node* transform, Vec3 worldScale) {
  if (!transform || !transform->Parent()) return Vec3(1);
  return GetLocalScaleFromWorldScale(transform->Parent()->Scale(), worldScale);
}

void VeskUtils::SetLossyScale(Node* transform, Vec3 worldScale) {
  if (!transform) return;
  transform->SetLocalScale(transform->Parent() ? GetLocalScaleFromWorldScale(transform, worldScale)
                                               : worldScale);
}

Vec3 VeskUtils::GetWorldEulerAngle(const Node* transform) {
  Vec3 sum(0);
  for (const Node* node = transform; node; node = node->Parent()) sum += node->LocalAngles();
  return sum;
}

Vec3 VeskUtils::GetLocalEulerAngleFromWorldEulerAngle(Vec3 p_parentWorldEulerAngle,
                                                      Vec3 worldEulerAngle) {
  return worldEulerAngle - p_parentWorldEulerAngle;
}

void VeskUtils::SetWorldEulerAngle(Node* transform, Vec3 worldEulerAngle) {
  if (!transform) return;
  transform->SetLocalAngles(worldEulerAngle - GetWorldEulerAngle(transform->Parent()));
}

void VeskUtils::LookAt2DCoords(Node* p_objectToRotate, const Node* p_objectToLook,
                               float p_angleOffset) {
  if (!p_objectToRotate || !p_objectToLook) return;
  Vec3 target = p_objectToLook->Position();
  Vec3 own = p_objectToRotate->Position();
  const Camera* targetCamera = CameraManager::GetCameraThatDrawLayer(p_objectToLook->layer);
  const Camera* ownCamera = CameraManager::GetCameraThatDrawLayer(p_objectToRotate->layer);
  if (p_objectToLook->layer != p_objectToRotate->layer && targetCamera && ownCamera) {
    target = targetCamera->WorldToScreen(target);
    own = ownCamera->WorldToScreen(own);
  }
  const Vec2 direction(VectorHelper::Direction(target, own));
  float angle = Near(direction, Vec2(0))
                    ? 0
                    : Degrees(std::acos(std::clamp(glm::normalize(direction).x, -1.0f, 1.0f)));
  if (target.y > own.y) angle = -angle;
  p_objectToRotate->SetAngles({0, 0, std::nearbyint(angle + p_angleOffset)});
}

int VeskUtils::CalculateRendererNextDepth(Node* p_sceneObject) {
  if (!p_sceneObject) return 0;
  const std::vector<SpriteRenderer*> sprites = p_sceneObject->GetAllBelow<SpriteRenderer>();
  if (sprites.empty()) return 0;
  int highest = sprites.front()->sortingOrder;
  for (const SpriteRenderer* sprite : sprites) highest = std::max(highest, sprite->sortingOrder);
  return highest + 1;
}

bool VeskUtils::IsOutOfScreen(Node* p_object, bool p_quickAlgorithm, bool p_rendererCheck, bool) {
  if (!p_object) return false;
  const Camera* camera = CameraManager::CameraThatDrawObject(*p_object);
  if (!camera) return true;
  if (InRect(Vec2(camera->WorldToViewport(p_object->Position())), camera->viewport)) return false;
  if (!p_quickAlgorithm && p_rendererCheck) {
    for (const Vec2& corner : SpriteCorners(*p_object, *camera)) {
      if (InRect(corner, camera->viewport)) return false;
    }
  }
  return true;
}

bool VeskUtils::IsAnyPartOutOfScreen(Node* p_object, bool p_rendererCheck, bool) {
  if (!p_object) return false;
  const Camera* camera = CameraManager::CameraThatDrawObject(*p_object);
  if (!camera) return true;
  if (!p_rendererCheck) return false;
  const std::vector<Vec2> corners = SpriteCorners(*p_object, *camera);
  return std::ranges::any_of(corners,
                             [&](Vec2 corner) { return !InRect(corner, camera->viewport); });
}

float VeskUtils::GetObjectMass(Node* p_object, bool p_includeChildrens,
                               bool p_multiplyByGravityScale) {
  if (!p_object) return 0;
  std::vector<RigidBody*> bodies;
  if (p_includeChildrens) {
    bodies = SceneObjectExtension::GetNonMarkedComponentsInChildren<RigidBody>(p_object, false,
                                                                               false, false);
  }
  ListHelper::AddChecking(bodies,
                          SceneObjectExtension::GetNonMarkedComponent<RigidBody>(p_object, false));
  float mass = 0;
  for (const RigidBody* body : bodies) {
    mass += p_multiplyByGravityScale ? body->mass * body->gravityScale : body->mass;
  }
  return mass;
}

void VeskUtils::ClearRigidBody2D(RigidBody* p_body) {
  if (!p_body) return;
  const bool wasKinematic = p_body->IsKinematic();
  p_body->velocity = {0, 0};
  p_body->angularVelocity = 0;
  p_body->SetKinematic(true);
  p_body->SetKinematic(wasKinematic);
}

bool VeskUtils::IsChildObject(const Node* p_possibleParent, const Node* p_child,
                              bool p_includeSelf) {
  if (!p_possibleParent || !p_child) return false;
  if (p_includeSelf && p_possibleParent == p_child) return true;
  // Only the active part of the tree is looked at.
  if (!p_child->IsActiveInHierarchy()) return false;
  for (const Node* node = p_child->Parent(); node; node = node->Parent()) {
    if (node == p_possibleParent) return true;
  }
  return false;
}

}  // namespace orlo
