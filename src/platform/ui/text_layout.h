#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

inline namespace Platform {

/// A text with its tags read: `<color=red>`, `<color=#rrggbb>`, `<link="address">`, `<u>` and their ends. Anything else
/// between angle brackets is text.
struct RichText {
  static constexpr int NoLink = -1;

  struct Letter {
    char32_t Character = 0;
    std::optional<Color> Tint;
    int Link = NoLink;
    bool IsUnderlined = false;
  };

  static RichText Parse(std::string_view markup);
  /// The text as a reader sees it.
  std::string Plain() const;

  std::vector<Letter> Letters;
  std::vector<std::string> Links;
};

enum class ETextAlign { Left, Center, Right };
enum class ETextAnchor { Top, Middle, Bottom };

/// How a text is set in its rectangle. One that does not fit shrinks, but not below `MinSize`.
struct TextFormat {
  float Size = 38;
  float MinSize = 20;
  ETextAlign Align = ETextAlign::Center;
  ETextAnchor Anchor = ETextAnchor::Middle;
  bool Wraps = false;

  bool operator==(const TextFormat&) const = default;
};

/// Where each letter of a text stands in a box whose lower left corner is the origin.
struct TextLayout {
  struct Glyph {
    RichText::Letter Letter;
    /// The left end of the letter's baseline.
    Vector2 Pen;
    float Advance = 0;
  };

  static TextLayout Of(const RichText& text, const TextFormat& format, Vector2 box);

  std::vector<Glyph> Glyphs;
  float FontSize = 0;
  int Lines = 0;
  /// The room the lines take.
  Vector2 Extent{0, 0};
  /// False when even the smallest size runs over the box.
  bool Fits = true;
};

}
