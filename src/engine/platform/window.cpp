/*
 * Holds the SDL window and its GL context, and turns SDL's events into calls on Input and Screen.
 * Open makes a window to be seen, RequireContext a hidden one when there is none; both go through
 * Create, which leaves the new context current. PumpEvents sends each pending event through
 * OnEvent, which reports input at once and gathers window events in the shared news, then gives
 * Screen the current size. SizeInPixels, PumpEvents and Present need the window, so Open or
 * RequireContext must come first.
 */
#include "engine/platform/window.h"

#include <string>

#include <EGL/egl.h>
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace orlo {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 240};

// Several codes may share a Key, as both Enter keys do. Codes not listed are ignored.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_MENU, Key::Menu},     {SDLK_APPLICATION, Key::Menu},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},       {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
    {SDLK_w, Key::W},           {SDLK_a, Key::A},
    {SDLK_s, Key::S},           {SDLK_d, Key::D},
    {SDLK_g, Key::G},
};

SDL_Window* window = nullptr;
// Stays false after RequireContext, which sets window but shows nothing.
bool isShown = false;
bool keepsFrames = false;
// Kept between PumpEvents calls: focus and closing carry over, while exposure is cleared for each
// batch.
Window::News news;

// SDL_GetError holds the latest error, so this must run before another SDL call can replace it.
[[noreturn]] void Fail(const char* what) {
  throw NoDisplayError(std::string(what) + " (" + SDL_GetError() + ")");
}

void Create(const char* title, glm::ivec2 size, Uint32 flags) {
  // SDL reads the hint and the attributes when it creates the window and context, so they are set
  // first.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // For sprite masks.
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) Fail("OpenGL ES 2 is not available");
}

/// Asks EGL, where the context has come from it, to keep the back buffer's picture when it is
/// shown; true if it will.
bool AskToKeepFrames() {
  using Current = EGLDisplay (*)();
  using Surface = EGLSurface (*)(EGLint);
  using SetAttribute = EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint);
  using Query = EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*);
  const auto display = reinterpret_cast<Current>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
  const auto surface = reinterpret_cast<Surface>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
  const auto set = reinterpret_cast<SetAttribute>(SDL_GL_GetProcAddress("eglSurfaceAttrib"));
  const auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("eglQuerySurface"));
  // Without these functions, or without a current EGL display and surface, the answer is no.
  if (!display || !surface || !set || !query) return false;
  const EGLDisplay shown = display();
  const EGLSurface drawn = surface(EGL_DRAW);
  if (shown == EGL_NO_DISPLAY || drawn == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  // Reading the attribute back makes the surface itself confirm the setting.
  return set(shown, drawn, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         query(shown, drawn, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

/// From a share of the window, measured from its top left, to screen pixels.
Vec2 ToScreen(float x, float y) {
  // Flips y, then moves the origin to the viewport's corner. In a 1920x1080 window whose viewport
  // starts at (240, 0), the share (0.5, 0.25) gives (960, 810) and then (720, 810). A point on the
  // left bar gets a negative x.
  return Vec2(x, 1 - y) * Screen::WindowSize() - Screen::Viewport().Min();
}

Vec2 MouseToScreen(int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // Mouse positions and SDL_GetWindowSize are in the same units, which may be larger than pixels,
  // so a share is taken first. The half aims at the unit's middle: x 0 in a width of 1024 is 0.5 /
  // 1024.
  const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(size);
  return ToScreen(share.x, share.y);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) Input::ReportKey(Key::MouseRight, isDown);
  if (event.button == SDL_BUTTON_MIDDLE) Input::ReportKey(Key::MouseMiddle, isDown);
  if (event.button == SDL_BUTTON_LEFT) {
    Input::ReportTouch(Input::kMouseContact, isDown ? TouchPhase::Began : TouchPhase::Ended,
                       MouseToScreen(event.x, event.y));
  }
}

void OnKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // A held key sends repeated key-downs; dropping them leaves one report per press.
    if (code == event.keysym.sym && !event.repeat)
      Input::ReportKey(key, event.state == SDL_PRESSED);
  }
}

void OnEvent(const SDL_Event& event) {
  const auto reportFinger = [&finger = event.tfinger](TouchPhase phase) {
    Input::ReportTouch(finger.fingerId, phase, ToScreen(finger.x, finger.y));
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
      return reportFinger(TouchPhase::Began);
    case SDL_FINGERMOTION:
      return reportFinger(TouchPhase::Moved);
    case SDL_FINGERUP:
      return reportFinger(TouchPhase::Ended);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION: {
      const Vec2 position = MouseToScreen(event.motion.x, event.motion.y);
      Input::ReportHover(position);
      // Sent whether or not the left button is down.
      return Input::ReportTouch(Input::kMouseContact, TouchPhase::Moved, position);
    }
    case SDL_MOUSEWHEEL:
      return Input::ReportScroll(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return Input::ReportText(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.hasFocus = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) news.hasFocus = false;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) news.wasExposed = true;
      return;
    case SDL_QUIT:
      news.wasClosed = true;
  }
}

}  // namespace

void Window::Open(const char* title, glm::ivec2 size, bool isFullScreen) {
  // Otherwise a finger would also arrive as mouse events and be reported twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that focuses the window count as a click too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left alone, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,KMSDRM");
  // The game draws through EGL alone: on X11, SDL would otherwise load the GLX driver too, only to
  // set it aside, which costs a tenth of a second at launch.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");

  Create(title, size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  keepsFrames = AskToKeepFrames();
  SDL_PumpEvents();  // Lets a full-screen window take its size.
  isShown = true;
}

bool Window::IsOpen() { return isShown; }

void Window::RequireContext() {
  if (window) return;
  // Leaves SIGINT and SIGTERM to end the process, where SDL would turn them into an SDL_QUIT event
  // that waits to be polled.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override outranks SDL_VIDEODRIVER in the environment, which a plain hint would not.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("off-screen drawing is not available");
  Create("", {1, 1}, SDL_WINDOW_HIDDEN);
}

glm::ivec2 Window::SizeInPixels() {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

Window::News Window::PumpEvents() {
  news.wasExposed = false;
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
  // Read after the events, so that a resize among them already counts.
  const glm::ivec2 size = SizeInPixels();
  Screen::SetWindowSize(size.x, size.y);
  news.isVisible = !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  return news;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void* Window::GlFunction(const char* name) { return SDL_GL_GetProcAddress(name); }

bool Window::KeepsFrames() { return keepsFrames; }

}  // namespace orlo
