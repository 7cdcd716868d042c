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

/// Names the fields of a record that is built through its one constructor, whose parameters are these fields. They are
/// read from the members of the same names whatever their case, so "hardcost" fills `HardCost`; other records take
/// their names letter for letter.
#define CONSTRUCTOR_FIELDS(...)                      \
  RECORD_FIELDS(__VA_ARGS__);                        \
  static constexpr bool IsBuiltByConstructor = true; \
  static_assert(true)
