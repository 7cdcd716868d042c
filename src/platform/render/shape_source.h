#pragma once

#include <string_view>

#include "platform/core/game_files.h"
#include "platform/render/coverage.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

inline namespace Platform {

/// Turns the outlines shipped with the game, the font's letters and the icons' shapes, into pixels.
class ShapeSource {
 public:
  struct Letter {
    Coverage Shape;
    /// From the pen to the shape's upper left corner, with y up.
    int Left = 0;
    int Top = 0;
    float Advance = 0;
  };

  /// Throws when the font is missing.
  explicit ShapeSource(GameFiles files);
  ShapeSource(const ShapeSource&) = delete;
  ~ShapeSource();

  Letter DrawLetter(char32_t character, int pixelsPerEm) const;
  /// Throws when the shape is missing.
  Coverage DrawIcon(std::string_view name, int size) const;

 private:
  GameFiles _files;
  std::string _font;
  FT_LibraryRec_* _library = nullptr;
  FT_FaceRec_* _face = nullptr;
};

}
