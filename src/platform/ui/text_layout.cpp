/*
 * Turns markup into letters with their own colour, link and underline, then gives each a place in
 * a box. Parsing walks the string once while a set of open tags tracks what applies to the next
 * letter. Layout has two passes: it breaks and measures lines at ever smaller sizes until they fit
 * or the minimum is reached, then sets the letters from the top line down. Line widths are
 * measured in ems, so they hold at any size.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "platform/core/texts.h"
#include "platform/ui/font_metrics.h"

inline namespace Platform {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float FitTolerance = 0.5f;

/// The named colours are softened so that they read well on a dark panel.
std::optional<Color> TagColor(std::string_view name) {
  constexpr std::pair<std::string_view, unsigned> Named[] = {
      {"white", 0xffffff}, {"red", 0xff5a52}, {"green", 0x86e04f}, {"yellow", 0xffd54a}, {"blue", 0x5bb8ff}};
  for (const auto& [known, rgb] : Named) {
    if (known == name) return Rgb(rgb);
  }
  if (name.size() != 7 || name.front() != '#') return std::nullopt;
  unsigned rgb = 0;
  const char* end = name.data() + name.size();
  // Parsing must reach the end: "#12g456" stops at the g and is no colour.
  return std::from_chars(name.data() + 1, end, rgb, 16).ptr == end ? std::optional(Rgb(rgb)) : std::nullopt;
}

/// The tags that are open at a point of a text.
struct OpenTags {
  /// False for what is no tag.
  bool Apply(std::string_view tag, std::vector<std::string>& links) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    // An unknown colour falls through to the refusal below, so the tag stays visible as text.
    if (name == "color" && TagColor(value)) {
      Colors.push_back(*TagColor(value));
    } else if (tag == "/color") {
      // Colours nest, so closing one brings back the one around it; a stray end tag is swallowed.
      if (!Colors.empty()) Colors.pop_back();
    } else if (name == "link") {
      Link = static_cast<int>(links.size());
      links.emplace_back(value);
    } else if (tag == "/link") {
      Link = RichText::NoLink;
    } else if (tag == "u" || tag == "/u") {
      IsUnderlined = tag == "u";
    } else {
      return false;
    }
    return true;
  }

  std::vector<Color> Colors;
  int Link = RichText::NoLink;
  bool IsUnderlined = false;
};

using LetterRun = std::span<const RichText::Letter>;

float WidthInEms(LetterRun letters) {
  float width = 0;
  for (const RichText::Letter& letter : letters) width += FontMetrics::Advance(letter.Character);
  return width;
}

/// Lines break at spaces only: a word that is too long makes the text shrink instead.
std::vector<LetterRun> BreakIntoLines(LetterRun letters, float widthInEms) {
  std::vector<LetterRun> lines;
  size_t start = 0;
  std::optional<size_t> lastSpace;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t character = letters[i].Character;
    width += FontMetrics::Advance(character);
    if (character == U' ') {
      lastSpace = i;
    } else if (character == U'\n' || (width > widthInEms && lastSpace)) {
      // With a limit of 4 and every character 1 wide, "aa bb" overflows at the last b and breaks
      // at index 2, dropping the space.
      const size_t end = character == U'\n' ? i : *lastSpace;
      lines.push_back(letters.subspan(start, end - start));
      start = end + 1;
      lastSpace.reset();
      // The letters already read past the break belong to the new line, so their width carries
      // over.
      width = WidthInEms(letters.subspan(start, i + 1 - start));
    }
  }
  lines.push_back(letters.subspan(start));
  return lines;
}

}

RichText RichText::Parse(std::string_view markup) {
  RichText text;
  OpenTags tags;
  while (!markup.empty()) {
    const size_t tagEnd = markup.front() == '<' ? markup.find('>') : markup.npos;
    if (tagEnd != markup.npos && tags.Apply(markup.substr(1, tagEnd - 1), text.Links)) {
      markup.remove_prefix(tagEnd + 1);
      continue;
    }
    // The search starts at 1 to pass a refused "<", so the loop always advances: "<b>c" becomes
    // one run.
    const std::string_view run = markup.substr(0, markup.find('<', 1));
    const std::optional<Color> tint = tags.Colors.empty() ? std::nullopt : std::optional(tags.Colors.back());
    for (const char32_t character : DecodeUtf8(run)) {
      text.Letters.push_back({character, tint, tags.Link, tags.IsUnderlined});
    }
    markup.remove_prefix(run.size());
  }
  return text;
}

std::string RichText::Plain() const {
  std::u32string plain;
  for (const Letter& letter : Letters) plain += letter.Character;
  return EncodeUtf8(plain);
}

TextLayout TextLayout::Of(const RichText& text, const TextFormat& format, Vector2 box) {
  TextLayout layout;
  std::vector<LetterRun> lines;
  // The clamp makes the last try exactly the minimum: from 38 the sizes go 36.1, 34.3 and so on
  // down to 20.
  for (float size = format.Size;; size = std::max(size * ShrinkStep, format.MinSize)) {
    lines = BreakIntoLines(text.Letters, format.Wraps ? (box.x + FitTolerance) / size : INFINITY);
    float widest = 0;
    for (const LetterRun line : lines) widest = std::max(widest, WidthInEms(line));
    layout.FontSize = size;
    layout.Lines = static_cast<int>(lines.size());
    layout.Extent = Vector2(widest, layout.Lines * FontMetrics::LineHeight) * size;
    // The air above the first line and below the last may hang over the box.
    const float inkHeight = layout.Extent.y - (FontMetrics::LineHeight - 1) * size;
    layout.Fits = layout.Extent.x <= box.x + FitTolerance && inkHeight <= box.y + FitTolerance;
    if (layout.Fits || size <= format.MinSize) break;
  }

  const float size = layout.FontSize;
  // The anchor counts 0, 1 or 2 halves of the free height: for a box 100 high and lines taking 40,
  // the top is 100, 70 or 40.
  const float top = box.y - (box.y - layout.Extent.y) * static_cast<int>(format.Anchor) / 2;
  // Half a line down and half a capital more puts the capitals in the middle of their line.
  float baseline = top - (FontMetrics::LineHeight + FontMetrics::CapHeight) / 2 * size;
  for (const LetterRun line : lines) {
    float x = (box.x - WidthInEms(line) * size) * static_cast<int>(format.Align) / 2;
    for (const RichText::Letter& letter : line) {
      const float advance = FontMetrics::Advance(letter.Character) * size;
      layout.Glyphs.push_back({letter, {x, baseline}, advance});
      x += advance;
    }
    baseline -= FontMetrics::LineHeight * size;
  }
  return layout;
}

}
