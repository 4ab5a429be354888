#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace orlo {

class RigidBody;

/// The framework's utilities. They accept missing arguments, and no failure reaches the caller:
/// they answer false, "", null, -1, an empty list or no change.
class VeskUtils {
 public:
  // Deferred destruction. A node is renamed and switched off while it waits, and is gone at the
  // latest right after the next scene load.

  /// Destroys the node or component after `p_time` seconds, of real time unless asked otherwise.
  /// A second hand-over of the same object restarts its wait.
  static void Destroy(Ref<Object> p_object, float p_time, bool p_ignoreTimeScale,
                      bool p_onlyDestroyInEditor);
  /// At the first frame it can. A float argument would be taken for the flag, so none is allowed.
  template <std::same_as<bool> Flag>
  static void Destroy(Ref<Object> p_object, Flag p_onlyDestroyInEditor) {
    Destroy(std::move(p_object), 0, true, p_onlyDestroyInEditor);
  }
  /// As soon as its marker starts.
  static void DestroyImmediate(Ref<Object> p_object, bool p_onlyDestroyInEditor);

  // Paths: "/" is the only separator after correction.

  /// The player's data folder.
  static std::string GetCurrentDataPath();
  /// Slashes only, none doubled.
  static std::string PathCorrection(std::string_view p_path);
  static std::string PathCombine(std::string_view p_path1, std::string_view p_path2);
  /// A file in a folder, under the data folder when the folder is relative; the folders are made
  /// on request.
  static std::string GetCompleteDataPath(std::string_view p_folder, std::string_view p_file,
                                         bool p_folderIsRelativePath, bool p_forceCreateDirectory);
  /// The path without every occurrence of the given part, and without a slash at either end.
  static std::string PathUncombine(std::string_view p_path, std::string_view p_pathToUncombine);
  /// The path from the folder on, with or without the folder.
  static std::string GetSubPathInsideFolder(std::string_view p_fullPath, std::string_view p_folder,
                                            bool p_includeFolder);
  /// The last piece of the path; its extension is what follows its last dot.
  static std::string GetFileName(std::string_view p_fileWithPathOrFileName,
                                 bool p_includeFileExtension);
  static std::string GetFileExtension(std::string_view p_fileWithPathOrFileName);
  /// The files below the folder, at any depth, whose names match a pattern of "*" and "?".
  static std::vector<std::string> SearchFiles(std::string_view p_dir, std::string_view p_pattern);
  static std::string SearchFile(std::string_view p_dir, std::string_view p_fileName);
  /// Among the game's content.
  static std::string SearchFile(std::string_view p_fileName);
  static bool FileExists(std::string_view p_fileName) { return !SearchFile(p_fileName).empty(); }

  // Transforms, placement and bodies.

  /// Per axis; 0 where the parent's is 0.
  static Vec3 GetLocalScaleFromWorldScale(Vec3 p_parentLossyScale, Vec3 worldScale);
  static Vec3 GetLocalScaleFromWorldScale(const Node* transform, Vec3 worldScale);
  static void SetLossyScale(Node* transform, Vec3 worldScale);
  /// The sum of the local angles up the tree, not wrapped.
  static Vec3 GetWorldEulerAngle(const Node* transform);
  static Vec3 GetLocalEulerAngleFromWorldEulerAngle(Vec3 p_parentWorldEulerAngle,
                                                    Vec3 worldEulerAngle);
  static void SetWorldEulerAngle(Node* transform, Vec3 worldEulerAngle);
  /// Turns the first about z so that its negative x axis points at the second.
  static void LookAt2DCoords(Node* p_objectToRotate, const Node* p_objectToLook,
                             float p_angleOffset);
  /// One more than the highest sorting order of the sprites of the node and its active tree.
  static int CalculateRendererNextDepth(Node* p_sceneObject);
  /// No camera draws it, or neither its position nor (when asked) a corner of its sprites is in
  /// view.
  static bool IsOutOfScreen(Node* p_object, bool p_quickAlgorithm, bool p_rendererCheck,
                            bool p_unused = false);
  /// A corner of one of its sprites is out of view.
  static bool IsAnyPartOutOfScreen(Node* p_object, bool p_rendererCheck, bool p_unused = false);
  static float GetObjectMass(Node* p_object, bool p_includeChildrens,
                             bool p_multiplyByGravityScale);
  /// Stops the body and drops the forces queued for its next step.
  static void ClearRigidBody2D(RigidBody* p_body);
  /// Editor flags, which change nothing in the running game.
  static void LockObject(Node*, bool) {}
  static void UnlockObject(Node*, bool) {}
  static void LockObjectLogic(Node*) {}
  static void UnlockObjectLogic(Node*) {}
  /// Whether `p_possibleParent` is an ancestor of `p_child`, or with `p_includeSelf` the same.
  static bool IsChildObject(const Node* p_possibleParent, const Node* p_child, bool p_includeSelf);
};

}  // namespace orlo
