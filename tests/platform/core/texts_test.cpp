/*
 * Pins down how numbers, patterns and records turn into text, and which texts are refused when
 * read back. The JSON tests share one record whose fields cover a map with enum keys, a list, an
 * optional date and a time span. A failed read throws and hands out no partly filled record.
 */
#include "platform/core/texts.h"

#include <gtest/gtest.h>

#include "platform/core/json.h"

namespace {

NAMED_ENUM(EFruit, Apple, Pear = 5, Plum);

struct Basket {
  OrderedMap<EFruit, float> Weights;
  // Not empty by default, so a test can tell a missing list, which keeps the 7, from an empty one,
  // which replaces it.
  std::vector<int> Counts{7};
  std::optional<DateTime> Picked;
  TimeSpan Keeps{0};
  RECORD_FIELDS(Weights, Counts, Picked, Keeps);
};

TEST(Texts, NumbersAndPatterns) {
  // Halves go to the even neighbour in `WholeText`: 2.5 gives 2 and 3.5 gives 4. Values that round
  // to zero lose their minus sign. `Format` pads to two digits without cutting 120, and leaves
  // placeholders that have no argument as they are.
  const std::pair<std::string, std::string> cases[] = {
      {WholeText(2.5f), "2"},
      {WholeText(3.5f), "4"},
      {WholeText(-0.2f), "0"},
      {NumberText(0.1f + 0.2f), "0.3"},
      {NumberText(1234.5678f), "1234.568"},
      {TenthsText(0.35f), "0.4"},
      {TenthsText(-0.01f), "0.0"},
      {Format("{1:00}:{0:00}", 3, 120), "120:03"},
      {Format("{0}/{1} {2} {x}", EFruit::Plum, 1.5f), "Plum/1.5 {2} {x}"},
      {ToUpper("Ёж-ёж and q 1 №"), "ЁЖ-ЁЖ AND Q 1 №"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Json, RecordsKeepTheirShapeAndTheirDefaults) {
  // Plum stands before Apple although its value is higher, so an unchanged result shows that the
  // map keeps the order of the text.
  const std::string text =
      R"({"Weights":{"Plum":0.1,"Apple":2.0},"Counts":[],"Picked":"2030-01-15T12:00:00.250","Keeps":"2.03:04:05"})";
  EXPECT_EQ(ToJson(FromJson<Basket>(text)), text);
  EXPECT_EQ(ToJson(FromJson<Basket>(R"({"Unknown":1})")),
            R"({"Weights":{},"Counts":[7],"Picked":null,"Keeps":"00:00:00"})");
}

TEST(Json, ATextOfAnotherShapeFailsAsAWhole) {
  // Among them are a fraction and a number above 2147483647 for an int, an unknown enum name, a
  // day that February lacks, and 25 hours, which have to be written with a day.
  for (const char* text :
       {"", "[]", "null", R"({"Counts":[1)", R"({"Counts":[1.5]})", R"({"Counts":[3000000000]})",
        R"({"Weights":{"Kiwi":1}})", R"({"Picked":"2030-02-30T00:00:00"})", R"({"Keeps":"25:00:00"})"}) {
    EXPECT_THROW(FromJson<Basket>(text), JsonError) << text;
  }
}

}
