#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"

namespace Content::Figures {

/// A fighter that looks for a place from which to strike. All in the world's units.
struct Approach {
  Vector3 Bulk;
  Vector3 From;
  Vector3 Opponent;
  /// The distance from which its blow touches the opponent.
  float Reach;
  bool LeavesARow;
  /// It keeps to this unless another place is clearly better.
  std::optional<Vector3> ChosenBefore;
};

/// The figures on the field as the battle's camera sees them, each with the bar over its head.
class Crowd {
 public:
  void Add(Vector3 place, Vector3 bulk) { _figures.push_back(OutlineOf(place, bulk)); }

  /// The place near the opponent where the fighter hides the least of the crowd, there and on its way.
  Vector3 ClearestLanding(const Approach& approach) const;

 private:
  struct Outline {
    Vector2 Min;
    Vector2 Max;
  };

  static Outline OutlineOf(Vector3 place, Vector3 bulk);
  float CostOf(Vector3 landing, const Approach& approach) const;
  float AreaHiddenBy(const Outline& figure) const;

  std::vector<Outline> _figures;
};

/// How far a fighter has got after a share of its way. One that leaves a row swings out in front of its neighbours.
Vector3 AlongTheWay(Vector3 way, float share, bool leavesARow);

}
