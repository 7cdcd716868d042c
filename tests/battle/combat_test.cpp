/*
 * Checks the rules of combat in a running battle: damage, floating numbers, places on the screen,
 * the order of events, reactions, timing, combos and regeneration. Each test enters a calm fight,
 * sets the values it depends on, acts through the battle's services and then looks at health,
 * states, texts or positions. Time passes only as a test steps or waits, so delays can be measured
 * in frames.
 */
#include "battle/battle_fixture.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"

namespace BattleTests {
namespace {

using Combat = BattleFixture;

TEST_F(Combat, ABasicHitCombinesDamageCritMultiplierArmourAndEvasionAndNeverHeals) {
  using enum ECharacterParams;
  struct Case {
    const char* Name;
    float DamageBonus, Crit, Multiplier, Armor, Dodge, Loss;
    const char* Text;
  };
  // The crit row gives (10 + 2) * 1.5 = 18. The multiplier adds to 1, so the armour row gives 10 *
  // (1 + 1.5) = 25, which 50 armour halves to 12.5. The last row matters because two negatives
  // make a positive: -20 damage times a factor of -0.5 would cost 10 health unless each were
  // limited by itself.
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, 10, "10"},
      {"a crit multiplies the bonus too", 2, 99, 0, 0, 0, 18, "18"},
      {"multiplier, then armour; a tie goes to the even number", 0, 0, 1.5f, 50, 0, 12.5f, "12"},
      {"evaded", 0, 99, 0, 0, 99, 0, "Miss"},
      {"armour above 100", 0, 0, 0, 150, 0, 0, "0"},
      {"damage below 0", -30, 0, 0, 0, 0, 0, "0"},
      {"both", -30, 0, 0, 150, 0, 0, "0"},
  };
  EnterCalmFight();
  Hero().Model().SetParamValue(Damage, 10);
  Hero().Model().SetParamValue(CritMultiply, 1.5f);

  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    // Every case starts from 50, so the loss can be read as 50 less what is left.
    Enemy().Model().SetParamValue(Hp, 50);
    Enemy().Model().SetParamValue(Armor, each.Armor);
    Enemy().Model().SetParamValue(DodgeChance, each.Dodge);
    Hero().Model().SetParamValue(CritChance, each.Crit);
    Modifiers().AddParamEffect(Hero(), Damage, each.DamageBonus);
    Modifiers().AddAttackEffect(Hero(), each.Multiplier);

    // This overload is given no amount, so the damage has to come from the parameters and
    // modifiers set above.
    Hits().TakeDamage(Hero(), &Enemy(), EAttackDirection::Auto);
    EXPECT_FLOAT_EQ(50 - HealthOf(Enemy()), each.Loss);
    EXPECT_EQ(TextOf("DamageText"), each.Text);

    // Taken back with the same values, or the bonuses would pile up from case to case.
    Modifiers().RemoveParamEffect(Hero(), Damage, each.DamageBonus);
    Modifiers().RemoveAttackEffect(Hero(), each.Multiplier);
    Wait(1.2f);
  }
}

TEST_F(Combat, NumbersThatComeTogetherDoNotCoverEachOther) {
  EnterCalmFight();
  // All three hits fall in the same frame, the hardest case for keeping the numbers apart.
  for (int hits = 0; hits < 3; ++hits) {
    Hits().TakeDamage(Hero(), &Enemy(), 1, EDamageType::Default, false, EAttackDirection::Skill);
  }
  Wait(0.3f);

  const std::vector<SceneObject*> numbers = FindAll("DamageText/Text");
  ASSERT_EQ(numbers.size(), 3u);
  for (const int older : {0, 1}) {
    // The older number must be more than 40 above the next one, for both neighbouring pairs.
    EXPECT_GT(numbers[older]->LocalPosition().y - numbers[older + 1]->LocalPosition().y, 40);
  }
}

TEST_F(Combat, NumbersWithNoRoomAboveABarSinkFromUnderIt) {
  EnterCalmFight();
  // Lifts the enemy so far that its bar leaves no room above it; the step then lets the display
  // follow.
  Enemy().Move({0, 2.8f, 0});
  Step();
  for (int hits = 0; hits < 2; ++hits) {
    Hits().TakeDamage(Hero(), &Enemy(), 1, EDamageType::Default, false, EAttackDirection::Skill);
  }
  const float bar = Find("HealthBar/EnemyBar").LocalPosition().y;
  // Looks eight times over 0.7 seconds, since a number has to stay more than 50 below the bar
  // during its whole movement and not just at its start.
  for (int looks = 0; looks < 8; ++looks, Wait(0.1f)) {
    const std::vector<SceneObject*> numbers = FindAll("DamageText/Text");
    ASSERT_EQ(numbers.size(), 2u);
    for (const SceneObject* number : numbers) EXPECT_LT(number->LocalPosition().y, bar - 50);
  }
}

TEST_F(Combat, InAMeleeEverybodyStaysOnTheScreenAndEnemiesSeldomHideEachOther) {
  constexpr int FramesPerTarget = 900;
  EnterCalmFight();
  for (ICharacter* fighter : Fighters().AllCharacters()) {
    // Enough health that nobody falls during the run, which would change the crowd being measured.
    SetFullHealth(*fighter, 10000);
    Locks().UnlockAutoAttack(*fighter);
  }
  const Camera& camera = *Get<Scene>().MainCamera();
  const auto modelOf = [](const ICharacter* fighter) { return fighter->CharacterView()->Animator.Object().Position(); };
  const auto apart = [&](int first, int second) {
    const Vector3 between = modelOf(&Enemy(first)) - modelOf(&Enemy(second));
    // Turns the gap into the camera's axes and drops the depth, so two enemies standing one behind
    // the other count as close even when they are far apart in the world.
    return glm::length(Vector2(glm::inverse(camera.Object().Rotation()) * between));
  };
  int crowdedFrames = 0;
  for (ICharacter* target : Enemies()) {
    Hero().SetTarget(target);
    for (int frame = 0; frame < FramesPerTarget; ++frame, Step()) {
      // Adds 1 for a frame in which the closest of the three pairs is less than 0.8 apart.
      crowdedFrames += std::min({apart(0, 1), apart(0, 2), apart(1, 2)}) < 0.8f;
      for (const ICharacter* fighter : Fighters().AllCharacters()) {
        // Allows 0.07 to 0.93 of the screen's width.
        ASSERT_NEAR(camera.WorldToViewportPoint(modelOf(fighter)).x, 0.5f, 0.43f);
      }
    }
  }
  // With three enemies the run takes 3 * 900 = 2700 frames, so fewer than 70 is under 2.6% of
  // them.
  EXPECT_LT(crowdedFrames, 70);
}

TEST_F(Combat, InADuelBothHeroesStandWellClearOfTheSidesOfAnyScreen) {
  // A hero is broad and swings wide, so its feet keep further from the sides than a melee's crowd must.
  EnterCalmFight({.Scene = ESceneType::HeroVsHero});
  const Camera& camera = *Get<Scene>().MainCamera();
  // Two shapes of upright screen, with a width of 0.5625 and 0.45 of the height.
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400}}) {
    Get<Scene>().Screen().FitInto(width, height);
    for (const ICharacter* fighter : Fighters().AllCharacters()) {
      const Vector3 feet = fighter->CharacterView()->Animator.Object().Position();
      // Allows 0.2 to 0.8 of the width.
      EXPECT_NEAR(camera.WorldToViewportPoint(feet).x, 0.5f, 0.3f) << height;
    }
  }
}

TEST_F(Combat, ALethalHitAnnouncesTheDeathFirstAndOnlyOnce) {
  EnterCalmFight();
  ICharacter& victim = Enemy();
  std::string heard;
  // Declared after the string that the listeners write to, so it is destroyed before it.
  Subscriptions listening;
  listening += Hits().OnCharacterDie.Subscribe([&](ICharacter& dead) { heard += Format("die({0}) ", HealthOf(dead)); });
  listening += Hits().OnHit.Subscribe([&](ICharacter&, ICharacter& to, float damage) {
    heard += Format("hit({0},{1}) ", damage, MachineOf(to).CurrentState());
  });
  listening +=
      Hits().OnCharacterTakeDamage.Subscribe([&](EAttackDirection kind, ICharacter&, ICharacter&, bool isCrit) {
        heard += Format("{0}({1})", kind, isCrit ? "crit" : "");
      });
  SetFullHealth(victim, 40);
  // 20 armour takes the 50 damage down to 40, exactly the victim's health.
  victim.Model().SetParamValue(ECharacterParams::Armor, 20);

  // The second blow strikes a fighter that is already dead and must raise nothing, or the text
  // below would be longer.
  for (int hits = 0; hits < 2; ++hits) {
    Hits().TakeDamage(Hero(), &victim, 50, EDamageType::Critical, true, EAttackDirection::Skill);
  }

  // Health is already 0 when the death is announced, and the victim is already in `Die` when the
  // hit is.
  EXPECT_EQ(heard, "die(0) hit(40,Die) Skill(crit)");
  // The fallen stay in the list for a while, so code that walks the enemies can meet a dead one.
  EXPECT_TRUE(Contains(Enemies(), &victim));
  Wait(1.5f);
  EXPECT_FALSE(Contains(Enemies(), &victim));
}

TEST_F(Combat, OnlyAnIdleEnemyFlinchesAtABasicHitButASkillInterruptsAnyone) {
  EnterCalmFight();
  Hits().TakeDamage(Enemy(), &Hero(), EAttackDirection::Auto);
  Hits().TakeDamage(Hero(), &Enemy(0), EAttackDirection::Auto);
  // Takes this enemy out of idle, so that the same basic hit can be compared on an idle and on a
  // busy one.
  MachineOf(Enemy(1)).Advance(ECharacterState::Attack);
  Hits().TakeDamage(Hero(), &Enemy(1), EAttackDirection::Auto);
  EXPECT_EQ(MachineOf(Hero()).CurrentState(), ECharacterState::Idle);
  EXPECT_EQ(MachineOf(Enemy(0)).CurrentState(), ECharacterState::TakeDamage);
  EXPECT_EQ(MachineOf(Enemy(1)).CurrentState(), ECharacterState::Attack);

  Step();
  Hits().TakeDamage(Hero(), &Enemy(1), 1, EDamageType::Default, true, EAttackDirection::Skill);
  EXPECT_EQ(MachineOf(Enemy(1)).CurrentState(), ECharacterState::TakeDamage);
  Wait(1);
  EXPECT_EQ(MachineOf(Enemy(1)).CurrentState(), ECharacterState::Idle);

  // Leaves so little health that the next basic hit kills the hero, which must send every enemy to
  // `Win`.
  Hero().Model().SetParamValue(ECharacterParams::Hp, 0.5f);
  Hits().TakeDamage(Enemy(), &Hero(), EAttackDirection::Auto);
  for (ICharacter* enemy : Enemies()) EXPECT_EQ(MachineOf(*enemy).CurrentState(), ECharacterState::Win);
}

TEST_F(Combat, TheHitComesEarlierWhenAttacksAreFasterThanTheirClip) {
  EnterCalmFight();
  SetFullHealth(Enemy(), 10000);
  auto& defaults = Hero().CharacterStaticData().DefaultValues;
  // `defaults` is a reference into the hero's data, so the attacks below use the changed values.
  defaults[ECharacterParams::DelayBeforeAttack] = 0.4f;
  const float clip = Hero().CharacterView()->AttackAnimation.Length;

  // An interval longer than the clip leaves the delay whole. One of half the clip halves it: 0.4 *
  // 0.5 = 0.2. Intervals of 0 and -1 both give 0.025, a sixteenth of the delay, so the shortening
  // has a floor.
  for (const auto& [interval, delay] : {std::pair{2 * clip, 0.4f}, {clip / 2, 0.2f}, {0, 0.025f}, {-1, 0.025f}}) {
    defaults[ECharacterParams::AutoAttackCooldown] = interval;
    const float health = HealthOf(Enemy());
    Attacks().Attack(Hero(), &Enemy(), EAttackDirection::Auto);
    EXPECT_NEAR(SecondsUntil([&] { return HealthOf(Enemy()) < health; }), delay, FrameSlack) << interval;
  }
}

TEST_F(Combat, AFallenAttackersBlowStillLands) {
  EnterCalmFight();
  const float health = HealthOf(Hero());
  Attacks().Attack(Enemy(), &Hero(), EAttackDirection::Auto);
  // The attacker falls after its attack has begun but before the blow lands.
  Kill(Enemy());
  Wait(2);
  EXPECT_LT(HealthOf(Hero()), health);
}

TEST_F(Combat, BothSidesAttackAFullIntervalAfterAnUnlockAndThenInRhythm) {
  EnterCalmFight();
  ICharacter& target = *Hero().Target();
  SetFullHealth(target, 10000);
  int attacks = 0;
  const Subscription counting = Attacks().OnAttack.Subscribe([&](EAttackDirection, ICharacter&) { ++attacks; });

  for (ICharacter* fighter : {&Hero(), &target}) {
    fighter->CharacterStaticData().DefaultValues[ECharacterParams::AutoAttackCooldown] = 1.5f;
    // A positive effect shortens the interval: 1.5 - 0.3 = 1.2 seconds.
    Modifiers().AddParamEffect(*fighter, ECharacterParams::AutoAttackCooldown, 0.3f);
    attacks = 0;
    Locks().UnlockAutoAttack(*fighter);
    // The first wait shows that an unlock does not bring an attack at once, the second that the
    // rhythm holds.
    for (const int next : {1, 2}) EXPECT_NEAR(SecondsUntil([&] { return attacks == next; }), 1.2f, FrameSlack);
    Locks().LockAutoAttack(*fighter);
    // Longer than one interval, so an attack that the lock failed to stop would be counted.
    Wait(2);
    EXPECT_EQ(attacks, 2);
  }
}

TEST_F(Combat, QuickAttacksCycleThroughTheComboAndAGapRestartsIt) {
  EnterCalmFight();
  std::vector<int> combos;
  // Gaps of up to 1 second carry the combo on, and after 2 it wraps to 0. A gap of 2 seconds
  // restarts it: the last attack would have been 2 but is 0.
  for (const float gap : {2.0f, 1.0f, 1.0f, 0.5f, 1.0f, 2.0f}) {
    Wait(gap);
    MachineOf(Hero()).Advance(ECharacterState::Attack);
    combos.push_back(Hero().CharacterView()->Animator.GetInteger("Combo"));
  }
  EXPECT_EQ(combos, (std::vector{0, 1, 2, 0, 1, 0}));
}

TEST_F(Combat, EachSceneRegeneratesByItsOwnRules) {
  using enum ECharacterParams;
  struct Case {
    ESceneType Scene;
    float Health, EnemyResource;
  };
  // Starting from 10, one second gives 10 + 2 + 3 = 15 where the modifier counts and 10 + 2 = 12
  // in the adventure, where only the base value does. The enemy regains resource only in the duel.
  for (const Case& each :
       {Case{ESceneType::Classic, 15, 0}, {ESceneType::HeroVsHero, 15, 4}, {ESceneType::Adventure, 12, 0}}) {
    SCOPED_TRACE(EnumName(each.Scene));
    EnterCalmFight({.Scene = each.Scene});
    for (ICharacter* fighter : {&Hero(), &Enemy()}) {
      for (const auto& [param, value] :
           {std::pair{Hp, 10.f}, {HpRegen, 2}, {Resource, 0}, {MaxResource, 100}, {ResourceRegen, 4}}) {
        fighter->Model().SetParamValue(param, value);
      }
      Modifiers().AddParamEffect(*fighter, HpRegen, 3);
    }
    Wait(1);
    EXPECT_NEAR(HealthOf(Hero()), each.Health, 0.01f);
    EXPECT_NEAR(Hero().Model()[Resource], 4, 0.01f);
    EXPECT_NEAR(Enemy().Model()[Resource], each.EnemyResource, 0.01f);

    // Half a second of regeneration is worth at least 1, far more than the missing 0.1, so health
    // has to stop at its maximum.
    Hero().Model().SetParamValue(Hp, Hero().Model()[MaxHp] - 0.1f);
    Kill(Enemy());
    Wait(0.5f);
    EXPECT_EQ(HealthOf(Hero()), Hero().Model()[MaxHp]);
    // The dead enemy still has its regeneration set and must not rise from 0.
    EXPECT_EQ(HealthOf(Enemy()), 0);
  }
}

}
}
