#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a scoped enumeration whose members can be listed, named and parsed. Explicit values are integer literals.
#define NAMED_ENUM(Name, ...)                                          \
  enum class Name;                                                     \
  constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  enum class Name { __VA_ARGS__ }

inline namespace Platform {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);

  const std::vector<int>& Values() const { return _values; }
  std::string Name(int value) const;
  std::optional<int> Parse(std::string_view name) const;

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

 private:
  std::vector<std::string_view> _names;
  std::vector<int> _values;
};

/// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().Name(static_cast<int>(value));
}

/// The member of exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().Parse(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> members;
  for (const int value : EnumTable::Of<E>().Values()) members.push_back(static_cast<E>(value));
  return members;
}

}
