/*
 * Joins a skill's configured data and icon with two tables of numbers. The defaults are fixed at
 * construction, while the current numbers are written one by one through `SetupParam`.
 * `SkillModelController` computes the latter from the former each time a level is applied.
 */
#pragma once

#include <utility>

#include "frame/data_providers/skill_data.h"
#include "progression/skill/skill.h"

namespace Common::Skill::inline Data {

/// One skill as its user has it. The current numbers are empty until its level is applied.
class SkillModel final : public IUpdateModel {
 public:
  SkillModel(const DataProviders::SkillData& data, Sprite icon, SkillParamTable defaultParams)
      : _data(data), _icon(std::move(icon)), _defaultParams(std::move(defaultParams)) {}

  const Sprite& SkillIcon() const override { return _icon; }
  Game::Effects::EEffectsType SkillEffectType() const override { return _data.EffectType; }
  Game::Effects::EEffectsType SkillEnemyEffectType() const override { return _data.EnemyEffectType; }
  Game::Shells::EShellType SkillShellType() const override { return _data.ShellType; }
  Sound::ESound SkillSound() const override { return _data.Sound; }
  float SkillManacost() const override { return _data.Manacost; }
  float SkillCooldown() const override { return _data.Cooldown; }
  const SkillParamTable& SkillParams() const override { return _params; }

  const SkillParamTable& DefaultValues() const override { return _defaultParams; }
  // Replaces the old value instead of adding to it, so applying the same level twice changes
  // nothing.
  void SetupParam(ESkillParamsType type, float value) override { _params[type] = value; }

 private:
  // A copy, so the model does not depend on the provider's object staying in place.
  DataProviders::SkillData _data;
  Sprite _icon;
  SkillParamTable _defaultParams;
  SkillParamTable _params;
};

}
