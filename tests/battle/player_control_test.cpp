/*
 * Drives a fight with taps, keys and direct state changes, then checks what the player would see
 * or control: the target, lunges, game speed, windows, developer keys and health bars. Each test
 * enters through EnterCalmFight. A tap on a fighter goes from its body transform through the scene
 * camera to a screen point, which ToPicture converts for Tap. Several tests build on the target or
 * speed left by their earlier steps, so the order of statements matters.
 */
#include "battle/battle_fixture.h"
#include "battle/damage_screen/damage_screen.h"
#include "battle/health_bar/health_bar_views.h"
#include "battle/time_scale/time_scale.h"
#include "battle/toggle_buttons/toggle_buttons.h"
#include "platform/scene/camera.h"
#include "platform/scene/contour.h"

namespace BattleTests {
namespace {

struct PlayerControl : BattleFixture {
  Vector2 ScreenPointOf(const SceneObject& object) {
    return Vector2(Get<Scene>().MainCamera()->WorldToScreenPoint(object.Position()));
  }
  // Aims at the body transform and not at the fighter's Position, because the two part during a
  // lunge.
  void TapOn(const ICharacter& fighter) { Tap(ToPicture(ScreenPointOf(fighter.CharacterView()->TakeDamageTransform))); }
};

TEST_F(PlayerControl, ATapOnAnEnemyTargetsAndOutlinesItAndOtherTapsChangeNothing) {
  EnterCalmFight();
  // The order leaves Enemy(1) as the target, which the last check of this test expects to find
  // unchanged.
  for (ICharacter* tapped : {&Enemy(2), &Enemy(0), &Enemy(1)}) {
    TapOn(*tapped);
    EXPECT_EQ(Hero().Target(), tapped);
    for (ICharacter* enemy : Enemies()) EXPECT_EQ(enemy->CharacterView()->Contour.OutlineWidth() > 0, enemy == tapped);
  }

  // Three taps that must be ignored: on the hero himself, on a dead enemy, and on a living enemy
  // while tap input is locked.
  TapOn(Hero());
  Kill(Enemy(0));
  TapOn(Enemy(0));
  Locks().LockTapInput(Hero());
  TapOn(Enemy(2));
  EXPECT_EQ(Hero().Target(), &Enemy(1));
}

TEST_F(PlayerControl, AClickInASideBarAimsAtTheEdgeOfThePictureAndNotBeyondIt) {
  SetSize(1600, 900);
  EnterCalmFight();
  const Camera& camera = *Get<Scene>().MainCamera();
  // Moves a fighter sideways, at its depth, until the middle of its body shows at that screen point.
  const auto standAt = [&](ICharacter& fighter, Vector2 point) {
    SceneObject& figure = fighter.CharacterView()->Object();
    const Vector3 body = fighter.CharacterView()->TakeDamageTransform.Position();
    const Ray ray = camera.ScreenPointToRay(point);
    // Stretches the ray until it reaches the body's depth. With an origin at z -10, a direction z
    // of 0.5 and a body at z 0, the factor is 10 / 0.5 = 20.
    const Vector3 seen = ray.Origin + ray.Direction * ((body.z - ray.Origin.z) / ray.Direction.z);
    // Shifts the root by the distance the body has to travel, so the offset between root and body
    // is kept.
    figure.SetPosition(figure.Position() + seen - body);
  };
  const float height = Get<Scene>().Screen().Height();
  // Enemy(0) stands on the left edge of the picture and Enemy(1) 300 units outside it, at
  // different heights, so that a click can only mean one of them.
  standAt(Enemy(0), {0, 0.7f * height});
  standAt(Enemy(1), {-300, 0.35f * height});
  // Starts from the third enemy, so the first click has to change the target to pass.
  Hero().SetTarget(&Enemy(2));

  Tap(ToPicture({-100, 0.7f * height}));
  EXPECT_EQ(Hero().Target(), &Enemy(0));
  // This is exactly where Enemy(1) would be seen if the picture went on, yet the click counts at x
  // = 0, where nobody stands at that height.
  Tap(ToPicture({-300, 0.35f * height}));
  EXPECT_EQ(Hero().Target(), &Enemy(0)) << "the camera does not show the enemy beyond the edge";
}

TEST_F(PlayerControl, ALungingEnemyIsTappedWhereItIsSeen) {
  EnterCalmFight();
  Hero().SetTarget(&Enemy(0));
  MachineOf(Enemy(1)).Advance(ECharacterState::Attack);
  Wait(0.5f);
  // Makes sure that the lunge has carried the body well away from the fighter's Position;
  // otherwise the tap would prove nothing.
  ASSERT_GT(glm::distance(Enemy(1).CharacterView()->TakeDamageTransform.Position(), Enemy(1).Position()), 4);
  TapOn(Enemy(1));
  EXPECT_EQ(Hero().Target(), &Enemy(1));
}

TEST_F(PlayerControl, TheHeroLungesAtANewTargetBeforeItHasTurnedToIt) {
  EnterCalmFight();
  std::vector<ICharacter*> enemies = Enemies();
  // Sorting by x puts the outermost enemies at the two ends, which gives the hero the widest turn
  // between targets.
  std::ranges::sort(enemies, {}, [](ICharacter* enemy) { return enemy->Position().x; });
  Hero().SetTarget(enemies.front());
  // Gives the hero time to face the first target, so a lunge along his old direction would end
  // nearer to the wrong enemy.
  Wait(1.5f);
  Hero().SetTarget(enemies.back());
  MachineOf(Hero()).Advance(ECharacterState::Attack);
  Wait(0.4f);
  // Measures the animated model, since the lunge is looked for there and not in the hero's
  // Position.
  const Vector3 model = Hero().CharacterView()->Animator.Object().Position();
  EXPECT_LT(glm::distance(model, enemies.back()->Position()), glm::distance(model, enemies.front()->Position()));
}

TEST_F(PlayerControl, WhenItsTargetFallsTheHeroTurnsToTheWeakestEnemy) {
  EnterCalmFight();
  Hero().SetTarget(&Enemy(0));
  // Must come before the kill, because the new target is expected as soon as Kill returns.
  Enemy(2).Model().SetParamValue(ECharacterParams::Hp, 1);
  Kill(Enemy(0));
  ASSERT_EQ(Hero().Target(), &Enemy(2));

  Wait(0.9f);
  const Vector3 toTarget = Normalized(Hero().Target()->Position() - Hero().Position());
  // A dot product above 0.999 allows an error of about 2.5 degrees.
  EXPECT_GT(glm::dot(Hero().CharacterView()->Object().Forward(), toTarget), 0.999f);
}

TEST_F(PlayerControl, TheSpeedUpSurvivesAPauseAndTheBattleButNotTheWayToTheHub) {
  EnterCalmFight({.Chapter = 2});
  EXPECT_EQ(TextOf("Toggle"), "X2");
  Tap("Toggle/SpeedUp");
  Key(EKey::Escape);
  EXPECT_EQ(Speed(), 0);
  // The pause window keeps the toggle from being tapped.
  EXPECT_FALSE(TryTap("Toggle/SpeedUp"));
  // Leaving through the pause window brings back the doubled speed first; it falls to 1 only once
  // the hub scene is there.
  Tap("Pause/ExitButton");
  EXPECT_EQ(Speed(), 2);
  UntilScene("MetaScene");
  EXPECT_EQ(Speed(), 1);

  Enter({.Chapter = 2});
  EXPECT_EQ(Speed(), 2);
  // A change of scale from elsewhere replaces the speed-up instead of multiplying it: the result
  // is 0.5, not 2 * 0.5 = 1. It also switches the toggle off and stores that.
  Get<Game::TimeScale::ITimeScaleController>().ChangeScale(0.5f, Game::TimeScale::ETimeScaleDirection::Others);
  EXPECT_EQ(Speed(), 0.5f);
  EXPECT_FALSE(Get<Game::ToggleButtons::ToggleButtonsCanvasView>().SpeedUp.IsOn());
  EXPECT_EQ(Stored("SpeedUp"), "0");
}

TEST_F(PlayerControl, EscapeFollowsThePauseWindowAndYieldsToOtherWindowsThatStopTime) {
  EnterCalmFight();
  Key(EKey::Escape);
  Tap("Pause/ContinueButton");
  // The window was closed with its button, so Escape has to open it again. A key handler that
  // merely counted its own presses would try to close it here.
  Key(EKey::Escape);
  EXPECT_TRUE(IsShown("Pause"));
  Key(EKey::Escape);
  EXPECT_FALSE(IsShown("Pause"));
  EXPECT_EQ(Speed(), 1);

  Tap("HeroInfoButton/Button");
  // Two presses, because a handler that toggles could do its harm on either the first or the
  // second.
  for (int presses = 0; presses < 2; ++presses) {
    Key(EKey::Escape);
    EXPECT_FALSE(IsShown("Pause"));
    EXPECT_EQ(Speed(), 0);
  }
}

TEST_F(PlayerControl, TheDeveloperKeysWorkOnlyInADeveloperBuild) {
  for (const bool isDeveloper : {false, true}) {
    Options.DeveloperTools = isDeveloper;
    EnterCalmFight();
    SetFullHealth(Hero(), 100);
    Hero().Model().SetParamValue(ECharacterParams::MaxResource, 100);
    Hero().Model().SetParamValue(ECharacterParams::Resource, 0);
    // Played in this order, the keys leave the hero with 10 less health and 10 more resource in a
    // developer build, and change neither otherwise.
    for (const EKey key : {EKey::H, EKey::Backspace, EKey::H, EKey::R}) Key(key);

    EXPECT_EQ(TextOf("PlayerBars"), isDeveloper ? "90/100 10/100" : "100/100 0/100");
    EXPECT_EQ(IsShown("DebugButton"), isDeveloper);
  }
}

TEST_F(PlayerControl, TheBarsAndTheTintFollowTheHerosHealthAndTheControlsGoWithIt) {
  EnterCalmFight();
  SetFullHealth(Hero(), 120);
  const Image& tint = Get<Game::DamageScreen::DamageScreenView>().Background;
  struct Case {
    float Health;
    const char* Text;
    // Empty means that the image is disabled, which differs from an enabled image with an alpha of
    // 0.
    std::optional<float> Tint;
  };
  // With 120 as the maximum, the tint is off at 72.5, starts at half health with alpha 0 and
  // reaches 0.5 at a quarter. The halves round to the even number, 72.5 to 72 and 97.5 to 98. The
  // last case also shows that healing removes the tint.
  for (const Case& each : {Case{72.5f, "72/120", {}}, {60, "60/120", 0}, {30, "30/120", 0.5f}, {97.5f, "98/120", {}}}) {
    Hero().Model().SetParamValue(ECharacterParams::Hp, each.Health);
    EXPECT_EQ(TextOf("HealthBarValueText"), each.Text);
    EXPECT_EQ(tint.Enabled() ? std::optional(tint.Color().A) : std::nullopt, each.Tint);
  }

  Kill(Hero());
  EXPECT_FALSE(IsShown("PlayerBars"));
  EXPECT_FALSE(IsShown("Toggle"));
}

TEST_F(PlayerControl, AnEnemysBarLiesOverItsHeadShowsItsHealthAndGoesAtTheLethalHit) {
  SetSize(540, 1200);
  EnterCalmFight();
  SceneObject& bar = Find("HealthBar/EnemyBar");
  const Vector2 head = ScreenPointOf(Enemy().CharacterView()->HealthBarTransform);
  EXPECT_LT(glm::distance(RectTransform::Of(bar).ScreenRect().Center(), head), 4);

  SetFullHealth(Enemy(), 100);
  Hits().TakeDamage(&Enemy(), 60);
  // Raising the maximum after the hit shows that the bar follows both numbers: 40 of 200 fills
  // 0.2, where the old maximum would give 0.4.
  Enemy().Model().SetParamValue(ECharacterParams::MaxHp, 200);
  EXPECT_FLOAT_EQ(bar.Get<Game::Systems::HealthBar::HealthBarView>()->HpBar.FillAmount(), 0.2f);
  Kill(Enemy());
  // Checked without any wait, so the bar has to go with the hit itself and not after a death
  // animation.
  EXPECT_FALSE(bar.ActiveSelf());
}

}
}
