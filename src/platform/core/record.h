#pragma once

/// Names the fields of a record that `FromJson` reads and `ToJson` writes, in the order they are written.
#define RECORD_FIELDS(...)                  \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  static_assert(true)
