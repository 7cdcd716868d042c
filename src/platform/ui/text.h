#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

inline namespace Platform {

/// Shows a rich text in its rectangle. Setting the text costs nothing until it is drawn or measured.
class Text final : public Graphic {
 public:
  explicit Text(SceneObject& object, std::string markup = "", TextFormat format = {})
      : Graphic(object, false), _markup(std::move(markup)), _format(format) {}

  /// The text with its tags.
  const std::string& Value() const { return _markup; }
  void SetText(std::string markup);
  /// The text without its tags.
  std::string PlainText() const { return Parsed().Plain(); }

  const TextFormat& Format() const { return _format; }
  void SetFormat(const TextFormat& format);
  /// Transparent for none.
  Platform::Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Platform::Color color) { _outlineColor = color; }
  /// The colour that untagged letters fade to towards their feet, if any.
  std::optional<Platform::Color> FootColor() const { return _footColor; }
  void SetFootColor(std::optional<Platform::Color> color) { _footColor = color; }
  /// Whether a list gives it the room its letters need, in place of the size it has.
  void SetSizesItself(bool sizesItself) { _sizesItself = sizesItself; }

  /// The letters as they stand in the rectangle at its present size.
  const TextLayout& Lines() const;
  /// The identifier of the link at a screen point.
  std::optional<std::string> LinkAt(Vector2 screenPoint) const;

  std::optional<float> PreferredLength(EAxis axis, float breadth) const override;

 private:
  const RichText& Parsed() const;

  std::string _markup;
  TextFormat _format;
  Platform::Color _outlineColor{0, 0, 0, 1};
  std::optional<Platform::Color> _footColor;
  bool _sizesItself = false;
  mutable std::optional<RichText> _parsed;
  mutable std::optional<TextLayout> _lines;
  mutable Vector2 _linesBox{0, 0};
};

/// Keeps a text at the translation of one key, in whatever language the game is shown in.
class LocalizedText final : public Component {
 public:
  LocalizedText(SceneObject& object, Text& text, std::string key);

  const std::string& Key() const { return _key; }

 private:
  void Translate();

  Text& _text;
  std::string _key;
  Subscription _languageChanged;
};

}
