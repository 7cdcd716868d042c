/*
 * Tests the skill buttons, the icons of lasting skills and the card that explains a skill, as the
 * player sees them. The widgets are found by paths made from skill names, and the tests read their
 * texts, colours and fill while time is stepped. Most of them use a staged battle with both
 * windows opened by the fixture, and the last one runs real scenes to see when the buttons appear
 * by themselves.
 */
#include <gtest/gtest.h>

#include "battle/characters/character_storage.h"
#include "battle/player/player.h"
#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"
#include "skills/buttons/skill_view.h"
#include "skills/buttons/skill_view_controller.h"
#include "skills/sparring.h"
#include "skills/status_effects/status_effects.h"
#include "skills/status_effects/status_effects_view.h"

namespace Game::Skills {
namespace {

using enum ESkillType;

// White marks a cost that can be paid and a helpful skill; red marks a cost that is too high and a
// harmful one.
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};

struct SkillWindows : testing::Test, Sparring {
  // Both windows have to be open before a button or an icon can be looked up.
  SkillWindows() {
    for (const auto window : {UI::EUIGameWindow::Skills, UI::EUIGameWindow::StatusEffects}) {
      Get<UI::IUIGameManager>().ShowWindow(window);
    }
  }

  SkillView& ButtonOf(ESkillType skill) { return *Find("Skills/" + EnumName(skill)).Get<SkillView>(); }
  StatusEffects::StatusEffectsView& IconOf(ESkillType skill) {
    return *Find("StatusEffects/" + EnumName(skill)).Get<StatusEffects::StatusEffectsView>();
  }
};

TEST_F(SkillWindows, AButtonNeedsExactlyItsCost) {
  const SkillView& button = ButtonOf(ArcherArrow);
  EXPECT_EQ(button.ManacostText.Value(), "10");
  // One below the cost of 10, then the cost itself, so that both sides of the limit are checked.
  Set(Hero(), ECharacterParams::Resource, 9);
  EXPECT_FALSE(button.Button.Interactable());
  EXPECT_EQ(button.ManacostText.Color(), Red);
  Set(Hero(), ECharacterParams::Resource, 10);
  EXPECT_TRUE(button.Button.Interactable());
  EXPECT_EQ(button.ManacostText.Color(), White);
}

TEST_F(SkillWindows, AButtonMadeBeforeTheHeroIsFilledWhenTheHeroArrives) {
  // A storage of its own that is still empty, so the controller is made without a hero. It is
  // declared before the controller, which refers to it, and therefore outlives it.
  Characters::CharacterStorage fighters;
  SkillView& button = Get<Scene>().Instantiate(Get<Template<SkillView>>());
  const ISkillModel& model = *Get<Common::Skill::ISkillModelController>().GetSkillModel(MageLight);
  const SkillViewController controller(button, model, MageLight, Get<ISkillExecutor>(), fighters,
                                       Get<Player::IPlayerActionHandler>());

  fighters.AddCharacter(Hero());
  EXPECT_EQ(button.SkillIcon.Sprite(), model.SkillIcon());
  EXPECT_EQ(button.ManacostText.Value(), "10");
}

TEST_F(SkillWindows, ATapCastsAndTheButtonCountsDown) {
  int reports = 0;
  const auto listening =
      Get<Player::IPlayerActionHandler>().OnPlayerUseSkill.Subscribe([&](auto, auto&) { ++reports; });
  Tap("Skills/ArcherArrow");
  // The hero is still busy with the first cast, so this one is dropped. The resource of 50 further
  // down shows that only one skill was paid for.
  Tap("Skills/ArcherEvade");
  EXPECT_EQ(reports, 2) << "a tap during a cast is reported, though it is dropped";

  const SkillView& button = ButtonOf(ArcherArrow);
  // The text counts down from five seconds, so 2.5 has to go with a mask that is half full.
  Until([&] { return button.CoolDownText.Value() == "2.5"; }, "half the cooldown has passed", 4);
  EXPECT_NEAR(button.CooldownMask.FillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(HealthOf(Target()), 1000 - 32);
  EXPECT_EQ(ResourceOf(Hero()), 50);
  // With plenty of resource, the cooldown is the only thing left to keep the button disabled.
  Set(Hero(), ECharacterParams::Resource, 100);
  EXPECT_FALSE(button.Button.Interactable());

  Wait(2.7f);
  EXPECT_TRUE(button.Button.Interactable());
  // The text keeps its last value but is hidden.
  EXPECT_EQ(button.CoolDownText.Value(), "0.0");
  EXPECT_FALSE(button.CoolDownText.Object().ActiveSelf());
  EXPECT_TRUE(Get<ISkillCooldownStorage>().GetSkillCooldownAvailable(Hero(), ArcherArrow));
}

TEST_F(SkillWindows, IconsCountTimeOrHitsForTheHeroAlone) {
  Cast(ArcherHitBuff);
  Cast(MageBurning, Target());
  // An enemy's skill on itself gets no icon, whereas an enemy's burning on the hero does.
  Cast(WarlockArmor, Other());
  Wait(1.08f);
  EXPECT_FALSE(IsShown("StatusEffects/WarlockArmor"));
  // Half of the three seconds is gone: 1.08 in the wait and the rest while WarlockArmor was being
  // cast.
  EXPECT_EQ(IconOf(MageBurning).CooldownText.Value(), "1.5");
  EXPECT_EQ(IconOf(MageBurning).Cell.Color(), Red);
  EXPECT_EQ(IconOf(ArcherHitBuff).Cell.Color(), White);

  // The number is read before each hit, so it shows the hits still left. The third hit uses up the
  // buff.
  for (const char* left : {"3", "2", "1"}) {
    EXPECT_EQ(IconOf(ArcherHitBuff).CooldownText.Value(), left);
    BasicHit(Hero(), Target());
  }
  Wait(1.6f);
  EXPECT_FALSE(IsShown("StatusEffects/ArcherHitBuff"));
  EXPECT_FALSE(IsShown("StatusEffects/MageBurning"));
}

TEST_F(SkillWindows, AnIconThatWasHandedOutAgainIsNotRenewed) {
  // This icon is still free, so the burning takes it. Once disabled, it goes to ArcherEvade,
  // although the burning on the hero goes on.
  auto& icon = Get<StatusEffects::IStatusEffectsFactory>().CreateStatusEffect();
  Cast(MageBurning, Target());
  icon.DisableStatusEffect();
  Cast(ArcherEvade);
  // Makes sure that the icon really changed hands; otherwise the rest would prove nothing.
  ASSERT_EQ(icon.SkillType(), ArcherEvade);
  Cast(MageBurning, Target());
  Wait(0.1f);
  // The new burning must not touch the icon it once had. A renewed one would show a time close to
  // 3.
  EXPECT_EQ(IconOf(ArcherEvade).CooldownText.Value(), "2.5");
}

TEST_F(SkillWindows, AnIconOpensTheCardAndStopsTimeUntilItIsClosed) {
  Cast(ArcherEvade);
  Tap("StatusEffects/ArcherEvade");
  // Longer than the three seconds of ArcherEvade, which would have ended if time were running.
  Wait(5);
  EXPECT_TRUE(Bears(Hero(), ArcherEvade));
  EXPECT_EQ(TextOf("SkillInfo/Description"), "Raises your dodge chance by 50% for 3 seconds.");

  Tap("SkillInfo/Panel");
  // Time runs again once the card is closed, so the full duration passes now.
  Wait(3.1f);
  EXPECT_FALSE(IsShown("SkillInfo"));
  EXPECT_FALSE(Bears(Hero(), ArcherEvade));
}

TEST_F(SkillWindows, TheCardLeavesTimeStoppedForTheHeroWindow) {
  auto& timeScale = Get<TimeScale::ITimeScaleController>();
  // Time was already stopped before this card opened, so closing the card must not start it again.
  timeScale.Pause();
  Get<ISkillInfoHandler>().SetupSkillInfo(ArcherArrow, ESkillInfoType::HeroInfo);
  Tap("SkillInfo/EmptySpace");
  EXPECT_FALSE(IsShown("SkillInfo"));
  EXPECT_TRUE(timeScale.IsPaused());
}

// Uses the game's own scenes without opening a window by hand. The buttons must be hidden before
// the fight, visible once the hero has cast without a tap, and hidden again on its death.
TEST(SkillsInBattle, TheHeroCastsUnaidedAndTheButtonsShowOnlyInAFight) {
  for (const char* scene : {"GameScene", "HeroFightScene", "AdventureScene"}) {
    SCOPED_TRACE(scene);
    TestBattle game;
    game.Start(scene);
    EXPECT_FALSE(game.IsShown("Skills/ArcherArrow"));

    bool hasCast = false;
    const auto listening = game.Get<ISkillExecutor>().OnSkillUse.Subscribe(
        [&](auto, ICharacter& caster) { hasCast |= !caster.IsEnemy(); });
    game.Until([&] { return hasCast; }, "the hero casts", 60);
    EXPECT_TRUE(game.IsShown("Skills/ArcherArrow"));

    game.Kill(game.Hero());
    EXPECT_FALSE(game.IsShown("Skills/ArcherArrow"));
  }
}

}
}
