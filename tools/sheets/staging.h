#pragma once

#include "progression/character/character_view.h"
#include "sheets/studio.h"

namespace Sheets {

/// Stands a fighter on the ground, facing up the road or, for an enemy, down it.
Common::Character::CharacterView& StandFighter(Scene& scene, Common::Character::ECharacterType type, Vector3 place,
                                               bool isEnemy);

/// A bare ground seen from the battle's angle, divided into cells that are counted in reading order.
class GroundGrid {
 public:
  GroundGrid(Studio& studio, int columns, Vector2 cellSize);

  /// The point of the ground on which a cell's subject stands.
  Vector3 PlaceOf(int cell) const;

 private:
  Platform::Scene& _scene;
  int _columns;
  Vector2 _cellSize;
};

}
