/*
 * Turns numbers into text and back, fills patterns, and converts between UTF-8 and single letters.
 * Parsing uses from_chars and printing uses fmt without its locale option, so the decimal point
 * does not depend on the device's language. FormatList prints a number plainly or, when its slot
 * has a picture, through PictureText. Trim and Split return views into the text they are given,
 * which must outlive them.
 */
#include "platform/core/texts.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/core/numbers.h"

inline namespace Platform {
namespace {

template <class Number>
std::optional<Number> ParseWholeText(std::string_view text) {
  text = Trim(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12px", an empty text and a value out of range all give
  // nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The decimal number that a float stands for, so that 0.35 counts as a half and not as a little less.
double AsWritten(float value) { return ParseWholeText<double>(NumberText(value)).value_or(value); }

/// Writes a number after a picture such as "00" or "0.0".
std::string PictureText(double value, std::string_view picture) {
  const std::size_t point = picture.find('.');
  const int decimals = point == picture.npos ? 0 : static_cast<int>(picture.size() - point - 1);
  const double scale = std::pow(10.0, decimals);
  // Halves go away from zero: 0.35 with "0.0" has one decimal, so 3.5 becomes 4 and the result is
  // 0.4.
  const double magnitude = std::round(std::abs(value) * scale) / scale;
  // The width counts the digits and the point but not the sign: -7 with "00" gives "-07". A value
  // that rounds to zero loses its sign, so -0.04 with "0.0" gives "0.0".
  return fmt::format("{}{:0{}.{}f}", value < 0 && magnitude > 0 ? "-" : "", magnitude, picture.size(), decimals);
}

std::string ArgumentText(const FormatArgument& argument, std::string_view picture) {
  if (const auto* whole = std::get_if<long long>(&argument.Value)) {
    return picture.empty() ? std::to_string(*whole) : PictureText(static_cast<double>(*whole), picture);
  }
  if (const auto* number = std::get_if<float>(&argument.Value)) {
    return picture.empty() ? NumberText(*number) : PictureText(AsWritten(*number), picture);
  }
  return std::get<std::string>(argument.Value);
}

char32_t UpperLetter(char32_t letter) {
  // Both alphabets keep their capitals 32 places before the small letters; only ё lies elsewhere.
  if ((letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я')) return letter - (U'a' - U'A');
  return letter == U'ё' ? U'Ё' : letter;
}

}

// Halves go to the even number, so 2.5 gives "2" and 3.5 gives "4", unlike in PictureText.
std::string WholeText(float value) { return std::to_string(RoundToInt(value)); }

// The test for zero also catches negative zero, which would print as "-0".
std::string NumberText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string TenthsText(float value) { return PictureText(AsWritten(value), "0.0"); }

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
    if (close != pattern.npos) {
      // "{0:00}" splits into index "0" and picture "00", so the argument 7 gives "07".
      const std::vector<std::string_view> sides = Split(pattern.substr(1, close - 1), ':');
      const auto index = ParseWholeText<std::size_t>(sides.front());
      if (index && *index < arguments.size()) {
        text += ArgumentText(arguments.begin()[*index], sides.size() > 1 ? sides[1] : "");
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    // A brace that opens no valid slot, such as "{x}" or an index past the arguments, is copied as
    // it stands.
    text += pattern.front();
    pattern.remove_prefix(1);
  }
  return text;
}

std::string ToUpper(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = UpperLetter(letter);
  return EncodeUtf8(letters);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    if ((byte & 0xc0) != 0x80) {
      // A lead byte starts a letter with its payload bits, and each following byte adds six more:
      // d1 91 gives 0x11, then 0x451. A following byte with no letter before it is dropped.
      letters += byte & (byte < 0x80 ? 0x7f : byte < 0xe0 ? 0x1f : byte < 0xf0 ? 0x0f : 0x07);
    } else if (!letters.empty()) {
      letters.back() = letters.back() << 6 | (byte & 0x3f);
    }
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned LeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (const char32_t letter : text) {
    int following = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    // The lead byte takes the topmost bits: 0x451 has one following byte, so it gives 0xc0 | 0x11,
    // then 0x80 | 0x11.
    bytes += static_cast<char>(LeadBits[following] | letter >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (letter >> 6 * following & 0x3f));
  }
  return bytes;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // Added even when empty, so there is always at least one piece, which FormatList relies on.
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ParseInteger(std::string_view text) { return ParseWholeText<int>(text); }

std::optional<float> ParseNumber(std::string_view text) { return ParseWholeText<float>(text); }

}
