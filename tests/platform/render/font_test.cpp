/*
 * Compares two sources of letter widths: the shapes made for drawing and the table used for
 * measuring text. Characters come from printable ASCII and the translations in all their
 * languages, so a new translation widens the test by itself. A mismatch would make laid-out text
 * differ from what is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/texts.h"
#include "platform/core/translations.h"
#include "platform/render/shape_source.h"
#include "platform/ui/font_metrics.h"

namespace {

TEST(Fonts, EveryCharacterOfTheGamesTextsIsInTheFontAndMeasuredAsItIsDrawn) {
  const GameFiles files = GameFiles::BesideProgram();
  Translations translations;
  translations.Load(files);
  std::set<char32_t> characters;
  for (char32_t ascii = U'!'; ascii <= U'~'; ++ascii) characters.insert(ascii);
  for (const auto& [key, row] : translations.Rows()) {
    for (const auto& [language, text] : row) {
      for (const char32_t character : DecodeUtf8(text)) characters.insert(character);
    }
  }
  // ASCII starts at "!", but the translations bring in spaces and line breaks, which have no shape
  // to draw.
  characters.erase(U' ');
  characters.erase(U'\n');

  constexpr int Size = 100;
  const ShapeSource shapes(files);
  for (const char32_t character : characters) {
    // `Advance` of the metrics is per unit of font size, hence the factor. The tolerance of 0.02
    // at size 100 is 0.0002 of the size.
    EXPECT_NEAR(shapes.DrawLetter(character, Size).Advance, FontMetrics::Advance(character) * Size, 0.02f)
        << EncodeUtf8({&character, 1});
  }
}

}
