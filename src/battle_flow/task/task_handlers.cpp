/*
 * Counts progress on tasks by tying each task type to a game event and to a function that turns
 * the event's arguments into an amount. The handlers consist of their constructors alone, which
 * pass these three, with the task storage, to the TaskHandler base. The functions give 0 for an
 * event that does not count, such as an enemy's attack.
 */
#include "battle_flow/task/task_handlers.h"

#include "battle_flow/portal/portal_enums.h"
#include "platform/core/lists.h"
#include "platform/core/numbers.h"

namespace Game::Task::inline Controllers {

using Characters::ICharacter;
using Common::Reward::ERewardType;
using Common::Task::ETaskType;
using Common::Task::ITaskStorage;
using Portal::EPortalType;

namespace {

// Also passed on its own as the counting function for events that carry a single flag.
int OneIf(bool counts) { return counts ? 1 : 0; }

// Fits events whose second argument is the one who acts. The first may be of any type, which lets
// skill use and attacks share this function.
constexpr auto OneForTheHero = [](auto, const ICharacter& actor) { return OneIf(!actor.IsEnemy()); };

// The type is captured by value, since the returned function outlives this call.
auto ClaimedAmountOf(ERewardType type) {
  return [type](const Common::Reward::RewardTable& claimed) { return claimed.ValueOr(type); };
}

}

// Looks at the victim's side and not at who struck the blow.
TaskKillEnemyHandler::TaskKillEnemyHandler(ITaskStorage& tasks, Attack::ITakeDamageController& damage)
    : TaskHandler(tasks, ETaskType::KillEnemy, damage.OnCharacterDie,
                  [](const ICharacter& victim) { return OneIf(victim.IsEnemy()); }) {}

TaskKillBossHandler::TaskKillBossHandler(ITaskStorage& tasks, Attack::ITakeDamageController& damage,
                                         const Common::DataProviders::ICharacterRoleDataProvider& roles)
    : TaskHandler(tasks, ETaskType::KillBoss, damage.OnCharacterDie, [&roles](const ICharacter& victim) {
        // The list holds character types, which do not tell the side, so that is tested as well.
        // The same death also counts in TaskKillEnemyHandler.
        return OneIf(victim.IsEnemy() && Contains(roles.AvailableBosses(), victim.CharacterStaticData().CharacterType));
      }) {}

// A stage end adds 1 when its flag is true and 0 when it is false.
TaskCompleteStageHandler::TaskCompleteStageHandler(ITaskStorage& tasks, Result::IResultController& result)
    : TaskHandler(tasks, ETaskType::CompleteStage, result.OnLevelStageEnd, OneIf) {}

// Uses the same event and count as TaskCompleteStageHandler; only the task type differs, so with
// both present one stage end counts for both.
TaskCompleteHeroFightStage::TaskCompleteHeroFightStage(ITaskStorage& tasks, Result::IResultController& result)
    : TaskHandler(tasks, ETaskType::CompleteHeroVsHeroStage, result.OnLevelStageEnd, OneIf) {}

// Progress is read from the portal that is chosen: the purple one adds 1, the others 0.
TaskAdventureWaveHandler::TaskAdventureWaveHandler(ITaskStorage& tasks, Portal::IPortalSelectController& portals)
    : TaskHandler(tasks, ETaskType::CompleteAdventureStage, portals.OnPortalSelect,
                  [](EPortalType portal) { return OneIf(portal == EPortalType::Purple); }) {}

TaskUseSkillHandler::TaskUseSkillHandler(ITaskStorage& tasks, Skills::ISkillExecutor& skills)
    : TaskHandler(tasks, ETaskType::UseSkill, skills.OnSkillUse, OneForTheHero) {}

TaskSpendResourceHandler::TaskSpendResourceHandler(ITaskStorage& tasks, Skills::ISkillExecutor& skills,
                                                   const Common::Skill::ISkillModelController& models)
    : TaskHandler(tasks, ETaskType::SpendResource, skills.OnSkillUse,
                  [&models](Common::Skill::ESkillType skill, const ICharacter& caster) {
                    // An enemy's cast skips the lookup and ends up as null, like a skill without a
                    // model, and so adds 0.
                    const auto* model = caster.IsEnemy() ? nullptr : models.GetSkillModel(skill);
                    // The fraction is dropped at each cast, so two casts at 7.5 add 7 + 7 = 14 and
                    // not 15.
                    return model ? TruncateToInt(model->SkillManacost()) : 0;
                  }) {}

// Adds 1 for each attack that is not an enemy's, whatever damage it does.
TaskAttackHandler::TaskAttackHandler(ITaskStorage& tasks, Attack::IAttackController& attacks)
    : TaskHandler(tasks, ETaskType::DoAttack, attacks.OnAttack, OneForTheHero) {}

TaskDoDamageHandler::TaskDoDamageHandler(ITaskStorage& tasks, Attack::ITakeDamageController& damage)
    : TaskHandler(tasks, ETaskType::DoDamage, damage.OnHit, [](const ICharacter& from, const ICharacter&, float dealt) {
        // Cut to a whole number per hit: 0.9 adds nothing, and three hits of 10.6 add 30 and not
        // 31.
        return from.IsEnemy() ? 0 : TruncateToInt(dealt);
      }) {}

// Counts the amount and not the claim, so a claim with 50 soft adds 50.
TaskCollectSoftHandler::TaskCollectSoftHandler(ITaskStorage& tasks, Common::Reward::IRewardController& rewards)
    : TaskHandler(tasks, ETaskType::CollectSoft, rewards.OnClaimReward, ClaimedAmountOf(ERewardType::Soft)) {}

// Reads the same claim as the soft counter, but takes only its own reward type from the table.
TaskCollectExpHandler::TaskCollectExpHandler(ITaskStorage& tasks, Common::Reward::IRewardController& rewards)
    : TaskHandler(tasks, ETaskType::CollectExp, rewards.OnClaimReward, ClaimedAmountOf(ERewardType::Exp)) {}

}
