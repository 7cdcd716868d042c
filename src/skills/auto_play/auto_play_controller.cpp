/*
 * Drives the registered skill choosers and refills an attacker's resource on automatic attacks.
 * World state events set the battle flag and start or stop the choosers, and Update runs them only
 * while that flag is set, enemies before the hero. Enemies always play by themselves, the hero
 * only once Initialize has found a player chooser that has rules. The hero's chooser must
 * therefore be added before Initialize runs.
 */
#include "skills/auto_play/auto_play_controller.h"

#include <algorithm>

namespace Game::AutoPlay::inline Controllers {

using Characters::ECharacterTeam;
using Common::Character::ECharacterParams;
using WorldState::EWorldState;

AutoPlayController::AutoPlayController(WorldState::IWorldStateProxyController& world,
                                       Attack::IAttackController& attacks, Param::IModifiersStorage& modifiers,
                                       Characters::ICharacterStorage& characters,
                                       Skills::ISkillAttackObserver& skillAttack)
    : _world(world), _modifiers(modifiers), _characters(characters), _skillAttack(skillAttack) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); });
  _subscriptions +=
      attacks.OnAttack.Subscribe([this](auto direction, ICharacter& attacker) { RewardAttack(direction, attacker); });
}

void AutoPlayController::AddAutoPlayExecutor(std::shared_ptr<IAutoPlayExecutor> executor) {
  _executors.push_back(std::move(executor));
}

void AutoPlayController::RemoveAutoPlayExecutor(const IAutoPlayExecutor& executor) {
  std::erase_if(_executors, [&](const auto& each) { return each.get() == &executor; });
}

void AutoPlayController::Initialize() {
  const auto hero = std::ranges::find(_executors, ECharacterTeam::Player, &IAutoPlayExecutor::Team);
  // Without a chooser or rules the hero stays out of automatic play and keeps the configured
  // attack pace.
  if (hero == _executors.end() || !(*hero)->HasStates()) return;
  (*hero)->StartAutoPlay();
  _isAutoPlay = true;

  // A hero who plays alone attacks at the mean of the idle and the tapping pace.
  Characters::CharacterStaticData& data = _characters.Player()->CharacterStaticData();
  // Meant to run once, because the result overwrites one of its own inputs: 2.0 and 1.0 give 1.5,
  // and a second run would give 1.25.
  const float pace = (data.DefaultValues.ValueOr(ECharacterParams::AutoAttackCooldown) +
                      data.DefaultValues.ValueOr(ECharacterParams::TapAttackCooldown)) *
                     0.5f;
  data.DefaultValues[ECharacterParams::AutoAttackCooldown] = pace;
}

void AutoPlayController::Update(float deltaTime) {
  if (!_isBattle) return;
  // Walking a copy lets choosers be added or removed while a skill fires, and the shared pointers
  // keep a removed one alive until the loop ends.
  const auto executors = _executors;
  for (const ECharacterTeam team : {ECharacterTeam::Enemy, ECharacterTeam::Player}) {
    for (const auto& executor : executors) {
      if (executor->Team() == team && IsPlaying(team)) executor->Execute(deltaTime);
    }
  }
}

bool AutoPlayController::IsPlaying(ECharacterTeam team) const { return team == ECharacterTeam::Enemy || _isAutoPlay; }

void AutoPlayController::Follow(EWorldState phase) {
  _isBattle = phase == EWorldState::Battle;
  for (const auto& executor : _executors) {
    // Leaving battle stops every chooser, but entering it starts only those that play by
    // themselves.
    if (!_isBattle) {
      executor->StopAutoPlay();
    } else if (IsPlaying(executor->Team())) {
      executor->StartAutoPlay();
    }
  }
}

void AutoPlayController::RewardAttack(Attack::EAttackDirection direction, ICharacter& attacker) {
  const Characters::CharacterStaticData& data = attacker.CharacterStaticData();
  if (!IsPlaying(data.Team) || direction != Attack::EAttackDirection::Auto) return;
  // Damage that belongs to a skill earns nothing, even when it arrives as an automatic attack.
  if (_world.CurrentState() != EWorldState::Battle || _skillAttack.IsSkillAttack()) return;

  auto& model = attacker.Model();
  const float resource = model[ECharacterParams::Resource];
  const float maximum = model[ECharacterParams::MaxResource];
  if (data.ResourceType == Common::Character::EResourceType::Manna || resource >= maximum) return;
  const float gained = resource + model[ECharacterParams::ResourceRegen] +
                       _modifiers.GetParamsModifiers(attacker, ECharacterParams::ResourceRegen);
  // With 95 of 100, a regeneration of 8 and a modifier of 2, the sum of 105 is stored as 100. The
  // lower bound matters when a negative modifier outweighs the rest.
  model.SetParamValue(ECharacterParams::Resource, std::max(std::min(gained, maximum), 0.0f));
}

}
