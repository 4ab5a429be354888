/*
 * Keeps the graphics state that drawing shares, and turns views, masks and triangles into OpenGL
 * ES calls. The first call that needs the pipeline links the main program and sets the lasting
 * state, blending and scissoring among it. SetView must come before drawing, as it sets the
 * uniform, viewport and scissor that later draws and clears obey. Render targets and kept pictures
 * redirect drawing by binding their own framebuffer, and put the outer one back when done. Running
 * counts of draws, clears and pixels let callers tell whether a frame wrote anything.
 */
#include "engine/render/gpu.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES3/gl3.h>

#include "engine/platform/window.h"

namespace orlo {
namespace {

// The view's edges land on -1 and 1: with centre 2 and width 4, view.z is 0.5, so x = 4 gives (4 -
// 2) * 0.5 = 1.
constexpr const char* kVertexShader = R"(
  uniform vec4 view;  // The centre, and two over the size.
  attribute vec2 position, uv;
  attribute vec4 color;
  varying vec2 texel;
  varying vec4 tint;
  void main() {
    texel = uv;
    tint = color;
    gl_Position = vec4((position - view.xy) * view.zw, 0, 1);
  })";

constexpr const char* kFragmentShader = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 texel;
  varying vec4 tint;
  void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

// Draws no colour: it marks where a mask's picture is opaque enough in the stencil buffer.
constexpr const char* kMaskShader = R"(
  precision highp float;
  uniform sampler2D picture;
  uniform float cutoff;
  varying vec2 texel;
  varying vec4 tint;
  void main() {
    vec4 color = texture2D(picture, texel) * tint;
    if (color.a <= cutoff) discard;
    gl_FragColor = color;
  })";

// Both programs bind these same locations, so the arrays enabled once in Pipeline serve either of
// them.
enum Attribute : GLuint { kPosition, kUv, kColor };

std::int64_t drawCalls = 0, clears = 0;
double drawnPixels = 0;
// Serial 0 means that no RenderTarget is present. Serials are never handed out twice, so a
// remembered one cannot match a later target.
std::uint64_t targetSerial = 0, lastTargetSerial = 0;
std::int64_t frameNumber = 0;

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached to the program.
  glDeleteShader(shader);
}

GLuint Link(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  for (const auto& [attribute, name] :
       {std::pair{kPosition, "position"}, {kUv, "uv"}, {kColor, "color"}}) {
    // Locations take effect at linking, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, attribute, name);
  }
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw NoDisplayError("the graphics driver refuses the game's shader");
  return program;
}

/// One program and one blend mode draw everything: a tint with alpha 0 adds light. The mask
/// program only marks the stencil buffer, and is linked when the first mask is drawn.
struct Pipeline {
  Pipeline() {
    Window::RequireContext();
    program = Link(kFragmentShader);
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    glUseProgram(program);
    view = glGetUniformLocation(program, "view");
    glEnable(GL_BLEND);
    // Colours are premultiplied: the result is source + target * (1 - source alpha). A source of
    // red 0.5 with alpha 0 over red 0.25 gives 0.75, which is how one blend mode also adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Stencil writes stay off except between BeginMask and EndMask.
    glStencilMask(0);
  }

  GLuint program;
  GLint view;
  GLuint maskProgram = 0;
  GLint maskView = -1, maskCutoff = -1;
  // Kept because uniforms belong to one program: BeginMask hands these to the mask program, which
  // SetView does not reach.
  std::array<float, 4> viewValues{};
  /// Of the present view, for counting what is drawn.
  float pixelsPerSquareUnit = 0;
};

Pipeline& RequirePipeline() {
  static Pipeline pipeline;
  return pipeline;
}

}  // namespace

bool Gpu::IsShowingFrames() { return Window::IsOpen(); }

// Null pixels reserve storage with undefined contents, as the framebuffer textures below do. The
// new texture is left bound.
unsigned Gpu::CreateTexture(int width, int height, const std::uint8_t* premultipliedPixels) {
  RequirePipeline();
  GLuint id = 0;
  glGenTextures(1, &id);
  BindTexture(id, true);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               premultipliedPixels);
  return id;
}

void Gpu::DeleteTexture(unsigned id) { glDeleteTextures(1, &id); }

void Gpu::BindTexture(unsigned id, bool isSmooth) {
  glBindTexture(GL_TEXTURE_2D, id);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, isSmooth ? GL_LINEAR : GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
}

// The uniform goes to the program in use, which must be the main one, so call this outside
// BeginMask and EndMask.
void Gpu::SetView(const Rect& view, const Rect& pixels) {
  const Vec2 center = view.Center();
  Pipeline& pipeline = RequirePipeline();
  pipeline.viewValues = {center.x, center.y, 2 / view.width, 2 / view.height};
  glUniform4fv(pipeline.view, 1, pipeline.viewValues.data());
  const glm::ivec2 corner(glm::round(pixels.Min())), size(glm::round(pixels.Size()));
  // A view of 4 by 2 units on 400 by 200 pixels gives 80000 / 8 = 10000 pixels per square unit.
  pipeline.pixelsPerSquareUnit = float(size.x) * float(size.y) / (view.width * view.height);
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void Gpu::Clear(Color color) {
  // Premultiplied like everything drawn. The scissor limits the clear to the rectangle of the last
  // SetView.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  ++clears;
}

void Gpu::ClearTarget(Color color) {
  // With scissoring on, only the present view would be cleared. It goes back on because later
  // draws and clears rely on it.
  glDisable(GL_SCISSOR_TEST);
  Clear(color);
  glEnable(GL_SCISSOR_TEST);
}

std::uint64_t Gpu::TargetSerial() { return targetSerial; }

bool Gpu::TargetKeepsFrames() { return targetSerial != 0 || Window::KeepsFrames(); }

void Gpu::SetBlending(bool isOn) {
  if (isOn) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

void Gpu::BeginMask(int bit, float alphaCutoff) {
  Pipeline& pipeline = RequirePipeline();
  if (!pipeline.maskProgram) {
    pipeline.maskProgram = Link(kMaskShader);
    pipeline.maskView = glGetUniformLocation(pipeline.maskProgram, "view");
    pipeline.maskCutoff = glGetUniformLocation(pipeline.maskProgram, "cutoff");
  }
  glUseProgram(pipeline.maskProgram);
  glUniform4fv(pipeline.maskView, 1, pipeline.viewValues.data());
  glUniform1f(pipeline.maskCutoff, alphaCutoff);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  // The mask limits glClear as well as drawing, so it is set first: for bit 1 it is 2, and marks
  // in the other bits survive.
  glStencilMask(1u << bit);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Each fragment the shader does not discard writes 0xff through the stencil mask, which sets
  // just the chosen bit.
  glStencilFunc(GL_ALWAYS, 0xff, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

// The stencil test stays on, passing everything, until ClipTo chooses what it compares.
void Gpu::EndMask() {
  glStencilMask(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUseProgram(RequirePipeline().program);
}

void Gpu::ClipTo(int bit) {
  if (bit < 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  // Only the chosen bit is compared: for bit 2 both reference and mask are 4, so marks in other
  // bits do not matter.
  glStencilFunc(GL_EQUAL, 1 << bit, 1u << bit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// The attribute pointers lead straight into the caller's memory, which OpenGL reads during
// glDrawElements. The vertices must not be empty, and no array buffer may be bound.
void Gpu::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
  const Vertex& first = vertices.front();
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                 indices.data());
  ++drawCalls;
  double area = 0;
  for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const Vec2 a = vertices[indices[corner]].position, b = vertices[indices[corner + 1]].position,
               c = vertices[indices[corner + 2]].position;
    // Half the cross product, absolute so that either winding counts: (0,0), (2,0), (0,3) give 6 /
    // 2 = 3 square units. Parts outside the view count too.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  drawnPixels += area * RequirePipeline().pixelsPerSquareUnit;
}

void Gpu::Finish() { glFinish(); }
std::int64_t Gpu::DrawCalls() { return drawCalls; }
// The stencil clear in BeginMask is left out, as it changes no colour.
std::int64_t Gpu::Writes() { return drawCalls + clears; }
double Gpu::DrawnPixels() { return drawnPixels; }

void Gpu::BeginFrame() { ++frameNumber; }

std::int64_t Gpu::FrameNumber() { return frameNumber; }

// The target is present from here until it is destroyed. Nested targets must go in reverse order,
// since each restores the serial and framebuffer it found.
RenderTarget::RenderTarget(int width, int height)
    : width_(width),
      height_(height),
      texture_(Gpu::CreateTexture(width, height, nullptr)),
      outerSerial_(std::exchange(targetSerial, ++lastTargetSerial)) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

RenderTarget::~RenderTarget() {
  targetSerial = outerSerial_;
  // Rebound before the deletion, because deleting a bound framebuffer falls back to framebuffer 0,
  // not to an outer target.
  glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  Gpu::DeleteTexture(texture_);
}

KeptPicture::KeptPicture(int width, int height)
    : width_(width), height_(height), texture_(Gpu::CreateTexture(width, height, nullptr)) {
  glGenFramebuffers(1, &framebuffer_);
}

KeptPicture::~KeptPicture() {
  glDeleteFramebuffers(1, &framebuffer_);
  Gpu::DeleteTexture(texture_);
}

void KeptPicture::Bind() const { Gpu::BindTexture(texture_, false); }

// The target serial stays that of the outer target. Only one outer framebuffer is remembered, so
// each call needs its EndDrawing before the next.
void KeptPicture::BeginDrawing() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

// Returns false, with nothing drawn, when copying is unavailable or the size differs, so the
// caller must draw the picture another way. The texture is attached in BeginDrawing, which must
// have run before.
bool KeptPicture::CopyTo(const Rect& pixels) const {
  using Blit = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
  // Framebuffers are copied from OpenGL ES 3 on.
  static const Blit blit = [] {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) return Blit{};
    return reinterpret_cast<Blit>(Window::GlFunction("glBlitFramebuffer"));
  }();
  if (!blit || pixels.width != float(width_) || pixels.height != float(height_)) return false;
  GLint outer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(outer));
  const int x = int(pixels.x), y = int(pixels.y);
  blit(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  ++drawCalls;  // A copy is a call of the frame's as much as a draw.
  drawnPixels += double(width_) * height_;
  // Binds both the read and the draw side again; otherwise later reads would still come from the
  // kept picture.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(outer));
  return true;
}

void KeptPicture::EndDrawing() { glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer_); }

// Reads whichever framebuffer is bound, so this target must be the present one.
Image RenderTarget::Read() const {
  Image image(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  image.Unpremultiply();
  return image;
}

}  // namespace orlo
