#pragma once

#include "content/characters/clips.h"
#include "progression/character/character_view.h"

namespace Content::Figures {

/// Fighters never leave their places, however far apart. So that a blow is seen to land, this carries the model of a
/// melee fighter up to its opponent and back while an attack plays. It belongs on the model, under the fighter's root.
class Lunge final : public Component {
 public:
  Lunge(SceneObject& model, Common::Character::CharacterView& fighter, AttackTiming timing);

 private:
  void Update() override;
  void MoveTo(Vector3 place);
  Common::Character::CharacterView* FindOpponent() const;
  void Aim();
  float ShareOfTheWay(float seconds) const;

  Common::Character::CharacterView& _fighter;
  AttackTiming _timing;
  Handle<Common::Character::CharacterView> _opponent;
  Vector3 _wayToOpponent{0};
  Vector3 _landingPlace{0};
  /// How far the attack had got in the last frame; beyond its end while there is none.
  float _lastSeconds;
};

}
