/*
 * Shows the drawn skills as cells and adds their cards to the skills' progress at the claim.
 * Between the two steps, the card totals and cells are held by container and skill.
 */
#include "progression/reward/executors/skill_executors.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace Common::Reward::Executors {
namespace {

constexpr int MaxSkillsPerReward = 4;

SkillPool PoolOf(ERewardType type) {
  switch (type) {
    case ERewardType::SkillCommon: return {.BoughtHeroesOnly = true, .Rarity = Skill::ESkillRarity::Common};
    case ERewardType::SkillRare: return {.BoughtHeroesOnly = true, .Rarity = Skill::ESkillRarity::Rare};
    case ERewardType::SkillEpic: return {.BoughtHeroesOnly = true, .Rarity = Skill::ESkillRarity::Epic};
    // The other kinds leave the rarity open, and of these only CharacterSkill is limited to bought
    // heroes.
    default: return {.BoughtHeroesOnly = type == ERewardType::CharacterSkill};
  }
}

}

SkillCardsExecutor::SkillCardsExecutor(ERewardType type, IRewardFactory& factory, SkillCardDrawer& drawer,
                                       Skill::ISkillProgressController& progress)
    : _type(type), _pool(PoolOf(type)), _factory(factory), _drawer(drawer), _progress(progress) {}

void SkillCardsExecutor::CreateReward(const RewardPtr& data, SceneObject& container) {
  // The cap is written back to the shared entry, so a count of 7 reads 4 from here on.
  data->Count = std::min(data->Count, MaxSkillsPerReward);
  for (const DrawnCards& drawn : _drawer.Draw(_pool, data->Count)) {
    Held& held = _held[container][drawn.Skill];
    // A skill drawn again before the claim keeps its cell and adds up: 5 cards and then 3 show as
    // 8.
    if (!held.Cell) held.Cell = _factory.CreateSkillView(drawn.Rarity, drawn.Skill, container);
    held.Cards += drawn.Cards;
    held.Cell->SetupText(held.Cards);
  }
}

void SkillCardsExecutor::ClaimReward(SceneObject& container) {
  const auto skills = _held.Take(container);
  if (!skills) return;

  std::string granted;
  for (const auto& [skill, held] : *skills) {
    _progress.AddSkillsCards(skill, held.Cards);
    granted += EnumName(skill) + ", ";
  }
  if (_pool.Rarity) Log::Info(granted);
}

}
