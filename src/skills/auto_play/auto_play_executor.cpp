/*
 * Holds one picked skill for a fighter and fires it once its rule allows. A new pick is made when
 * automatic play starts, when a cast ends, when the player uses a skill and, while active, when
 * another skill's priority changes. High rules off cooldown come first, then Medium ones, and
 * chance decides among those left.
 */
#include "skills/auto_play/auto_play_executor.h"

namespace Game::AutoPlay::inline Controllers {

AutoPlayExecutor::AutoPlayExecutor(IAutoPlayPriorityHandler& priorities, ICharacter& character, AutoPlayStates states,
                                   Player::IPlayerActionHandler& playerActions, Random& random)
    : _character(character), _random(random), _states(std::move(states)) {
  _subscriptions += priorities.OnPriorityChange.Subscribe([this](ESkillType skill, auto, ICharacter& owner) {
    // A change in the picked skill's own priority does not undo the pick.
    const bool isRequired = _required && _required->SkillType() == skill;
    if (&owner == &_character && _isActive && !isRequired) SelectState();
  });
  _subscriptions += playerActions.OnPlayerUseSkill.Subscribe([this](ESkillType skill, ICharacter& owner) {
    if (&owner != &_character) return;
    _previous = skill;
    SelectState();
  });
}

void AutoPlayExecutor::StartAutoPlay() {
  // Drops the callbacks of earlier casts, which could otherwise trigger a new pick later.
  for (const auto& state : _states) state->Retreat();
  _previous.reset();
  SelectState();
  _isActive = true;
}

void AutoPlayExecutor::Execute(float) {
  if (!_character.IsAlive() || !_required || !_required->CheckTransition()) return;
  // Recorded before firing, so that the pick made at the end of the cast already knows which skill
  // to avoid.
  _previous = _required->SkillType();
  _required->Advance([this] { SelectState(); });
}

void AutoPlayExecutor::SelectState() {
  std::vector<IAutoPlayState*> candidates = Candidates(EAutoPlayStatePriority::High);
  std::erase_if(candidates, [](const IAutoPlayState* state) { return !state->CheckSkillsCooldown(); });
  if (candidates.empty()) candidates = Candidates(EAutoPlayStatePriority::Medium);
  // The last skill is left out only if there is a choice; a lone candidate may repeat.
  if (candidates.size() > 1) {
    std::erase_if(candidates, [this](const IAutoPlayState* state) { return state->SkillType() == _previous; });
  }
  // With no candidates the earlier pick stands, or none if there has been no pick yet.
  if (!candidates.empty()) _required = _random.Pick(candidates);
}

std::vector<IAutoPlayState*> AutoPlayExecutor::Candidates(EAutoPlayStatePriority priority) const {
  std::vector<IAutoPlayState*> candidates;
  for (const auto& state : _states) {
    if (state->StatePriority() == priority) candidates.push_back(state.get());
  }
  return candidates;
}

std::shared_ptr<IAutoPlayExecutor> AutoPlayExecutorFactory::CreateExecutor(ICharacter& character) {
  return std::make_shared<AutoPlayExecutor>(_priorities, character, _states.CreateCharacterStates(character),
                                            _playerActions, _random);
}

}
