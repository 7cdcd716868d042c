#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/enum_names.h"

inline namespace Platform {

/// The nearest whole number, ties going to the even one: "12".
std::string WholeText(float value);
/// At most seven significant digits and no trailing zeros: "12.5".
std::string NumberText(float value);
/// Exactly one decimal, halves going up: "12.0".
std::string TenthsText(float value);

/// A value for a placeholder of `Format`: a number, a text or an enum member.
struct FormatArgument {
  template <std::integral T>
  FormatArgument(T number) : Value(static_cast<long long>(number)) {}
  template <std::floating_point T>
  FormatArgument(T number) : Value(static_cast<float>(number)) {}
  template <NamedEnum E>
  FormatArgument(E member) : Value(EnumName(member)) {}
  template <std::convertible_to<std::string_view> T>
  FormatArgument(const T& text) : Value(std::string(text)) {}

  std::variant<long long, float, std::string> Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1:00}" and "{2:0.0}" at run time, so that a pattern can come from a translation. A placeholder
/// without an argument is left as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Upper case for Latin and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones too; always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number, if the text holds one and nothing else but blanks.
std::optional<int> ParseInteger(std::string_view text);
std::optional<float> ParseNumber(std::string_view text);

}
