/*
 * Drives the hero screen through its buttons and compares what it shows with the stored roster,
 * loadouts and prices. The fixture opens the hub, goes to the screen and keeps in First the hero
 * selected on arrival, so tests can tell browsing from selecting. Shown names the hero on view and
 * checks the rest of the screen against it. Calling OpenHub again inside a test restarts the game,
 * which proves that a choice was saved.
 */
#include "frame/data_providers/character_data.h"
#include "frame/localization/localization.h"
#include "hub/equipment/character/character.h"
#include "hub/equipment/equipment_fixture.h"
#include "hub/ui/ui.h"
#include "progression/skill/skill.h"
#include "progression/skill/skill_info_view.h"

namespace EquipmentTests {

using Common::Character::ECharacterType;
using Common::Skill::ESkillType;

struct HeroScreen : EquipmentFixture {
  HeroScreen() {
    OpenHub();
    GoTo("Characters");
    First = Roster().SelectedCharacter();
  }

  Common::Character::ICharacterDataStorage& Roster() { return Get<Common::Character::ICharacterDataStorage>(); }
  Common::Character::ICharacterSkillDataStorage& Loadouts() {
    return Get<Common::Character::ICharacterSkillDataStorage>();
  }
  SceneObject& Model(ECharacterType hero) {
    return Get<Meta::Character::ITemplateStorage>().CharacterView(hero)->Object();
  }
  ESkillType SkillAt(const std::string& path) { return Find(path).Get<Common::Skill::SkillInfoView>()->SkillType; }
  void SetSkillLevel(ESkillType skill, int level) {
    Get<Common::Skill::ISkillsProgressStorage>().UpdateSkillProgress(skill, level, 0);
  }

  /// The hero whose model is shown, checked against everything else on the screen.
  ECharacterType Shown() {
    std::vector<ECharacterType> shown = Get<Common::DataProviders::ICharacterRoleDataProvider>().Heroes();
    std::erase_if(shown, [this](ECharacterType hero) { return !Model(hero).ActiveSelf(); });
    EXPECT_EQ(shown.size(), 1u);
    // On an empty list at(0) throws, which ends the test here; plain indexing would read past the
    // end.
    const ECharacterType hero = shown.at(0);
    EXPECT_EQ(TextOf("Characters/HeroName"), Get<Common::Localization::ILocalizationCharacters>().GetCharacter(hero));
    EXPECT_EQ(SkillAt("Characters/Loadout/0"), Loadouts().GetCharacterSkills(hero).at(0));
    // The first tap opens the options of slot 0 and the second puts them away, so the screen is
    // left as it was found. The options must be closed on entry.
    Tap("Characters/Selectors/0/Button");
    EXPECT_EQ(SkillAt("Characters/Options/0"), Loadouts().GetSkillSelector(hero).At(0).at(0));
    Tap("Characters/Selectors/0/Button");
    return hero;
  }

  /// How far a hero's model has turned once a drag of 90 pixels of the screen to the left has been let go.
  float TurnByDrag(ECharacterType hero) {
    // Both ends are converted to picture coordinates and then subtracted, since converting the
    // offset alone would also apply any shift of the origin. The angle is read at once, before the
    // model swings back.
    const Vector2 start = Find("RotateArea").Get<RectTransform>()->ScreenRect().Center();
    Drag(ToPicture(start), ToPicture(start - Vector2(90, 0)) - ToPicture(start));
    return EulerAngles(Model(hero).LocalRotation()).y;
  }

  ECharacterType First{};
};

TEST_F(HeroScreen, BrowsesInACircleWithoutSelecting) {
  EXPECT_EQ(TextOf("Characters/SelectButton"), "SELECTED");
  EXPECT_FALSE(TryTap("Characters/SelectButton"));
  Tap("Characters/PreviousButton");
  const ECharacterType last = Shown();
  Tap("Characters/NextButton");
  EXPECT_EQ(Shown(), First);
  // One step back and one forward have returned to First. With six heroes, five more steps forward
  // end where the one step back did.
  for (int i = 0; i < 5; ++i) Tap("Characters/NextButton");
  EXPECT_EQ(Shown(), last);

  GoTo("MainMenu");
  EXPECT_TRUE(Model(First).ActiveSelf());
  EXPECT_FALSE(Model(last).ActiveSelf());
}

TEST_F(HeroScreen, BuyingSelectsAndIsSaved) {
  Tap("Characters/NextButton");
  const ECharacterType hero = Shown();
  const auto data = *Get<Common::DataProviders::ICharacterDataProvider>().GetCharacterData(hero);
  // The single coin left over shows that exactly the price was taken.
  SetAmount(data.CurrencyType, data.Price + 1);
  Tap("Characters/BuyButton");
  EXPECT_EQ(Amount(data.CurrencyType), 1);
  EXPECT_EQ(TextOf("Characters/SelectButton"), "SELECTED");
  EXPECT_EQ(CountLogged("Meta_hero_buy"), 1);

  OpenHub();
  GoTo("Characters");
  EXPECT_EQ(Shown(), hero);
  Tap("Characters/PreviousButton");
  Tap("Characters/SelectButton");
  EXPECT_EQ(Roster().SelectedCharacter(), First);
}

TEST_F(HeroScreen, AHeroOutOfReachIsRememberedOnlyStraightBackFromTheShop) {
  Tap("Characters/NextButton");
  const ECharacterType wanted = Shown();
  EXPECT_TRUE(IsRed("Characters/BuyButton"));
  Tap("Characters/BuyButton");
  EXPECT_TRUE(IsShown("Shop/List"));
  EXPECT_FALSE(Model(wanted).ActiveSelf());

  GoTo("Characters");
  EXPECT_EQ(Shown(), wanted);
  EXPECT_NEAR(TurnByDrag(wanted), 90, 5);

  Tap("Characters/BuyButton");
  // A visit to another screen between the shop and the heroes drops the remembered hero, and the
  // selected one is shown again.
  GoTo("Craft");
  GoTo("Characters");
  EXPECT_EQ(Shown(), First);
}

TEST_F(HeroScreen, TheHeroSwingsBackAndCannotBeTurnedUnderAPanel) {
  EXPECT_NEAR(TurnByDrag(First), 90, 5);
  Wait(1);
  EXPECT_EQ(Model(First).LocalRotation(), NoRotation);

  // The skill's card now lies over the screen, and the same drag must not move the model.
  Tap("Characters/Loadout/1");
  EXPECT_NEAR(TurnByDrag(First), 0, 0.01f);
  Get<Meta::UI::IUIMetaManager>().ShowPanel(Meta::UI::EUIMetaWindow::SkillInfo);
  Get<Meta::UI::IUIMetaManager>().ChangeWindow(Meta::UI::EUIMetaWindow::Characters, Meta::UI::EUIMetaWindow::Inventory);
  Wait(1);
  EXPECT_NEAR(TurnByDrag(First), 90, 5);
}

TEST_F(HeroScreen, AnUnlockedAlternativeChangesPlacesWithTheSlotsSkill) {
  const ESkillType previous = Loadouts().GetCharacterSkills(First).at(2);
  const ESkillType chosen = Loadouts().GetSkillSelector(First).At(2).at(1);
  // Level 0 stands for a locked skill: its card opens without a select button. Level 1 is enough
  // to bring the button up.
  SetSkillLevel(chosen, 0);
  Tap("Characters/Selectors/0/Button");
  Tap("Characters/Selectors/2/Button");
  EXPECT_FALSE(IsShown("Characters/Selectors/0/Panel"));
  Tap("Characters/Options/1");
  EXPECT_FALSE(IsShown("SkillInfo/SelectButton"));
  Tap("SkillInfo/EmptySpace");

  SetSkillLevel(chosen, 1);
  Tap("Characters/Options/1");
  Tap("SkillInfo/SelectButton");
  EXPECT_FALSE(IsShown("SkillInfo"));
  EXPECT_FALSE(IsShown("Characters/Options"));
  EXPECT_EQ(SkillAt("Characters/Loadout/2"), chosen);
  // The swap goes both ways: the skill taken out of the slot now has the place among the options
  // that the chosen one left.
  Tap("Characters/Selectors/2/Button");
  EXPECT_EQ(SkillAt("Characters/Options/1"), previous);

  Tap("Characters/Loadout/2");
  EXPECT_FALSE(IsShown("SkillInfo/SelectButton"));
  EXPECT_FALSE(IsShown("Characters/Options"));
  // Three cards were opened: the option while locked, the option once unlocked, and the skill in
  // the slot.
  EXPECT_EQ(CountLogged("Meta_hero_skill_info"), 3);
  OpenHub();
  EXPECT_EQ(Loadouts().GetCharacterSkills(First).at(2), chosen);
}

TEST_F(HeroScreen, TheSkillsOfAHeroNotOwnedCannotBeChosen) {
  Tap("Characters/NextButton");
  // The level is raised so that a locked skill cannot be the reason for the missing button; what
  // remains is that the hero is not owned.
  SetSkillLevel(Loadouts().GetSkillSelector(Shown()).At(0).at(0), 2);
  Tap("Characters/Selectors/0/Button");
  Tap("Characters/Options/0");
  EXPECT_TRUE(IsShown("SkillInfo"));
  EXPECT_FALSE(IsShown("SkillInfo/SelectButton"));
}

}
