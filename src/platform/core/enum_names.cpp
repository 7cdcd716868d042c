/*
 * Builds the name and value table of an enumeration from its declaration's text, which must
 * outlive the table because the names are views.
 */
#include "platform/core/enum_names.h"

#include <algorithm>

#include "platform/core/texts.h"

inline namespace Platform {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view member : Split(declaration, ',')) {
    const std::vector<std::string_view> sides = Split(member, '=');
    if (Trim(sides.front()).empty()) continue;
    // An explicit value restarts the count: "A, B = 5, C" gives 0, 5 and 6.
    if (sides.size() > 1) next = ParseInteger(sides.back()).value();
    _names.push_back(Trim(sides.front()));
    _values.push_back(next++);
  }
}

std::string EnumTable::Name(int value) const {
  // Members may share a value; the one declared first gives the name.
  const auto found = std::find(_values.begin(), _values.end(), value);
  return found == _values.end() ? std::to_string(value) : std::string(_names[found - _values.begin()]);
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
  const auto found = std::find(_names.begin(), _names.end(), name);
  return found == _names.end() ? std::nullopt : std::optional(_values[found - _names.begin()]);
}

}
