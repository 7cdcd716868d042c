/*
 * Plays the chest and the pick-ups in a running scene and checks their timing, final position and
 * state. The pick-up test also ties each kind of loot to the reward of the same name, a match that
 * the configuration tests rely on.
 */
#include "content/props/props.h"

#include <gtest/gtest.h>

#include "support/running_scene.h"

namespace {

TEST(Props, TheChestStaysShutUntilItArrivesAndThenOpensOnce) {
  Scene scene;
  Game::ResultChest::ChestView& chest = scene.Instantiate(Content::Chest);
  int openings = 0;
  const Subscription opened = chest.OnChestOpened.Subscribe([&] { ++openings; });
  // Leaves the chest 18 units to travel.
  chest.Object().SetPosition({0, 0, 26});
  chest.MoveChest({0, 0, 8});
  // Just short of three seconds, when the chest must still be shut. The further five seconds leave
  // room for the arrival and would also expose a second opening.
  RunScene(scene, 2.9f);
  EXPECT_EQ(openings, 0);
  RunScene(scene, 5);
  EXPECT_EQ(chest.Position(), Vector3(0, 0, 8));
  EXPECT_EQ(openings, 1);
}

TEST(Props, EveryKindOfLootLandsOnTheFloorAndIsWorthTheRewardOfItsName) {
  using Game::ItemDrop::EDropItem;
  const Game::ItemDrop::DropItemSettings settings = Content::DropItemTable();
  for (const EDropItem kind : EnumValues<EDropItem>()) {
    if (kind == EDropItem::Empty) continue;
    SCOPED_TRACE(EnumName(kind));
    // Compares names because the two sides are different enumerations.
    EXPECT_EQ(EnumName(settings.GetRewardTypeByItem(kind)), EnumName(kind));
    Scene scene;
    Game::ItemDrop::ItemDropView& pickUp = scene.Instantiate(settings.Views.At(kind));
    EXPECT_FALSE(pickUp.IsActive());
    // The second position is the landing point. Nothing else switches the pick-up on, so the call
    // itself has to do it, and the pick-up must still be there after a second.
    pickUp.DropItem({0, 0, 8}, {1, 0, 4});
    RunScene(scene, 1);
    EXPECT_TRUE(pickUp.IsActive());
    EXPECT_EQ(pickUp.Position(), Vector3(1, 0, 4));
  }
}

}
