/*
 * Checks the shipped skill data instead of the round numbers of a staged battle. The lists below
 * state which parameters each skill reads, and `Reads` turns them into one answer per skill and
 * parameter, to which both the configuration and the translated descriptions are held. The other
 * tests are about balance: they work out the highest armour and dodge an opponent can have and
 * make sure that no skill on top of it goes past a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/characters/character_factories.h"
#include "frame/data_providers/character_data.h"
#include "frame/data_providers/item_data.h"
#include "frame/data_providers/skill_data.h"
#include "platform/core/lists.h"
#include "platform/ui/sprite_art.h"
#include "skills/combat/skill_numbers.h"
#include "support/test_game.h"

namespace Game::Skills {
namespace {

using namespace Common::DataProviders;
using Common::Character::ECharacterType;
using enum ESkillType;
using SkillSet = std::vector<ESkillType>;

/// Item levels have no cap. This one is found up to chapter 239, far beyond where the enemies outgrow any equipment.
constexpr int BestItemLevel = 24;

// Skills that deal damage in ticks. Their duration has to be a whole number of seconds.
const SkillSet Periodic{ArcherArrowBurn, RogePoison,        WarriorPoison,         MageBurning,
                        MageAoeBurning,  MageAoeDamageAura, WarlockPeriodicDamage, WarlockAoePeriodic};
// These last for a number of hits or shots and so have a count in place of a duration.
const SkillSet Counted{ArcherFastShot,   ArcherHitBuff, ArcherCritBuff,           ArcherAoeArrows,
                       RogeAoeHitDamage, RogeCritical,  WarriorDamageIncreaseHit, WarriorAoeHit};
// These are over as soon as they have acted, so they have neither a duration nor a count.
const SkillSet Instant{ArcherArrow,         ArcherArrowRecovery, ArcherSplitShot,
                       RogeBurst,           RogeBurstEnergy,     WarriorBurst,
                       WarriorAoeBurst,     WarriorAoeDamage,    WarriorResourceExchange,
                       MageLight,           MageFireball,        MageStorm,
                       MageAoeLight,        PaladinLightHit,     PaladinAoeBurst,
                       PaladinHealBurst,    PaladinLightWave,    PaladinHeal,
                       WarlockBurst,        WarlockLifeSteal,    WarlockAoeBurst,
                       WarlockAoeBurstHeal, WarlockLifeExchange};
// Skills that send out a projectile. They need a speed for it and a shell type other than `None`.
const SkillSet Shooting{ArcherArrow,     ArcherArrowBurn,  ArcherArrowRecovery, ArcherFastShot,
                        ArcherAoeDebuff, ArcherSplitShot,  MageFireball,        MageStorm,
                        WarlockBurst,    WarlockLifeSteal, WarlockAoeBurst};
const SkillSet WithValue{RogeBurstEnergy, WarriorAoeDamage, WarriorResourceReturn,
                         MageFireball,    PaladinAoeBurst,  WarlockLifeExchange};
// Lists the exceptions, because nearly all skills read a percentage. WarriorResourceReturn reads a
// value instead.
const SkillSet WithoutPercentage{ArcherCritBuff, RogeCritical, WarriorResourceReturn};

// Tells whether a skill uses a parameter. ArcherFastShot, for example, reads a count, a shell
// speed and a percentage, but no duration or value. A skill missing from all lists is expected to
// have a duration and a percentage, so a new instant or counted skill has to be entered above.
bool Reads(ESkillType skill, ESkillParamsType param) {
  switch (param) {
    case ESkillParamsType::Duration: return !Contains(Instant, skill) && !Contains(Counted, skill);
    case ESkillParamsType::Count: return Contains(Counted, skill);
    case ESkillParamsType::ShellSpeed: return Contains(Shooting, skill);
    case ESkillParamsType::Value: return Contains(WithValue, skill);
    case ESkillParamsType::PercentageValue: return !Contains(WithoutPercentage, skill);
  }
  return false;
}

/// The shipped skills, as a duel's opponent has them.
struct SkillContent : testing::Test, TestGame {
  SkillContent() { Start("HeroFightScene"); }

  // Each call sets up the enemy skills anew with this one alone. The tests finish reading one
  // model before they ask for the next.
  const ISkillModel& Model(ESkillType skill, int level) {
    auto& models = Get<Common::Skill::ISkillModelController>();
    models.SetupEnemySkills({{skill, level}});
    return *models.GetEnemySkillModel(skill);
  }

  float Base(ECharacterType hero, ECharacterParams param) {
    return Get<Common::Character::ICharacterParamsModelController>().CharacterParam(hero, param);
  }

  /// The highest percentage that an opponent can copy from a hero who has the best roll in every slot.
  float Highest(ECharacterParams param) {
    const auto& items = Get<IItemGenerateDataProvider>();
    float bonus = 0;
    for (const auto slot : items.EquipTypes()) {
      if (Contains(*items.GetSlotParams(slot), param)) {
        // The best roll counted is one below `MaxValue`, and it is multiplied by the item level. A
        // `MaxValue` of 4 gives 24 x 3 = 72 percent for each slot that can carry the parameter.
        bonus += BestItemLevel * (items.GetParamRange(param)->MaxValue - 1);
      }
    }
    float base = 0;
    // An opponent can be any of the heroes, so the highest base among them counts.
    for (const ECharacterType hero : Heroes()) base = std::max(base, Base(hero, param));
    // The two percentages multiply. A base of 10 with a bonus of 72 and a spread of 10 gives 10 x
    // 1.72 x 1.1 = 18.92.
    return Share(Share(base, 100 + bonus), 100 + Spread().MaxValue);
  }

  const std::vector<ECharacterType>& Heroes() { return Get<ICharacterRoleDataProvider>().Heroes(); }
  const Characters::HeroFightRandomParamSettings& Spread() { return Get<Characters::HeroFightRandomParamSettings>(); }
};

TEST_F(SkillContent, EverySkillHasTheNumbersThatItsCodeAndItsDescriptionRead) {
  // The shell speed has no mark, since descriptions do not mention it.
  const OrderedMap<ESkillParamsType, std::string> placeholders{{ESkillParamsType::PercentageValue, "[P]"},
                                                               {ESkillParamsType::Duration, "[D]"},
                                                               {ESkillParamsType::Value, "[V]"},
                                                               {ESkillParamsType::Count, "[C]"}};
  const auto& texts = Get<Scene>().Translations().Rows();
  for (const ESkillType skill : EnumValues<ESkillType>()) {
    SCOPED_TRACE("SkillsParamsConfig: " + EnumName(skill));
    for (int level = 1; level <= Common::Skill::MaxSkillLevel; ++level) {
      const ISkillModel& model = Model(skill, level);
      for (const auto param : EnumValues<ESkillParamsType>()) {
        // Compares in both directions: a parameter that is read must be above zero, and one that
        // is not read must not be set.
        EXPECT_EQ(ParamOf(model, param) > 0, Reads(skill, param)) << EnumName(param);
      }
      EXPECT_EQ(model.SkillShellType() != Shells::EShellType::None, Contains(Shooting, skill));
      const float duration = DurationOf(model);
      // A duration of 3 passes, while 2.5 or 1 fails. Skills without ticks are let through.
      EXPECT_TRUE(!Contains(Periodic, skill) || (duration >= 2 && duration == std::floor(duration))) << duration;
    }
    // Every language is checked. The text for MageBurning must contain [P] and [D], but neither
    // [V] nor [C].
    for (const auto& [language, description] : texts.at("Skills/DESC_" + EnumName(skill))) {
      for (const auto& [param, mark] : placeholders) {
        EXPECT_EQ(description.find(mark) != std::string::npos, Reads(skill, param)) << language << mark;
      }
    }
  }
}

TEST_F(SkillContent, EverySkillHasAShapeOfItsOwn) {
  std::set<std::string_view> shapes;
  for (const ESkillType skill : EnumValues<ESkillType>()) {
    const Sprite& icon = Model(skill, 1).SkillIcon();
    // Has to stop the test here, because the next line looks inside the icon.
    ASSERT_TRUE(icon) << EnumName(skill);
    // The insertion fails if an earlier skill already has this shape, even if the two icons differ
    // in other ways.
    EXPECT_TRUE(shapes.insert(std::get<IconArt>(icon->Overlay->Art).Shape.Name()).second) << EnumName(skill);
  }
}

TEST_F(SkillContent, TheAutomaticPlayerCanAlwaysUseWhatItChooses) {
  for (const ECharacterType hero : Heroes()) {
    // The smallest store of resource an opponent can have: the hero's base with the lowest spread
    // and no help from items.
    const float resource = Share(Base(hero, ECharacterParams::MaxResource), 100 + Spread().MinValue);
    for (const ESkillType skill : EnumValues<ESkillType>()) {
      // Leaves at least one point to spare: with a store of 80, a skill may cost 79 at most.
      EXPECT_LE(Model(skill, 1).SkillManacost() + 1, resource) << "SkillsDataConfig: " << EnumName(skill);
    }
  }
  // WarriorArmor lifts armour up to its percentage and is given up if the fighter already has that
  // much. Even the best equipped opponent must therefore stay below it at level 1.
  EXPECT_LT(Highest(ECharacterParams::Armor), PercentageOf(Model(WarriorArmor, 1)));
  // It is chosen from half health up.
  EXPECT_LT(ValueOf(Model(WarlockLifeExchange, Common::Skill::MaxSkillLevel)), 50);
}

// Near whole armour, renewed whenever it runs out, lets the regeneration of the best items outlast any hit, and two
// heroes who wear it duel for ever.
TEST_F(SkillContent, ArmourBuffsOverTheBestItemsLetATenthOfTheDamageThrough) {
  const float armor = Highest(ECharacterParams::Armor);
  for (const ESkillType skill : {ArcherArmor, PaladinArmorAura, WarlockArmor}) {
    // If the items give 35, for example, the buff may add up to 55.
    EXPECT_LE(armor + PercentageOf(Model(skill, Common::Skill::MaxSkillLevel)), 90) << EnumName(skill);
  }
}

TEST_F(SkillContent, NoBuffOrDebuffReachesAHundredPercent) {
  const float armor = Highest(ECharacterParams::Armor);
  const float dodge = Highest(ECharacterParams::DodgeChance);
  // The number on which each buff builds. Armour and dodge buffs add to what the items give,
  // except WarriorArmor, which raises armour to its own percentage and so starts from 0. For
  // changes of damage and attack speed, the percentage alone has to stay below the limit.
  const OrderedMap<ESkillType, float> bases{
      {ArcherArmor, armor},     {PaladinArmorAura, armor},   {WarlockArmor, armor},        {WarriorArmor, 0},
      {ArcherEvade, dodge},     {RogeEvade, dodge},          {RogeAttackSpeed, 0},         {PaladinSpeedIncrease, 0},
      {PaladinComplexBuff, 0},  {RogeDamageReduce, 0},       {MageDamageReductionAura, 0}, {PaladinDamageReduce, 0},
      {WarlockDamageReduce, 0}, {WarlockComplexReduction, 0}};
  for (const auto& [skill, base] : bases) {
    EXPECT_LT(base + PercentageOf(Model(skill, Common::Skill::MaxSkillLevel)), 100) << EnumName(skill);
  }
}

}
}
