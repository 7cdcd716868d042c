#pragma once

#include <array>
#include <string>

#include "platform/core/geometry.h"

struct SDL_Window;

inline namespace Platform {

/// A surface to draw on, with a current OpenGL ES 3.0 context. Both constructors throw when there is none to be had.
class Window {
 public:
  /// Opens a resizable portrait window that fits the display.
  explicit Window(const std::string& title);
  /// A picture of that many pixels that is never shown and needs no display.
  Window(int width, int height);
  Window(const Window&) = delete;
  ~Window();

  /// The size in pixels.
  int Width() const { return PixelSize()[0]; }
  int Height() const { return PixelSize()[1]; }
  /// From the coordinates of a mouse event to pixels from the lower left corner.
  Vector2 ToPixels(int x, int y) const;
  bool IsMinimized() const;

  /// Gives a picture that is never shown another size.
  void Resize(int width, int height);
  /// Shows what was drawn; where there is no display, waits until it is complete.
  void Present();
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  bool Open(const std::string& title, int width, int height, unsigned flags);
  void Close();
  [[noreturn]] void Fail();
  std::array<int, 2> PixelSize() const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  /// The target of a picture that is never shown.
  unsigned _framebuffer = 0;
  unsigned _renderbuffer = 0;
  std::array<int, 2> _pictureSize{};
};

}
