#pragma once

#include <unordered_map>

#include "skills/records/records.h"

namespace Game::Skills::inline Controllers {

/// Keeps each fighter's lasting skills in the order they began.
class SkillModelStorage final : public ISkillModelStorage {
 public:
  bool HasCharacterSkillModel(const ICharacter& character, ESkillType skillType) const override;
  void AddSkillModel(const ICharacter& character, std::shared_ptr<IGameSkillModel> gameSkillModel) override;
  void RemoveSkillModel(const ICharacter& character, ESkillType skillType) override;
  const GameSkillModels* GetSkillModels(const ICharacter& character) const override;
  IGameSkillModel* GetSkillModel(const ICharacter& character, ESkillType skillType) const override;

 private:
  std::unordered_map<const ICharacter*, GameSkillModels> _models;
};

/// Copies a skill's numbers for one bearer, so that counting down never touches the shared model.
class SkillModelFactory final : public ISkillModelFactory {
 public:
  explicit SkillModelFactory(ISkillModelStorage& storage) : _storage(storage) {}

  std::shared_ptr<IGameSkillModel> CreateSkillModel(const ICharacter& character, const ISkillModel& skillModel,
                                                    ESkillType skillType) override;

 private:
  ISkillModelStorage& _storage;
};

}
