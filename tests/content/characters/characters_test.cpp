/*
 * Runs the character models in a scene without the battle and checks what a battle or a menu needs
 * of them: clip events come on time, blows land when the configuration says, and heroes on show
 * fit their spot. Spawn subscribes to a view's events and appends their names to one string;
 * EventsWithin advances the scene and takes that string away. Tests set animator parameters, let
 * time pass, then compare events, states and positions. The tests of heroes on show measure
 * projected points against screen rectangles.
 */
#include "content/characters/characters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/characters/character_animation_event_view.h"
#include "content/characters/clips.h"
#include "content/hub_stage/hub_stage.h"
#include "frame/data_providers/character_data.h"
#include "platform/core/game_files.h"
#include "platform/core/json.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh_renderer.h"
#include "support/running_scene.h"

namespace {

using Common::Character::CharacterView;
using Common::Character::ECharacterParams;
using Common::Character::ECharacterType;

// Reads a table keyed by character type from the config folder beside the program, so the models
// are held against configured values and not against copies in the tests.
template <class Record>
auto CharacterTable(const std::string& name) {
  return FromJson<OrderedMap<ECharacterType, Record>>(GameFiles::BesideProgram().Read("config/" + name + ".json"));
}

struct CharacterModels : testing::Test {
  /// A standing fighter whose clip events are noted.
  CharacterView& Spawn(ECharacterType type, Vector3 place = {}, float yaw = 0) {
    CharacterView& view = scene.Instantiate(views.CharacterView(type)->GameView);
    view.Object().SetLocalPosition(place);
    view.Object().SetLocalRotation(Euler({0, yaw, 0}));
    view.Animator.SetBool("Idle", true);
    listening += view.Object().Get<Game::Characters::CharacterAnimationEventView>()->OnAnimationEnd.Subscribe(
        [this](std::string_view name) { events += name; });
    return view;
  }

  std::string EventsWithin(float seconds) {
    RunScene(scene, seconds);
    // Hands over the collected names and leaves the string empty, so a call also reports what came
    // during a plain RunScene before it.
    return std::exchange(events, "");
  }

  Scene scene;
  Common::Character::CharactersViewsSettings views = Content::CharacterViews();
  std::string events;
  // Declared last and so destroyed first: the handlers write into events and are subscribed to
  // objects in the scene.
  Subscriptions listening;
};

TEST_F(CharacterModels, EveryCharacterSendsTheEventsThatTheBattleWaitsFor) {
  for (const ECharacterType type : EnumValues<ECharacterType>()) {
    if (type == ECharacterType::None) continue;
    SCOPED_TRACE(EnumName(type));
    CharacterView& view = Spawn(type);
    Animator& animator = view.Animator;
    for (const int combo : {0, 1, 2}) {
      animator.SetInteger("Combo", combo);
      animator.SetTrigger("Attack");
      // The event has a tenth of a second around the clip's end: a clip of 0.8 seconds must stay
      // silent until 0.75 and report once by 0.85.
      EXPECT_EQ(EventsWithin(view.AttackAnimation.Length - 0.05f), "");
      EXPECT_EQ(EventsWithin(0.1f), "Attack");
    }
    animator.SetBool("Idle", false);
    for (const std::string trigger : {"SkillAttack", "TakeDamage"}) {
      animator.SetTrigger(trigger);
      EXPECT_EQ(EventsWithin(1.1f), trigger);
      EXPECT_EQ(animator.State().Name, "Walk");
    }

    animator.SetTrigger("Attack");
    animator.SetBool("Die", true);
    RunScene(scene, 0.5f);
    // A dying fighter ignores later requests. The attack triggered along with the death must not
    // report either, so 0.5 + 3 seconds yield the single event Die.
    animator.SetTrigger("TakeDamage");
    animator.SetBool("SkillRoll", true);
    EXPECT_EQ(EventsWithin(3), "Die");
    EXPECT_EQ(animator.State().Name, "Die");
    view.Object().Destroy();
  }
}

TEST_F(CharacterModels, ARevivedHeroStandsUpInTimeAndForgetsWhatItWasAskedWhileDead) {
  Animator& animator = Spawn(ECharacterType::Mage).Animator;
  animator.SetBool("Die", true);
  EXPECT_EQ(EventsWithin(2), "Die");
  // Asked of a dead hero, the attack has to be dropped: were the trigger still set after standing
  // up, the hero would strike instead of resting in Idle 1.2 seconds later.
  animator.SetTrigger("Attack");
  animator.SetTrigger("Respawn");
  animator.SetBool("Die", false);
  RunScene(scene, 0.5f);
  EXPECT_EQ(animator.State().Name, "Respawn");
  EXPECT_EQ(EventsWithin(0.7f), "");
  EXPECT_EQ(animator.State().Name, "Idle");
  animator.SetBool("Die", true);
  EXPECT_EQ(EventsWithin(2), "Die");
}

TEST_F(CharacterModels, BlowsLandOnTheOpponentAtTheConfiguredMoment) {
  const auto records = CharacterTable<Common::DataProviders::CharacterData>("CharactersConfig");
  for (const auto& [type, params] : CharacterTable<OrderedMap<ECharacterParams, float>>("CharactersParamsConfig")) {
    SCOPED_TRACE(EnumName(type));
    const bool isHero = records.Find(type)->Team == Game::Characters::ECharacterTeam::Player;
    const float delay = *params.Find(ECharacterParams::DelayBeforeAttack);
    CharacterView& attacker = Spawn(type);
    EXPECT_EQ(delay, (isHero ? Content::Figures::HeroTiming : Content::Figures::EnemyTiming).Impact);
    EXPECT_LT(attacker.AttackAnimation.Length, *params.Find(ECharacterParams::AutoAttackCooldown));

    const Vector3 opponent = Spawn(ECharacterType::Slime, {2, 0, 8}, 180).Object().Position();
    // A dead slime lies straight ahead while the living opponent stands 2 to the side. A melee
    // fighter starts about 8.2 away from the living one and must come within 2.5 of it; a ranged
    // one must stay within 2.5 of its own place.
    Spawn(ECharacterType::Slime, {0, 0, 8}, 180).Animator.SetBool("Die", true);
    const SceneObject& model = attacker.Animator.Object();
    attacker.Animator.SetTrigger("Attack");
    RunScene(scene, delay);
    const bool isMelee = records.Find(type)->AttackType == Game::Shells::EShellType::None;
    EXPECT_LT(glm::distance(model.Position(), isMelee ? opponent : Vector3(0)), 2.5f);
    RunScene(scene, 1);
    EXPECT_EQ(model.Position(), Vector3(0));
    // Clears the field, so that fighters from this pass cannot serve as opponents in the next.
    scene.DestroySceneObjects();
  }
}

TEST_F(CharacterModels, TwoWhoLungeAtOnceMeetWhileLastingEffectsKeepTheirPlace) {
  CharacterView& hero = Spawn(ECharacterType::Warrior);
  CharacterView& rival = Spawn(ECharacterType::Paladin, {0, 0, 8}, 180);
  const Vector3 chest = hero.TakeDamageTransform.Position();
  hero.Animator.SetTrigger("Attack");
  rival.Animator.SetTrigger("Attack");
  RunScene(scene, Content::Figures::HeroTiming.Impact);
  // They start 8 apart and both leap, so aiming at the spot where the other stood would carry them
  // past each other; at the blow their chests must be 1.5 to 2.9 apart.
  EXPECT_NEAR(glm::distance(rival.TakeDamageTransform.Position(), hero.TakeDamageTransform.Position()), 2.2f, 0.7f);
  const Vector3 burning = hero.GetEffectData(Game::Effects::EEffectsType::Burning)->Offset;
  // The offset is relative to the moving chest: applied in the middle of the lunge, it has to lead
  // back to where the chest was before.
  EXPECT_LT(glm::distance(hero.TakeDamageTransform.TransformPoint(burning), chest), 0.01f);
}

TEST_F(CharacterModels, AHeroOnShowStandsInTheShownSpotAndAnswersSelectWhileTimeIsStopped) {
  Content::SetUpHubStage(scene);
  const auto addSpot = [&](Vector2 min, Vector2 max) -> RectTransform& {
    RectTransform& rect = scene.CreateObject("Spot").Add<Content::HeroSpot>().Transform();
    rect.SetAnchors(min, max);
    return rect;
  };
  RectTransform& high = addSpot({0.3f, 0.7f}, {0.7f, 0.9f});
  RectTransform& low = addSpot({0.1f, 0.1f}, {0.5f, 0.4f});
  Animator& animator = scene.Instantiate(views.CharacterView(ECharacterType::Archer)->Default).Animator;
  // A spot holds the hero if both his feet and a point 2.2 above them project into it. The short
  // run gives the stage time to move him first.
  const auto standsIn = [&](RectTransform& spot) {
    RunScene(scene, 0.1f);
    const auto inside = [&](Vector3 point) {
      return spot.ContainsScreenPoint(scene.MainCamera()->WorldToScreenPoint(animator.Object().TransformPoint(point)));
    };
    return inside({0, 0, 0}) && inside({0, 2.2f, 0});
  };
  EXPECT_TRUE(standsIn(low));
  // While both spots are active the hero stands in the one added later; once that is switched off
  // he has to move to the other, even on a screen of a new shape.
  low.Object().SetActive(false);
  scene.Screen().FitInto(1080, 2340);
  EXPECT_TRUE(standsIn(high));

  // A stopped clock must not hold the animator here: Select has to play and give way to Idle
  // within 1.5 seconds.
  scene.Time().SetTimeScale(0);
  animator.SetTrigger("Select");
  RunScene(scene, 0.5f);
  EXPECT_EQ(animator.State().Name, "Select");
  RunScene(scene, 1);
  EXPECT_EQ(animator.State().Name, "Idle");
}

}

TEST_F(CharacterModels, EveryHeroOnShowKeepsOffTheButtonsBesideHimWeaponAndAll) {
  Content::SetUpHubStage(scene);
  scene.Screen().FitInto(1080, 2340);
  const auto addRect = [&](Vector2 min, Vector2 max) -> RectTransform& {
    RectTransform& rect = RectTransform::Of(scene.CreateObject("Rect"));
    rect.SetAnchors(min, max);
    return rect;
  };
  // As in the main menu: the pedestal spreads below two columns of buttons that reach into the spot.
  Content::HeroSpot& spot = addRect({0.1f, 0.3f}, {0.9f, 0.8f}).Object().Add<Content::HeroSpot>();
  // The columns reach into the spot from both sides: it spans 0.1 to 0.9 across, the left one ends
  // at 0.2 and the right one begins at 0.8.
  spot.Flanks = {&addRect({0.04f, 0.6f}, {0.2f, 0.7f}), &addRect({0.8f, 0.65f}, {0.96f, 0.75f})};
  for (const ECharacterType type : {ECharacterType::Archer, ECharacterType::Paladin, ECharacterType::Mage,
                                    ECharacterType::Warrior, ECharacterType::Warlock, ECharacterType::Roge}) {
    SCOPED_TRACE(EnumName(type));
    CharacterView& hero = scene.Instantiate(views.CharacterView(type)->Default);
    Animator& animator = hero.Animator;
    const Mesh& mesh = *animator.Object().Get<MeshRenderer>()->Mesh;
    // Eight samples over four seconds, since one pose may reach further out than another.
    for (int moment = 0; moment < 8; ++moment) {
      RunScene(scene, 0.5f);
      const BoneMatrices bones = animator.Bones();
      const auto covered = std::ranges::count_if(mesh.Vertices, [&](const MeshVertex& vertex) {
        // The mesh holds the unposed shape, so a vertex is first moved by its one bone; the 1 as
        // fourth component lets the bone's translation apply.
        const Vector3 posed = bones[vertex.Bone] * Vector4(vertex.Position, 1);
        const Vector2 point = scene.MainCamera()->WorldToScreenPoint(animator.Object().TransformPoint(posed));
        return std::ranges::any_of(spot.Flanks,
                                   [&](RectTransform* flank) { return flank->ContainsScreenPoint(point); });
      });
      EXPECT_EQ(covered, 0);
    }
    // Not shrunk to nothing: the hero still stands a third of the spot's height tall.
    const auto onScreen = [&](Vector3 point) {
      return scene.MainCamera()->WorldToScreenPoint(animator.Object().TransformPoint(point)).y;
    };
    EXPECT_GT(onScreen({0, 2, 0}) - onScreen({0, 0, 0}), spot.Transform().ScreenRect().Height / 3);
    hero.Object().Destroy();
    // Carries out the removal at once, so that the next hero does not share the stage with this
    // one.
    scene.DestroyDoomedObjects();
  }
}
