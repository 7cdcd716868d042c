/*
 * Decides when a skill may be fired and how much it is wanted. The base rule checks cooldown, life
 * and cost, fires the skill and reports the end of the cast, while the derived rules turn health,
 * resource or the number of enemies into a priority. A changed priority is announced through the
 * shared handler, on which the fighter's chooser may pick again. SetupState has to come first, as
 * it supplies the fighter and the skill.
 */
#include "skills/auto_play/auto_play_states.h"

namespace Game::AutoPlay::inline Controllers {

using Common::Character::ECharacterParams;
using Common::Character::ICharacterModel;

namespace {

// Both healing rules include the boundary, so at 50 of 100 health each is wanted.
constexpr float WoundedShare = 0.5f;
constexpr float ExhaustedShare = 0.1f;
constexpr int Crowd = 3;

}

AutoPlayRule::AutoPlayRule(const AutoPlayServices& services, EAutoPlayState kind, EAutoPlayStatePriority priority)
    : _services(services), _kind(kind), _priority(priority) {
  _subscriptions += services.EndSkill.OnEndSkillCast.Subscribe([this](ESkillType skill, ICharacter& caster) {
    // The event covers all casters, so both the fighter and the skill must match.
    if (&caster == _character && skill == _skillType) CallOnce(_onDone);
  });
}

void AutoPlayRule::SetupState(ICharacter& character, ESkillType skillType) {
  _character = &character;
  _skillType = skillType;
  _subscriptions += character.Model().OnChangeParam.Subscribe(
      [this](ECharacterParams param, float) { OnParamChange(_character->Model(), param); });
  // Without this event an enemy's area rules keep the priority None, which the chooser does not
  // pick.
  if (character.IsEnemy()) return;
  _subscriptions +=
      _services.Fighters.OnAvailableCountChange.Subscribe([this](int count) { OnAvailableChange(count); });
}

bool AutoPlayRule::CheckTransition() const {
  return CheckSkillsCooldown() && _character->IsAlive() &&
         _services.Costs.GetSkillMannaCostAvailable(*_character, _skillType);
}

bool AutoPlayRule::CheckSkillsCooldown() const {
  // Before SetupState this fails, which also keeps CheckTransition from following a null fighter.
  return _character && _services.Cooldowns.GetSkillCooldownAvailable(*_character, _skillType);
}

void AutoPlayRule::Advance(Action onDone) {
  _services.Executor.UseSkill(_skillType, *_character);
  _onDone = std::move(onDone);
}

void AutoPlayRule::SetPriority(EAutoPlayStatePriority priority) {
  if (priority == _priority) return;
  // Stored before the announcement, since the chooser reads the priorities while handling it.
  _priority = priority;
  _services.Priorities.ChangePriority(_skillType, priority, *_character);
}

void AutoPlayRule::SetWanted(bool isWanted) {
  SetPriority(isWanted ? EAutoPlayStatePriority::Medium : EAutoPlayStatePriority::Low);
}

void HealStateController::OnParamChange(const ICharacterModel& model, ECharacterParams param) {
  if (param == ECharacterParams::Hp) SetWanted(model[param] <= model[ECharacterParams::MaxHp] * WoundedShare);
}

void HealMoreStateController::OnParamChange(const ICharacterModel& model, ECharacterParams param) {
  if (param == ECharacterParams::Hp) SetWanted(model[param] >= model[ECharacterParams::MaxHp] * WoundedShare);
}

void EnergyStateController::OnParamChange(const ICharacterModel& model, ECharacterParams param) {
  if (param == ECharacterParams::Resource) {
    // With a maximum of 100 the skill is wanted at 10 or less.
    SetWanted(model[param] <= model[ECharacterParams::MaxResource] * ExhaustedShare);
  }
}

void AoeStateMediumLow::OnAvailableChange(int count) {
  // A count of 0 leaves the last priority in place.
  if (count > 0) SetWanted(count >= Crowd);
}

void AoeStateFull::OnAvailableChange(int count) {
  if (count >= Crowd) {
    SetPriority(EAutoPlayStatePriority::High);
  } else if (count > 0) {
    // Two enemies give Medium, one gives Low.
    SetWanted(count > 1);
  }
}

}
