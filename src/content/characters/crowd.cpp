#include "content/characters/crowd.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "content/arenas/battle_stage.h"

namespace Content::Figures {
namespace {

constexpr float BarHeight = 0.45f;
/// How far down the screen, on the ground, the curve of a fighter that leaves a row is pulled.
constexpr float SwingPerUnitAside = 2, WidestSwing = 5;
/// The screen has room for a figure between these, counted across it from the hero's place.
constexpr float LeftLimit = 0, RightLimit = 4.8f;
/// The places that are tried: in degrees to either side of the straight line, and in multiples of the reach.
constexpr float Bearings[] = {0, 20, -20, 40, -40, 60, -60, 80, -80, 100, -100};
constexpr float Stretches[] = {1, 1.3f, 1.6f, 1.9f};
/// Each in square units of hidden figure: for a unit of running, of air between the weapon and the opponent, of leaving
/// a place already chosen, and of standing beyond the limits.
constexpr float RunningCost = 0.2f, ShortfallCost = 1.1f, SwerveCost = 0.3f, EdgeCost = 4;

Vector2 OnScreen(Vector3 point) {
  static const Quaternion toCamera = glm::inverse(Euler(BattleCameraAngles));
  return Vector2(toCamera * point);
}

}

Vector3 Crowd::ClearestLanding(const Approach& approach) const {
  const Vector3 straight = Normalized(approach.From - approach.Opponent) * approach.Reach;
  Vector3 best = approach.From;
  float lowestCost = std::numeric_limits<float>::max();
  for (const float bearing : Bearings) {
    const Vector3 standOff = Euler({0, bearing, 0}) * straight;
    for (const float stretch : Stretches) {
      const Vector3 landing = approach.Opponent + standOff * stretch;
      const float cost = CostOf(landing, approach);
      if (cost >= lowestCost) continue;
      lowestCost = cost;
      best = landing;
    }
  }
  return best;
}

Crowd::Outline Crowd::OutlineOf(Vector3 place, Vector3 bulk) {
  return {OnScreen(place) - Vector2(bulk.x / 2, 0),
          OnScreen(place + Axis::Up * bulk.y) + Vector2(bulk.x / 2, BarHeight)};
}

float Crowd::CostOf(Vector3 landing, const Approach& approach) const {
  const Vector3 way = landing - approach.From;
  const Vector3 halfway = approach.From + AlongTheWay(way, 0.5f, approach.LeavesARow);
  const float across = OnScreen(landing).x;
  return AreaHiddenBy(OutlineOf(landing, approach.Bulk)) + AreaHiddenBy(OutlineOf(halfway, approach.Bulk)) / 2 +
         RunningCost * glm::length(way) + ShortfallCost * (glm::distance(landing, approach.Opponent) - approach.Reach) +
         SwerveCost * glm::distance(landing, approach.ChosenBefore.value_or(landing)) +
         EdgeCost * std::abs(across - std::clamp(across, LeftLimit, RightLimit));
}

float Crowd::AreaHiddenBy(const Outline& figure) const {
  float area = 0;
  for (const Outline& other : _figures) {
    const Vector2 shared = glm::max(glm::min(figure.Max, other.Max) - glm::max(figure.Min, other.Min), 0.0f);
    area += shared.x * shared.y;
  }
  return area;
}

Vector3 AlongTheWay(Vector3 way, float share, bool leavesARow) {
  if (!leavesARow) return way * share;
  static const Vector3 downTheScreen = Euler({0, BattleCameraAngles.y, 0}) * -Axis::Forward;
  const float swing = std::min(SwingPerUnitAside * std::abs(OnScreen(way).x), WidestSwing);
  const Vector3 bend = downTheScreen * std::max(swing, glm::dot(way, downTheScreen) / 2);
  return bend * (2 * share * (1 - share)) + way * (share * share);
}

}
