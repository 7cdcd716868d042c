#pragma once

#include "battle/characters/characters.h"
#include "skills/auto_play/auto_play.h"
#include "skills/skills.h"

namespace Game::AutoPlay::inline Controllers {

/// What the rules of the automatic player work with.
struct AutoPlayServices {
  Skills::IEndSkillHandler& EndSkill;
  Skills::ISkillExecutor& Executor;
  Skills::ISkillCooldownStorage& Cooldowns;
  Skills::ISkillMannaCostController& Costs;
  IAutoPlayPriorityHandler& Priorities;
  Characters::ICharacterStorage& Fighters;
};

/// The testing and firing that all rules share. They differ only in where their priority comes from.
class AutoPlayRule : public IAutoPlayState {
 public:
  EAutoPlayState AutoPlayState() const final { return _kind; }
  ESkillType SkillType() const final { return _skillType; }
  EAutoPlayStatePriority StatePriority() const final { return _priority; }
  void SetupState(ICharacter& character, ESkillType skillType) final;
  bool CheckTransition() const final;
  void Advance(Action onDone) final;
  void Retreat() final { _onDone = nullptr; }
  bool CheckSkillsCooldown() const final;

 protected:
  AutoPlayRule(const AutoPlayServices& services, EAutoPlayState kind, EAutoPlayStatePriority priority);

  virtual void OnParamChange(const Common::Character::ICharacterModel&, Common::Character::ECharacterParams) {}
  /// Heard for the hero only, so an opponent never uses the area rules.
  virtual void OnAvailableChange(int) {}

  void SetPriority(EAutoPlayStatePriority priority);
  /// `Medium` while the skill is wanted, otherwise `Low`.
  void SetWanted(bool isWanted);

 private:
  const AutoPlayServices& _services;
  const EAutoPlayState _kind;
  EAutoPlayStatePriority _priority;
  ICharacter* _character = nullptr;
  ESkillType _skillType{};
  Action _onDone;
  Subscriptions _subscriptions;
};

/// Always wanted.
class MediumStateController final : public AutoPlayRule {
 public:
  explicit MediumStateController(const AutoPlayServices& services)
      : AutoPlayRule(services, EAutoPlayState::Medium, EAutoPlayStatePriority::Medium) {}
};

/// Wanted at half health or less.
class HealStateController final : public AutoPlayRule {
 public:
  explicit HealStateController(const AutoPlayServices& services)
      : AutoPlayRule(services, EAutoPlayState::Heal, EAutoPlayStatePriority::Low) {}

 private:
  void OnParamChange(const Common::Character::ICharacterModel& model,
                     Common::Character::ECharacterParams param) override;
};

/// Wanted at half health or more.
class HealMoreStateController final : public AutoPlayRule {
 public:
  explicit HealMoreStateController(const AutoPlayServices& services)
      : AutoPlayRule(services, EAutoPlayState::HealMore, EAutoPlayStatePriority::Low) {}

 private:
  void OnParamChange(const Common::Character::ICharacterModel& model,
                     Common::Character::ECharacterParams param) override;
};

/// Wanted when the resource has nearly run out.
class EnergyStateController final : public AutoPlayRule {
 public:
  explicit EnergyStateController(const AutoPlayServices& services)
      : AutoPlayRule(services, EAutoPlayState::Energy, EAutoPlayStatePriority::Low) {}

 private:
  void OnParamChange(const Common::Character::ICharacterModel& model,
                     Common::Character::ECharacterParams param) override;
};

/// Wanted against three enemies or more.
class AoeStateMediumLow final : public AutoPlayRule {
 public:
  explicit AoeStateMediumLow(const AutoPlayServices& services)
      : AutoPlayRule(services, EAutoPlayState::AoeML, EAutoPlayStatePriority::None) {}

 private:
  void OnAvailableChange(int count) override;
};

/// Wanted against two enemies, and preferred to all else against three or more.
class AoeStateFull final : public AutoPlayRule {
 public:
  explicit AoeStateFull(const AutoPlayServices& services)
      : AutoPlayRule(services, EAutoPlayState::AoeFull, EAutoPlayStatePriority::None) {}

 private:
  void OnAvailableChange(int count) override;
};

}
