#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/image.h"

namespace orlo {

/// A corner of a triangle, in world units, with a premultiplied tint.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  std::array<std::uint8_t, 4> color;
};

/// The OpenGL ES 2 back end. It draws in the window's context; a headless run gets a hidden one at
/// its first need of it. Throws `NoDisplayError` if there is none to be had.
class Gpu {
 public:
  /// True in the game; false in a headless run, where a frame may never be asked for.
  static bool IsShowingFrames();

  static unsigned CreateTexture(int width, int height, const std::uint8_t* premultipliedPixels);
  static void DeleteTexture(unsigned id);
  static void BindTexture(unsigned id, bool isSmooth);

  /// Maps `view`, in world units, onto `pixels` of the target, and confines drawing to them.
  static void SetView(const Rect& view, const Rect& pixels);
  static void Clear(Color color);
  /// Clears all of the present target, whatever the view.
  static void ClearTarget(Color color);
  /// Tells the present target from every other: 0 for the window.
  static std::uint64_t TargetSerial();
  /// Whether what was drawn into the present target is still there at the next frame.
  static bool TargetKeepsFrames();
  /// Off, a picture replaces what is under it, alpha and all.
  static void SetBlending(bool isOn);
  /// Until `EndMask`, drawing marks stencil bit `bit`, 0 to 7, where the picture is more opaque
  /// than the cutoff, and shows nothing. The bit is cleared first within the view.
  static void BeginMask(int bit, float alphaCutoff);
  static void EndMask();
  /// From now on only what falls where that bit is marked shows; -1 for everywhere.
  static void ClipTo(int bit);
  static void DrawTriangles(std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices);
  /// Waits until all is drawn.
  static void Finish();
  /// Draw calls since launch.
  static std::int64_t DrawCalls();
  /// Draw calls, copies and clears since launch: all that may change a target.
  static std::int64_t Writes();
  /// Pixels of the targets that the triangles drawn since launch cover, each counted as often as
  /// it is drawn over, the part out of view too; a copy of a picture counts all of it.
  static double DrawnPixels();
  /// Frames begun since launch; the frame begins one more.
  static void BeginFrame();
  static std::int64_t FrameNumber();
};

/// While it exists, drawing goes into its picture instead of the window.
class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;

  Image Read() const;

 private:
  int width_, height_;
  unsigned texture_, framebuffer_ = 0, stencil_ = 0;
  int outerFramebuffer_ = 0;
  std::uint64_t outerSerial_;
};

/// A picture that stays on the GPU between frames: drawn into now and then, and drawn from.
class KeptPicture {
 public:
  KeptPicture(int width, int height);
  ~KeptPicture();
  KeptPicture(const KeptPicture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Makes it the texture that the GPU draws with, a texel to a pixel.
  void Bind() const;
  /// Until `EndDrawing`, drawing goes into it.
  void BeginDrawing();
  void EndDrawing();
  /// Copies it as it is, without drawing, to where `pixels` lie in the present target, if the GPU
  /// can; false if it cannot.
  bool CopyTo(const Rect& pixels) const;

 private:
  int width_, height_;
  unsigned texture_, framebuffer_ = 0;
  int outerFramebuffer_ = 0;
};

}  // namespace orlo
