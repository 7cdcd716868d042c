/*
 * Runs every skill once against two enemies and compares what it does with a row of a table. A row
 * gives the rule for automatic play, the outcome for each fighter as text, and the resource left
 * to the hero. The modifiers are read while the skill still lasts, but the health only at the end,
 * so one text joins two moments of the same battle. Rows with blows add basic hits in between,
 * which use up the buffs that count hits.
 */
#include <gtest/gtest.h>

#include "skills/sparring.h"

namespace Game::Skills {
namespace {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

/// What one use leaves of each fighter: the change of health, then the modifiers it bore while the skill lasted.
struct SkillCase {
  ESkillType Skill;
  // What the skill's controller has to report as its state for automatic play. It is compared
  // before anything is cast.
  AutoPlay::EAutoPlayState Rule;
  // An empty text means that neither the health changed nor a modifier was borne. Rows are filled
  // by position, so the order of these fields matters.
  std::string Hero, Target = "", Other = "";
  /// After the cast the hero hits the target four times (4 x 64) and is hit once (27).
  bool TradesBlows = false;
  // The hero starts with 60 and a plain cast costs 10. A skill that also gives back 20 ends at 70.
  float Resource = 50;
};

// Gives the flag a readable name in the rows. `!Blows` holds its place where only the resource
// behind it differs.
constexpr bool Blows = true;

// With the numbers of `Sparring` a hit is 40 x 50% x 2 = 40, or 32 after armour, and 16 without the multiplier.
// Three ticks or arrows are 96. A splash of 20% is 32 x 20% = 6.4, or 5.12 after armour.
const SkillCase SkillCases[] = {
    {ArcherArrow, Medium, "", "-32"},
    {ArcherArrowBurn, Medium, "", "-96"},
    {ArcherArrowRecovery, Medium, "+32", "-32"},
    {ArcherFastShot, Medium, "", "-96"},
    {ArcherAoeDebuff, AoeFull, "", "AutoAttackCooldown -1", "AutoAttackCooldown -1"},
    {ArcherSplitShot, AoeML, "", "-32", "-32"},
    // Three hits at a multiplier of 1.5 and one at 2: 3 x 48 + 64.
    {ArcherHitBuff, Medium, "-27 multiplier -0.5", "-208", "", Blows},
    // Three critical hits and a plain one: 3 x 192 + 64.
    {ArcherCritBuff, Medium, "-27 CritChance +100", "-640", "", Blows},
    {ArcherAoeArrows, AoeML, "-27", "-256", "-48", Blows},
    {ArcherEvade, Heal, "DodgeChance +50"},
    {ArcherArmor, Heal, "Armor +50"},
    {ArcherDamageIncrease, Medium, "Damage +20"},

    {RogeBurst, Medium, "", "-32"},
    {RogePoison, Medium, "", "-96"},
    {RogeBurstEnergy, Medium, "", "-32", "", !Blows, 70},
    {RogeAttackSpeed, Medium, "AutoAttackCooldown +0.5"},
    {RogeAoeHitDamage, AoeML, "-27", "-256", "-48", Blows},
    {RogeCritical, Medium, "-27 CritChance +100", "-640", "", Blows},
    {RogeDamageReduce, Medium, "", "Damage -15"},
    {RogeSpeedReduction, Medium, "", "AutoAttackCooldown -1"},
    {RogeHpReturn, Medium, "-13.5", "-256", "", Blows},
    {RogeEvade, Heal, "DodgeChance +50"},
    {RogeEnergyRecovery, Energy, "ResourceRegen +4"},
    {RogeDamageIncrease, Heal, "Damage +20"},

    {WarriorBurst, Medium, "", "-32"},
    {WarriorAoeBurst, AoeFull, "", "-16", "-16"},
    {WarriorAoeDamage, Medium, "", "-32", "-5.12"},
    {WarriorDamageIncrease, Medium, "Damage +20"},
    // Three hits of damage 60 and one of 40: 3 x 96 + 64.
    {WarriorDamageIncreaseHit, Medium, "-27 Damage +20", "-352", "", Blows},
    {WarriorAoeHit, AoeML, "-27", "-256", "-48", Blows},
    {WarriorPoison, Medium, "", "-96"},
    {WarriorSpeedReduction, Medium, "", "AutoAttackCooldown -0.5"},
    {WarriorResourceExchange, Heal, "+30", "", "", !Blows, -10},
    {WarriorArmor, Heal, "Armor +40"},
    // Half of 27 comes back, less armour: 10.8.
    {WarriorDamageMirror, Medium, "-27", "-266.8", "", Blows},
    {WarriorResourceReturn, Energy, "-27", "-256", "", Blows, 70},

    {MageLight, Medium, "", "-32"},
    {MageBurning, Medium, "", "-96"},
    {MageFireball, Medium, "", "-32", "-5.12"},
    {MageStorm, AoeFull, "", "-16", "-16"},
    {MageAoeBurning, AoeFull, "", "-96", "-96"},
    {MageAoeLight, AoeFull, "", "-32", "-32"},
    {MageSpeedReductionAura, AoeML, "", "AutoAttackCooldown -1", "AutoAttackCooldown -1"},
    {MageDamageReductionAura, AoeML, "", "Damage -15", "Damage -15"},
    {MageAoeDamageAura, AoeML, "", "-96", "-96"},
    {MageMannaRegen, Energy, "ResourceRegen +4"},
    {MageHpRegen, Heal, "HpRegen +2"},
    {MageDamageBuff, Heal, "Damage +20"},

    {PaladinLightHit, Medium, "", "-32"},
    {PaladinAoeBurst, AoeML, "", "-32", "-5.12"},
    {PaladinHealBurst, Medium, "+32", "-32"},
    {PaladinLightWave, AoeFull, "", "-32", "-32"},
    {PaladinSpeedReduceAura, AoeML, "", "AutoAttackCooldown -1", "AutoAttackCooldown -1"},
    {PaladinDamageReduce, Heal, "", "Damage -15", "Damage -15"},
    {PaladinDamageIncrease, Medium, "Damage +20"},
    {PaladinSpeedIncrease, Medium, "AutoAttackCooldown +0.5"},
    {PaladinComplexBuff, Medium, "Damage +20, AutoAttackCooldown +0.5"},
    {PaladinHeal, Heal, "+500"},
    {PaladinHpRegen, Heal, "HpRegen +2"},
    {PaladinArmorAura, AoeML, "Armor +50"},

    {WarlockBurst, Medium, "", "-32"},
    {WarlockLifeSteal, Medium, "+32", "-32"},
    {WarlockPeriodicDamage, Medium, "", "-96"},
    {WarlockAoeBurst, AoeFull, "", "-16", "-16"},
    {WarlockAoePeriodic, AoeFull, "", "-96", "-96"},
    {WarlockAoeBurstHeal, AoeFull, "+64", "-32", "-32"},
    {WarlockDamageReduce, Medium, "", "Damage -15"},
    {WarlockSpeedReduce, Medium, "", "AutoAttackCooldown -1"},
    {WarlockComplexReduction, Medium, "", "Damage -15, AutoAttackCooldown -1"},
    {WarlockLifeExchange, HealMore, "-200", "", "", !Blows, 150},
    {WarlockArmor, Heal, "Armor +50"},
    {WarlockDamageIncrease, Heal, "Damage +20"},
};
// Twelve rows for each of the six heroes. This checks the number of rows and not their content,
// but a skill entered twice would give two tests the same name, which GoogleTest rejects. A new
// skill needs a row here and a higher count.
static_assert(std::size(SkillCases) == 72);

// Joins the two parts with a space only if both are present: -27 with "CritChance +100" gives "-27
// CritChance +100", while no change and no modifier give the empty text that a row has by default.
std::string Outcome(float healthChange, const std::string& modifiers) {
  const std::string health = SignedText(healthChange);
  return health + (health.empty() || modifiers.empty() ? "" : " ") + modifiers;
}

using EverySkill = testing::TestWithParam<SkillCase>;

// The cast, the reading of modifiers, the blows and the reading of health must keep this order,
// since each step changes what the next one sees.
TEST_P(EverySkill, ActsByItsFormulaAndLeavesNothingBehind) {
  const SkillCase& expected = GetParam();
  Sparring battle;
  EXPECT_EQ(battle.ControllerOf(expected.Skill).AutoPlayState(), expected.Rule);

  battle.Cast(expected.Skill);
  battle.Wait(1);
  // The 2 is the hero's ordinary hit multiplier, against which the present one is compared. With
  // ArcherHitBuff it is 1.5, which reads as "multiplier -0.5". The enemies are compared with the
  // default.
  const std::string onHero = ModifiersOf(battle, battle.Hero(), 2);
  const std::string onTarget = ModifiersOf(battle, battle.Target());
  const std::string onOther = ModifiersOf(battle, battle.Other());
  // The blows come after the modifiers are read, so a buff that counts hits is still seen whole.
  // It covers three hits, and the fourth shows that it has ended: ArcherCritBuff gives 3 x 192 +
  // 64 = 640 instead of 4 x 192 = 768.
  if (expected.TradesBlows) {
    for (int hit = 0; hit < 4; ++hit) battle.BasicHit(battle.Hero(), battle.Target());
    battle.BasicHit(battle.Target(), battle.Hero());
  }
  // Lets the remaining ticks land and the timed skills run out. Together with the first second
  // this outlasts a duration of three seconds.
  battle.Wait(3);

  // The hero starts at 400 health and both enemies at 1000, so the differences are the signed
  // changes in the table. RogeHpReturn, for example, takes 27 and gives back half, which leaves
  // -13.5.
  EXPECT_EQ(Outcome(HealthOf(battle.Hero()) - 400, onHero), expected.Hero);
  EXPECT_EQ(Outcome(HealthOf(battle.Target()) - 1000, onTarget), expected.Target);
  EXPECT_EQ(Outcome(HealthOf(battle.Other()) - 1000, onOther), expected.Other);
  EXPECT_EQ(ResourceOf(battle.Hero()), expected.Resource);
  for (const ICharacter* fighter : {&battle.Hero(), &battle.Target(), &battle.Other()}) {
    // The same baselines as above: 2 for the hero and 1 for an enemy. Any other multiplier would
    // show up as a modifier left behind.
    EXPECT_EQ(ModifiersOf(battle, *fighter, fighter->IsEnemy() ? 1 : 2), "");
    EXPECT_FALSE(battle.Bears(*fighter, expected.Skill));
  }
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill, testing::ValuesIn(SkillCases),
                         [](const auto& each) { return EnumName(each.param.Skill); });

}
}
