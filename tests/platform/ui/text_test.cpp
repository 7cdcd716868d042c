/*
 * Follows marked-up text from parsing through line breaking and shrinking to finding a link under
 * a point. Parsing yields letters that each carry their own tint, and the layout then fits them
 * into a box. Only the last test needs the fixture's window, since it asks a text on the screen.
 */
#include "platform/ui/interface_fixture.h"

namespace {

namespace Kit = Content::Kit;

using RichTexts = InterfaceFixture;

TEST_F(RichTexts, TagsVanishAndWhatIsNoTagStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"Урон: <color=yellow>12</color><color=#f6e19c>+3</color>", "Урон: 12+3"},
      {"<link=\"a?b=c\"><u>x</u></link></color>", "x"},
      {"hp < 50% and <color=red>mp</color> > 3", "hp < 50% and mp > 3"},
      {"<color=#12>a<color=#gggggg><><", "<color=#12>a<color=#gggggg><><"},
      {"", ""},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).Plain(), plain);
}

TEST_F(RichTexts, ColoursNest) {
  // Each closing tag returns to the enclosing colour, red again for "c", and to none for "d".
  const RichText text = RichText::Parse("<color=#ff0000>a<color=#0000ff>b</color>c</color>d");
  std::vector<std::optional<Color>> tints;
  for (const RichText::Letter& letter : text.Letters) tints.push_back(letter.Tint);
  EXPECT_EQ(tints, (decltype(tints){Rgb(0xff0000), Rgb(0x0000ff), Rgb(0xff0000), std::nullopt}));
}

TEST_F(RichTexts, WrapsFirstThenShrinksThenAdmitsThatItDoesNotFit) {
  struct Case {
    const char* Markup;
    Vector2 Box;
    bool Wraps;
    int Lines;
    bool Shrinks, Fits;
  };
  // A line break splits even without wrapping. Two lines at 40 are too high for a box of 70, so
  // they shrink but stay two. A single long word has nowhere to break and shrinks on one line; at
  // a width of 50 shrinking ends before it fits.
  const Case cases[] = {
      {"one two\nthree", {1000, 200}, false, 2, false, true}, {"one two three", {180, 200}, true, 2, false, true},
      {"one two three", {180, 200}, false, 1, true, true},    {"one two three", {180, 70}, true, 2, true, true},
      {"Неуязвимость", {200, 200}, true, 1, true, true},      {"Неуязвимость", {50, 200}, true, 1, true, false},
  };
  for (const Case& each : cases) {
    // Gives the row's index on failure; `each` must stay a reference for the subtraction to work.
    SCOPED_TRACE(&each - cases);
    const TextLayout layout = TextLayout::Of(RichText::Parse(each.Markup), {.Size = 40, .Wraps = each.Wraps}, each.Box);
    EXPECT_EQ(layout.Lines, each.Lines);
    EXPECT_EQ(layout.FontSize < 40, each.Shrinks);
    EXPECT_EQ(layout.Fits, each.Fits);
  }
}

TEST_F(RichTexts, FindsTheLinkUnderAPointInTheLanguageOfTheMoment) {
  Stage.Translations().Add("Links", {{"English", "<link=terms>Terms</link>\nand\n<link=\"privacy\">Privacy</link>"},
                                     {"Russian", "и\nи\n<link=terms>Условия</link>"}});
  // The three lines are centred on y 960 and about 49 apart, hence 1010, 960 and 910.
  Text& text = Kit::Caption(Window, "", "Links", 40).Size(600, 200);

  EXPECT_EQ(text.LinkAt({540, 1010}), "terms");
  EXPECT_EQ(text.LinkAt({540, 960}), std::nullopt);
  EXPECT_EQ(text.LinkAt({540, 910}), "privacy");
  // Inside the text's box but beside the letters of the line.
  EXPECT_EQ(text.LinkAt({800, 910}), std::nullopt);
  Stage.Translations().SetCurrentLanguage("Russian");
  // No frame runs after the change of language, so the lookup must already use the new text.
  EXPECT_EQ(text.LinkAt({540, 910}), "terms");
}

}
