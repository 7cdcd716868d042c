#pragma once

#include <optional>

#include "platform/core/geometry.h"

inline namespace Platform {

/// The phone-shaped part of the window that the game fills. Screen points are pixels from its lower left corner.
class Screen {
 public:
  static constexpr float CanvasWidth = 1080;
  static constexpr float ShortestCanvas = 1920;
  static constexpr float TallestCanvas = 2400;

  Screen() { FitInto(540, 960); }

  /// Takes as much of a window of that many pixels as the canvas's shapes allow, in its middle.
  void FitInto(int windowWidth, int windowHeight);

  float Width() const { return _viewport.Width; }
  float Height() const { return _viewport.Height; }
  Vector2 Size() const { return _viewport.Size(); }
  /// Where the screen lies in the window, in whole pixels from the window's lower left corner.
  Rect Viewport() const { return _viewport; }
  float PixelsPerUnit() const { return Width() / CanvasWidth; }
  Vector2 CanvasSize() const { return Size() / PixelsPerUnit(); }
  /// Whether a screen point lies on the picture rather than in a bar beside, above or below it.
  bool Shows(Vector2 point) const { return Rect{0, 0, Width(), Height()}.Contains(point); }
  /// The point itself if the picture shows it, or else the nearest point of the picture's outermost pixels.
  Vector2 NearestShown(Vector2 point) const;

  /// The part that no notch or rounded corner covers.
  Rect SafeArea() const { return _safeArea.value_or(Rect{0, 0, Width(), Height()}); }
  void SetSafeArea(Rect area) { _safeArea = area; }

  bool NeverSleeps() const { return _neverSleeps; }
  void SetNeverSleeps(bool neverSleeps) { _neverSleeps = neverSleeps; }

 private:
  Rect _viewport;
  std::optional<Rect> _safeArea;
  bool _neverSleeps = false;
};

}
