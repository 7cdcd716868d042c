/*
 * Keeps the lasting skills that each fighter bears and makes the private copies in which their
 * counters run down. The factory copies a skill's numbers, files the copy under the bearer and
 * returns the same shared object, so a counter changed through the returned pointer is also
 * changed in the storage. Lookups go by skill type within one fighter's list.
 */
#include "skills/records/skill_model_storage.h"

#include "platform/core/lists.h"

namespace Game::Skills::inline Controllers {
namespace {

// Only the parameter table is copied. Cost and cooldown are read through the reference, so the
// shared model must outlive the copy.
class GameSkillModel final : public IGameSkillModel {
 public:
  GameSkillModel(const ISkillModel& model, ESkillType skillType)
      : _model(model), _skillType(skillType), _params(model.SkillParams()) {}

  Common::Skill::SkillParamTable& SkillParams() override { return _params; }
  float Manacost() const override { return _model.SkillManacost(); }
  float Cooldown() const override { return _model.SkillCooldown(); }
  ESkillType SkillType() const override { return _skillType; }
  const ISkillModel& SkillModel() const override { return _model; }

 private:
  const ISkillModel& _model;
  const ESkillType _skillType;
  Common::Skill::SkillParamTable _params;
};

}

bool SkillModelStorage::HasCharacterSkillModel(const ICharacter& character, ESkillType skillType) const {
  return GetSkillModel(character, skillType) != nullptr;
}

void SkillModelStorage::AddSkillModel(const ICharacter& character, std::shared_ptr<IGameSkillModel> gameSkillModel) {
  // Indexing creates an empty list for a fighter seen for the first time.
  GameSkillModels& models = _models[&character];
  // Compares pointers, not skill types: a second copy of the same skill would be added, and
  // lookups would go on finding the older one.
  if (!Contains(models, gameSkillModel)) models.push_back(std::move(gameSkillModel));
}

void SkillModelStorage::RemoveSkillModel(const ICharacter& character, ESkillType skillType) {
  const IGameSkillModel* model = GetSkillModel(character, skillType);
  // Reached only after a match, so an unknown fighter gets no entry here. The emptied list stays,
  // and `GetSkillModels` then returns an empty list, not null.
  if (model) std::erase_if(_models[&character], [model](const auto& each) { return each.get() == model; });
}

const GameSkillModels* SkillModelStorage::GetSkillModels(const ICharacter& character) const {
  const auto models = _models.find(&character);
  return models == _models.end() ? nullptr : &models->second;
}

IGameSkillModel* SkillModelStorage::GetSkillModel(const ICharacter& character, ESkillType skillType) const {
  const GameSkillModels* models = GetSkillModels(character);
  if (!models) return nullptr;
  for (const auto& model : *models) {
    if (model->SkillType() == skillType) return model.get();
  }
  return nullptr;
}

std::shared_ptr<IGameSkillModel> SkillModelFactory::CreateSkillModel(const ICharacter& character,
                                                                     const ISkillModel& skillModel,
                                                                     ESkillType skillType) {
  const auto copy = std::make_shared<GameSkillModel>(skillModel, skillType);
  _storage.AddSkillModel(character, copy);
  return copy;
}

}
