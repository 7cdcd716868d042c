/*
 * Kills the game or takes away its disk space in the middle of play, then checks what the save
 * still holds. `PlayUntilKilled` runs the game in a child process and stops it after a number of
 * moves; the parent then opens the same folder. `Shopper` makes purchases at known prices, so that
 * balances and items alone show whether one was only half saved. `FullDisk` makes writes fail for
 * as long as it exists. Rounds share a folder within a test, so each goes on from what the last
 * one left.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/endurance.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "progression/character/character.h"
#include "progression/inventory/inventory.h"

namespace EnduranceTests {
namespace {

using Common::Config::EConfigType;
using Common::Currency::ECurrencyType;

/// A game in which everything has one price, so that what the player owns tells what must have been paid.
class Shopper : public TestGame {
 public:
  // Prices are set before the store is opened and the game starts. The return to the main menu
  // clears away whatever a previous run left open, as an errand begins there.
  Shopper(const SaveFolder& folder, int seed) : _random(seed) {
    Configure(
        EConfigType::CurrencyValuesConfig,
        R"({"DefaultValues": {"Soft": 100000, "Hard": 100000, "CommonFragment": 100000, "Stage": 1, "Level": 1}})");
    Configure(EConfigType::ShopSoftConfig, R"([{"LocalizationKey": "GOLD_POUCH", "Amount": 1000, "Cost": 7}])");
    Configure(EConfigType::ShopLootBoxConfig, R"([{"LootBoxId": 1, "Cost": 11}])");
    Configure(EConfigType::LootBoxRewardConfig, R"({"1": {"ItemCommon": 1}})");
    // The price is per fragment: a craft of five common fragments costs 15 Soft.
    Configure(EConfigType::CraftItemPriceConfig, R"({"CommonFragment": 3})");
    UseStore(folder.File());
    Start("MetaScene");
    Playtest::Player(*this).ReturnToMainMenu();
  }

  // Taps through one random errand and ends in the main menu, where the next begins. `afterTap`
  // runs before the wait, so a kill may fall right after a tap.
  void RunErrand(const Action& afterTap = [] {}) {
    static const std::vector<std::string_view> Errands = {
        "Navigation/Shop Shop/List/Soft/0 Reward/ClaimButton",
        "Navigation/Shop Shop/LootBox/0 BuyButton Reward/ClaimButton Navigation/Inventory AutoEquipButton",
        "Navigation/Craft Stock/CommonFragment Stock/CommonFragment Stock/CommonFragment Stock/CommonFragment "
        "Stock/CommonFragment Craft/ItemView Craft/ItemView ItemInfo/CloseButton"};
    for (const std::string_view path : Split(_random.Pick(Errands), ' ')) {
      Tap(path);
      afterTap();
      Wait(0.1f);
    }
    Tap("Navigation/MainMenu");
  }

  /// Expects every purchase to be both paid and received, and counts them.
  int CountWholePurchases() {
    // May be negative: each pack costs 7 Hard but brings 1000 Soft.
    const auto spent = [this](ECurrencyType currency) { return 100000 - Playtest::Player(*this).Amount(currency); };
    const int items = CountOf(Get<Common::Inventory::IInventoryStorage>().InventoryItems()) +
                      CountOf(Get<Common::Character::ICharactersItemsModelStorage>().CharacterItems());
    // One pack, one box and one craft spend 5 fragments and 18 Hard and leave 2 items: 5 / 5 = 1
    // craft, 2 - 1 = 1 box, (18 - 11) / 7 = 1 pack. Soft spent must then be 15 - 1000 = -985. Worn
    // items count too, since an errand equips what it buys.
    const int crafts = spent(ECurrencyType::CommonFragment) / 5;
    const int boxes = items - crafts;
    const int packs = (spent(ECurrencyType::Hard) - 11 * boxes) / 7;
    EXPECT_EQ(spent(ECurrencyType::CommonFragment), 5 * crafts);
    // The division above drops remainders, so a mismatch here exposes a payment without its goods.
    // A box paid but not received gives 11 / 7 = 1 pack, and 7 is not 11.
    EXPECT_EQ(spent(ECurrencyType::Hard), 11 * boxes + 7 * packs);
    EXPECT_EQ(spent(ECurrencyType::Soft), 15 * crafts - 1000 * packs);
    EXPECT_EQ(CountLogged("damaged"), 0);
    return crafts + boxes + packs;
  }

 private:
  Random _random;
};

/// Plays in a process of its own, and kills that a random moment after `play` has reported so many moves.
void PlayUntilKilled(int moves, Random& random, const std::function<void(const Action& reportMove)>& play) {
  // The child writes one byte into the pipe per move and the parent counts them.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Guarded([&] { play([&ends] { std::ignore = write(ends[1], "m", 1); }); });
    // Reached only if `play` stops by itself. Leaving with `_exit` keeps the child from running
    // the rest of the parent's tests.
    _exit(EXIT_FAILURE);
  }
  // Without this the parent would hold the pipe open itself, and `read` would wait forever for a
  // child that has died.
  close(ends[1]);
  for (char move; moves > 0 && read(ends[0], &move, 1) == 1;) --moves;
  // Up to three milliseconds more, so that the kill can fall inside a save.
  usleep(random.Range(0, 3000));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ends[0]);
  // A child that ended by itself before the kill has an exit status instead of a signal, and fails
  // the test.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game failed before it was killed";
}

TEST(KilledGame, LeavesNoPurchaseHalfMade) {
  const SaveFolder folder;
  Random random(1);
  int purchases = 0;
  // Stops at the first failure, since later rounds would build on the same broken save.
  for (int round = 0; round < Rounds(8) && !testing::Test::HasFailure(); ++round) {
    PlayUntilKilled(random.Range(1, 16), random, [&](const Action& reportMove) {
      // The game is created once; the loop has no condition and ends only with the kill.
      for (Shopper game(folder, round);;) game.RunErrand(reportMove);
    });
    // Opens the save as the kill left it. The count covers all rounds so far, so it must not go
    // down.
    const int before = std::exchange(purchases, Shopper(folder, round).CountWholePurchases());
    EXPECT_GE(purchases, before) << "round " << round;
  }
  EXPECT_GT(purchases, 0);
}

TEST(KilledGame, LeavesASaveThatLoadsWhateverWasGoingOn) {
  const SaveFolder folder;
  Random random(1);
  for (int round = 0; round < Rounds(2) && !testing::Test::HasFailure(); ++round) {
    PlayUntilKilled(random.Range(1, 300), random, [&](const Action& reportMove) {
      TestGame game;
      game.Seed = round;
      game.UseStore(folder.File());
      // Only the first round fills the purse; later ones continue the save.
      if (round == 0) game.SetStored("CurrencyStorage", RichPurse);
      for (Playtest::Monkey monkey(game);; reportMove()) monkey.Play(1);
    });
    TestGame game;
    game.UseStore(folder.File());
    game.Run("monkey 0");
    EXPECT_EQ(game.CountLogged("damaged"), 0) << "round " << round;
  }
}

/// While it exists, no file of this process can be written beyond a size.
class FullDisk {
 public:
  // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with an error instead.
  explicit FullDisk(rlim_t bytes) : _onExcess(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Lowers just the soft limit. The hard one stays, so the destructor is allowed to raise the
    // soft one again.
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _onExcess);
  }

 private:
  void (*_onExcess)(int);
  rlimit _before{};
};

TEST(FullDisk, LosesNothingThatWasSavedAndSavesTheRestOnceThereIsRoom) {
  const SaveFolder folder;
  Random random(1);
  for (int round = 0; round < Rounds(2) && !testing::Test::HasFailure(); ++round) {
    const bool quitsWhileFull = round % 2 == 1;
    // Optional, so that the game can be ended either while the disk is full or after.
    std::optional<Shopper> game(std::in_place, folder, round);
    game->RunErrand();
    const int saved = game->CountWholePurchases();
    int made = saved;
    {
      const FullDisk full(random.Range(0, 60000));
      // Plays until a save has failed, and counts the errand in which that happened.
      for (; game->CountLogged("Saving failed") == 0; ++made) game->RunErrand();
      if (quitsWhileFull) game.reset();
    }
    game.reset();

    const int loaded = Shopper(folder, round).CountWholePurchases();
    // A game that outlives the shortage must save all its purchases in the end. One that quits
    // during it must keep at least those made before.
    EXPECT_GE(loaded, quitsWhileFull ? saved : made) << "round " << round;
  }
}

}
}
