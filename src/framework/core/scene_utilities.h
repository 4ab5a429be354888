#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace orlo {

class BezierCurve;
class Camera;
class ParticleEmitter;
class Renderer;

enum class CameraView { Free, Square };

/// Fits the viewport of the camera on its node: the whole screen, or a square.
class ResizeCamera : public Component {
 public:
  static void Describe(TypeBuilder<ResizeCamera>& type);

  void CheckScreenType();
  /// A square in pixels: centred in landscape, and shrunk by `scale` there.
  void SetSquare();
  void RefreshScreenSize();
  void ScrictView(CameraView view) { cameraView = view; }

  void OnStart() override;
  void OnUpdate() override;

  CameraView cameraView = CameraView::Square;
  bool center = true;
  float scale = 1;
  /// Apply only when it starts.
  bool runOnlyOnce = false;

 private:
  float _cachedHeight = 0;
  float _cachedWidth = 0;
};

/// Stretches its node over what its camera shows, with a small margin: at start, and after the
/// screen's size changes.
class ScreenSizeObject : public Component {
 public:
  static void Describe(TypeBuilder<ScreenSizeObject>& type);

  bool CheckEveryCycle() const { return m_checkEveryCycle; }
  void SetCheckEveryCycle(bool check) { m_checkEveryCycle = check; }
  /// The camera that draws the node's layer, found once.
  Camera* CameraThatDrawThisObject();

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  virtual void MarkToRecalcSize() { _needRecalc = true; }
  virtual void CheckIfNeedRecalc();
  virtual void RecalcSize(bool p_force);

 private:
  bool m_checkEveryCycle = false;
  Ref<Camera> m_cameraThatDrawThisObject;
  bool _needRecalc = true;
  int _lastWidth = 0;
  int _lastHeight = 0;
};

/// Samples a curve into points relative to its node.
class CreateRoupe : public Component {
 public:
  static void Describe(TypeBuilder<CreateRoupe>& type);

  /// Points at least `distance` apart along the curve, and its start again to close the outline.
  std::vector<Vec3> GetPointArray(float distance) const;

  Ref<Renderer> line;
  Ref<BezierCurve> curve;
};

/// The build's symbols, which only editor tooling reads or writes: in the game the list is empty.
class GlobalDefinesManager {
 public:
  static std::vector<std::string>& Defines();
  static void SetDefines(std::vector<std::string> defines);
  static void Load();
  static std::vector<std::string> ParseDefines() { return {}; }
  static std::vector<std::string> ParseDefines(std::string_view) { return {}; }
  static void AddDefinesInRemoveList();
  /// Notes the name for removal, once, and takes it out of the list.
  static void RemoveDefineChecking(const std::string& p_defineName);
  static void AddDefineChecking(const std::string&) {}
  static void Save() {}
  static const std::vector<std::string>& RemoveList();
};

/// Runs the particle effect on its node on real time, so that it plays on while the game is
/// paused, and stops it at the end of its cycle.
class IgnoreParticleTimeScale : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<ParticleEmitter> particle;
};

class RoutineUtil {
 public:
  /// Ends once that much real time has passed, also at time scale 0.
  static Routine WaitForRealSeconds(float time);
};

}  // namespace orlo
