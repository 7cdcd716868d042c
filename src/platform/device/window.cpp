/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either visible or hidden with a renderbuffer
 * to draw into, and reads pictures back for PNG files. Both constructors go through Open and, when
 * SDL refuses, through Fail, which undoes the partial work because a constructor that throws gets
 * no destructor call. A nonzero framebuffer marks the hidden kind, and PixelSize goes by it.
 */
#include "platform/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/scene/screen.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

inline namespace Platform {
namespace {

/// Leaves room for the window's title bar.
constexpr float ShareOfDisplay = 0.9f;
constexpr int SmallestWindowHeight = 480;
constexpr int UsualWindowHeight = 960;

int PortraitWidth(int height) { return static_cast<int>(height * Screen::CanvasWidth / Screen::ShortestCanvas); }

bool HasNoDisplay() {
  // SDL gives a null name until video is initialised, and a string_view cannot be made from null,
  // so SDL_InitSubSystem must have succeeded first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

}

Window::Window(const std::string& title) {
  // Through EGL, which reports a missing driver; through GLX the X library would end the process over it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
  // Unless a driver was asked for by name, SDL ends its search at one whose windows nobody can see.
  if (HasNoDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Fail takes its reason from SDL's error text, and no SDL call has failed here to set one.
    SDL_SetError("there is no display");
    Fail();
  }
  SDL_Rect display;
  // With 1000 usable rows the window is 900 high; with 500 the minimum of 480 wins over 450. When
  // the bounds cannot be read, display holds nothing usable and is left alone.
  const int height = SDL_GetDisplayUsableBounds(0, &display) == 0
                         ? std::max(SmallestWindowHeight, static_cast<int>(display.h * ShareOfDisplay))
                         : UsualWindowHeight;
  if (!Open(title, PortraitWidth(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) Fail();
  SDL_SetWindowMinimumSize(_window, PortraitWidth(SmallestWindowHeight), SmallestWindowHeight);
  // Frames are paced by sleeping, whatever the display's rate.
  SDL_GL_SetSwapInterval(0);
}

Window::Window(int width, int height) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver does not free all it allocates, so leaks are tracked only up to the first picture.
  __lsan_disable();
#endif
  // This priority wins even over the environment variable that names a driver. Both hints must be
  // set before the video subsystem starts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window can be 1 x 1, as the picture's size comes from the renderbuffer that Resize
  // allocates.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !Open("", 1, 1, SDL_WINDOW_HIDDEN)) Fail();
  glGenFramebuffers(1, &_framebuffer);
  glGenRenderbuffers(1, &_renderbuffer);
  Resize(width, height);
}

Window::~Window() {
  // The framebuffer and renderbuffer go with the context, so they are not deleted one by one.
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 Window::ToPixels(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  // Mouse events count from the top in window units, which a high-density display makes larger
  // than pixels. In a 400 x 800 window of 800 x 1600 pixels, (100, 200) is flipped to (100, 600)
  // and scaled to (200, 1200).
  return Vector2(x, height - y) * Vector2(Width(), Height()) / Vector2(width, height);
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED; }

void Window::Resize(int width, int height) {
  _pictureSize = {width, height};
  // The framebuffer stays bound afterwards, as the target for drawing and the source for SavePng.
  // New storage drops the old picture.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("Cannot draw a picture of " + std::to_string(width) + " x " + std::to_string(height));
  }
}

void Window::Present() {
  if (HasNoDisplay()) {
    glFinish();
  } else {
    SDL_GL_SwapWindow(_window);
  }
}

void Window::SavePng(const std::string& path) const {
  const auto [width, height] = PixelSize();
  std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
  // Four bytes a pixel fit GL's default row alignment, so the rows arrive without padding.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  for (int y = 0; picture && y < height; ++y) {
    // GL delivers the bottom row first and a surface starts at the top: of 3 rows, row 0 goes to
    // row 2. The step is the pitch, since SDL may pad rows of 3-byte pixels.
    auto* row = static_cast<std::uint8_t*>(picture->pixels) + (height - 1 - y) * picture->pitch;
    for (int x = 0; x < width; ++x) std::copy_n(&pixels[std::size_t{4} * (y * width + x)], 3, row + 3 * x);
  }
  if (!picture || IMG_SavePNG(picture.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
  }
}

bool Window::Open(const std::string& title, int width, int height, unsigned flags) {
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags | SDL_WINDOW_OPENGL);
  _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
  return _context != nullptr;
}

void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  _context = _window = nullptr;
}

void Window::Fail() {
  // Copied before the clean-up, whose SDL calls may overwrite the text.
  const std::string reason = SDL_GetError();
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("Cannot open a window with OpenGL ES 3.0 graphics: " + reason);
}

std::array<int, 2> Window::PixelSize() const {
  std::array<int, 2> size = _pictureSize;
  if (!_framebuffer) SDL_GL_GetDrawableSize(_window, &size[0], &size[1]);
  return size;
}

}
