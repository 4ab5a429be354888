#pragma once

#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace orlo {

class Renderer;

/// An upright orthographic view along the z axis, centred on its node.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The enabled cameras in the order in which they draw: by depth, then by age.
  static std::vector<Camera*> All();
  /// The first of those; empty when there is none.
  static Ref<Camera> Main();

  /// The world rectangle that it shows on the screen.
  Rect View() const;
  /// The screen pixels that it draws into.
  Rect PixelRect() const;
  /// The same in the window, or the present `RenderTarget`, which may have bars beside the screen.
  Rect TargetPixels() const;
  /// Whether a renderer's layer and distance let this camera draw it.
  bool Sees(const Renderer& renderer) const;
  /// Whether it draws that layer at that depth.
  bool Sees(int layer, float z) const;

  /// In these, z outside the world is the distance from the camera. The viewport runs from (0, 0)
  /// at the lower left to (1, 1).
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;

  /// Draws its view into a picture of that size and reads it back; also while it is disabled.
  Image Capture(int width, int height) const;
  /// Draws into these pixels of the present target. A camera that clears may keep what stands
  /// still from one such frame to the next, so that only what moves is drawn again; and where
  /// the target still holds its frame before, and it alone draws this frame, only what changed.
  void Draw(const Rect& view, const Rect& pixels, bool keepsWhatStandsStill = false,
            bool onLastFrame = false) const;

  void OnEnable() override;
  void OnDisable() override;

  /// Half the height of the view.
  float orthographicSize = Screen::kViewHeight / 2;
  float depth = 0;
  /// One bit for each layer that it draws.
  int cullingMask = ~0;
  bool clears = true;
  Color background = kBlack;
  float nearPlane = 0;
  float farPlane = 1000;
  /// Its share of the screen.
  Rect viewport{0, 0, 1, 1};

 private:
  Rect ViewWithAspect(float aspect) const;
};

}  // namespace orlo
