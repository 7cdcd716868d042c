#pragma once

#include <algorithm>
#include <vector>

inline namespace Platform {

template <class T, class Sought>
bool Contains(const std::vector<T>& list, const Sought& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// The place of the first occurrence, or -1.
template <class T, class Sought>
int IndexOf(const std::vector<T>& list, const Sought& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Removes the first occurrence and tells whether there was one.
template <class T, class Sought>
bool RemoveFirst(std::vector<T>& list, const Sought& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

/// The size as the game's rules count: signed.
template <class List>
int CountOf(const List& list) {
  return static_cast<int>(list.size());
}

}
