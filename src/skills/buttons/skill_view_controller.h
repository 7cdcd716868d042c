#pragma once

#include "battle/characters/characters.h"
#include "battle/player/player.h"
#include "skills/buttons/buttons.h"

namespace Game::Skills::inline Controllers {

/// Keeps one button enabled while the hero can pay for its skill, and turns a tap into a use.
class SkillViewController final : public ISkillViewController {
 public:
  SkillViewController(SkillView& view, const ISkillModel& model, ESkillType skillType, ISkillExecutor& executor,
                      Characters::ICharacterStorage& characters, Player::IPlayerActionHandler& playerActions);

  void SetIsCooldown(bool isCooldown) override { _isCooldown = isCooldown; }

 private:
  void Initialize(ICharacter& player);
  void Refresh();

  SkillView& _view;
  const ISkillModel& _model;
  ICharacter* _player = nullptr;
  bool _isCooldown = false;
  Subscriptions _subscriptions;
};

}
