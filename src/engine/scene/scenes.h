#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace orlo {

class Node;
class SortingLayerTable;

/// A scene on its way in.
class SceneLoad {
 public:
  /// Where the progress stops while activation is held.
  static constexpr float kReady = 0.9f;

  /// While false, the loaded scene waits and the present one goes on.
  bool allowActivation = true;

  float Progress() const { return progress_; }
  /// The scene's file turned out to be broken, which was logged. It will never be activated.
  bool HasFailed() const { return hasFailed_; }

 private:
  friend class Scenes;

  std::string name_;
  Ref<Node> tree_;
  std::shared_ptr<const SortingLayerTable> sortingLayers_;
  float progress_ = 0;
  bool hasFailed_ = false;
};

/// The one active scene. Changes happen at the end of a tick, and the latest request wins.
/// A scene that is missing or broken logs an error and leaves the present one running.
class Scenes {
 public:
  static bool Exists(std::string_view name);
  /// "" before the first scene.
  static const std::string& ActiveName();

  static void Load(std::string_view name);
  /// The latest load asked for, until it is activated or fails; null when there is none.
  static std::shared_ptr<SceneLoad> Pending();
  /// Builds the scene in one tick and activates it in a later one. Null for a missing scene.
  static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

  /// For the engine's loop.
  static void RunPendingChange();

 private:
  static void Build(SceneLoad& load);
  static void Activate(SceneLoad& load);
};

}  // namespace orlo
