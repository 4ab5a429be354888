#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace orlo {

class Camera;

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

}  // namespace orlo
