/*
 * Connects one skill button to the hero. Taps go to the action handler and the executor, and
 * changes of the hero's resource decide whether the button is usable.
 */
#include "skills/buttons/skill_view_controller.h"

#include "platform/core/texts.h"
#include "skills/buttons/skill_view.h"

namespace Game::Skills::inline Controllers {

SkillViewController::SkillViewController(SkillView& view, const ISkillModel& model, ESkillType skillType,
                                         ISkillExecutor& executor, Characters::ICharacterStorage& characters,
                                         Player::IPlayerActionHandler& playerActions)
    : _view(view), _model(model) {
  _subscriptions += view.Button.OnClick.Subscribe([this, skillType, &executor, &playerActions] {
    // A tap before the hero exists does nothing.
    if (!_player) return;
    playerActions.UseSkill(skillType, *_player);
    executor.UseSkill(skillType, *_player);
  });
  _subscriptions += characters.OnCharacterAdd.Subscribe([this](ICharacter& character) {
    // The first character that is not an enemy becomes the hero for good; later ones are ignored.
    if (!_player && !character.IsEnemy()) Initialize(character);
  });
  // Covers a hero who was added before this subscription.
  if (characters.Player()) Initialize(*characters.Player());
}

void SkillViewController::Initialize(ICharacter& player) {
  _player = &player;
  _subscriptions += player.Model().OnChangeParam.Subscribe([this](ECharacterParams param, float) {
    if (param == ECharacterParams::Resource) Refresh();
  });
  _view.SkillIcon.SetSprite(_model.SkillIcon());
  _view.ManacostText.SetText(NumberText(_model.SkillManacost()));
  _view.CoolDownText.SetText("");
  Refresh();
}

void SkillViewController::Refresh() {
  // A dead hero or a running cooldown leaves the button as it is. Otherwise, at a cost of 30, 30
  // enables it and 29 disables it.
  if (_player->IsAlive() && !_isCooldown) _view.SetUsable(CanPay(*_player, _model));
}

}
