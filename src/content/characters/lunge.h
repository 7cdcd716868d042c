#pragma once

#include <vector>

#include "content/characters/clips.h"
#include "content/characters/crowd.h"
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
  void LookAround();
  void SettleWhoStrikesFirst();
  void Aim(bool isUnderWay);
  Crowd Bystanders() const;
  bool IsAttacking() const;
  float ShareOfTheWay(float seconds) const;

  Common::Character::CharacterView& _fighter;
  AttackTiming _timing;
  /// The other living fighters, as of the start of the attack.
  std::vector<Handle<Common::Character::CharacterView>> _others;
  Handle<Common::Character::CharacterView> _opponent;
  /// Of two who lunge at each other, this one's blow lands first.
  bool _strikesFirst = false;
  /// From the opponent to the landing place, and from the fighter's own place to there, both in the world.
  Vector3 _standOff{0};
  Vector3 _way{0};
  /// How far the attack had got in the last frame; beyond its end while there is none.
  float _lastSeconds;
};

}
