/*
 * Parses markup on first need and places the letters for the current rectangle, keeping both
 * results for later reads. New markup drops both, while a new format drops only the placed
 * letters, since the parsed tags do not depend on it. Link lookup works on the placed letters, and
 * a localized text feeds its translations in through the same setter.
 */
#include "platform/ui/text.h"

#include "platform/scene/scene.h"
#include "platform/ui/font_metrics.h"

inline namespace Platform {

void Text::SetText(std::string markup) {
  if (markup == _markup) return;
  _markup = std::move(markup);
  _parsed.reset();
  _lines.reset();
}

void Text::SetFormat(const TextFormat& format) {
  _format = format;
  _lines.reset();
}

const TextLayout& Text::Lines() const {
  const Vector2 box = Transform().Size();
  // The rectangle can be resized without a call here, so its size is compared at each read.
  if (!_lines || box != _linesBox) {
    _lines = TextLayout::Of(Parsed(), _format, box);
    _linesBox = box;
  }
  return *_lines;
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
  const Vector2 local = Transform().ScreenToLocal(screenPoint);
  const Vector2 point = local - Transform().LocalRect().Min();
  const TextLayout& lines = Lines();
  // The only line of a text is as easy to hit as its whole rectangle is high.
  const float reach = lines.Lines == 1 ? _linesBox.y : lines.FontSize * FontMetrics::LineHeight / 2;
  for (const TextLayout::Glyph& glyph : lines.Glyphs) {
    const float middle = glyph.Pen.y + lines.FontSize * FontMetrics::CapHeight / 2;
    // For one line the cell reaches a full box height up and down, which covers the box at any
    // anchor; for several, the cells of neighbouring lines meet without overlapping.
    const Rect cell{glyph.Pen.x, middle - reach, glyph.Advance, 2 * reach};
    if (glyph.Letter.Link != RichText::NoLink && cell.Contains(point)) return Parsed().Links[glyph.Letter.Link];
  }
  return std::nullopt;
}

std::optional<float> Text::PreferredLength(EAxis axis, float breadth) const {
  if (!_sizesItself) return std::nullopt;
  // Leaves the measured axis practically unbounded, so only the other one can make the text
  // shrink.
  constexpr float Plenty = 100000;
  if (axis == EAxis::Horizontal) return TextLayout::Of(Parsed(), _format, {Plenty, breadth}).Extent.x;
  return TextLayout::Of(Parsed(), _format, {breadth, Plenty}).Extent.y;
}

const RichText& Text::Parsed() const {
  if (!_parsed) _parsed = RichText::Parse(_markup);
  return *_parsed;
}

LocalizedText::LocalizedText(SceneObject& object, Text& text, std::string key)
    : Component(object),
      _text(text),
      _key(std::move(key)),
      _languageChanged(object.Scene().Translations().OnLanguageChange.Subscribe([this] { Translate(); })) {
  Translate();
}

void LocalizedText::Translate() { _text.SetText(Object().Scene().Translations().Get(_key)); }

}
