/*
 * Plays the game by script and measures it on the way. Each trial builds a StagedGame, brings it
 * to its starting point untimed, and then listens to the events before and after each step to time
 * what follows. Single actions are judged by their slowest frame, long play by comparing its last
 * rounds with its first. The trials read the memory of the process they run in, so each needs a
 * process of its own for its figures to mean anything.
 */
#include "playtest/bench/trials.h"

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "frame/currency/currency.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "hub/equipment/inventory/inventory.h"
#include "playtest/bench/processes.h"
#include "playtest/bench/timing.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"

namespace Playtest {
namespace {

using Common::Character::ECharacterParams;
using Common::Character::ECharacterType;
using Common::Mediators::ESceneType;
using Game::Characters::ICharacter;
using Game::WorldState::EWorldState;

/// The game at its title screen, with a player who has come some way and cannot lose.
class StagedGame : private TemporaryFolder, public Driver {
 public:
  static constexpr int BossChapter = 10;

  explicit StagedGame(ECharacterType hero = ECharacterType::Mage, int chapter = BossChapter) {
    // The folder is the first base class, so it exists before the driver and is removed after it,
    // when the save is no longer in use.
    UseStore(Path() + "/save.sqlite");
    const std::string name = "\"" + EnumName(hero) + "\"";
    // The save must name the hero before Start, whereas the chapter below goes through a service
    // that the started game provides.
    Store().SetString("CharactersDataStorage",
                      "{\"SelectedCharacter\":" + name + ",\"BoughtCharacters\":[" + name + "]}");
    // An offer's announcement would cover the hub.
    Options.ConfigOverrides[Common::Config::EConfigType::ShopOffersConfig] = "[]";
    Start();
    Get<Common::Currency::ICurrencyStorage>().SetCurrency(Common::Currency::ECurrencyType::Stage, chapter);
    // The driver's copy of the log is not the game's memory.
    _forgetting = AfterStep.Subscribe([this] { Logged.clear(); });
  }

  /// By the end of it, as for a player, all shaders are compiled: the renderer readies them a step a frame.
  void ShowTitle() {
    // Wanted for the drawing alone; its times are thrown away.
    const DrawnFrames title(*this);
    Wait(0.2f);
  }

  void GoTo(ESceneType scene) {
    Get<Common::LoadingScreen::LoadingScreenView>().Show([this, scene] { Game().LoadScene(SceneName(scene)); }, 0);
    UntilScene(SceneName(scene));
  }

  /// Goes by the hub, as a player does, and waits for the overlay to lift.
  void Visit(ESceneType scene) {
    // The recursion is one level deep, because the inner call asks for the hub itself.
    if (scene != ESceneType::Meta && Game().ActiveSceneName() != SceneName(ESceneType::Meta)) Visit(ESceneType::Meta);
    GoTo(scene);
    Until([this] { return !IsChangingScene(); }, "the scene to show");
  }

  EWorldState Phase() { return Get<Game::WorldState::IWorldStateProxyController>().CurrentState(); }

  /// Fights with every skill that is ready. Enemies stand for `waveSeconds` of the player's time, then fall.
  void FightWave(float waveSeconds) {
    // The limit is in unscaled time, so a faster game fits more play into the wave but does not
    // shorten it for the player.
    const double end = Get<Time>().UnscaledNow() + waveSeconds;
    while (Phase() == EWorldState::Battle) {
      // Restored before each step, so the hero neither falls nor runs out of resource for skills.
      Refresh(*Fighters().Player());
      for (ICharacter* enemy : Fighters().AvailableEnemies()) {
        // Past the limit, enemies are felled on each pass until the phase leaves Battle, which
        // also covers any that become available late.
        Get<Time>().UnscaledNow() < end ? Refresh(*enemy) : Fell(*enemy);
      }
      TapUnder(Find("Skills"));
      Step();
    }
  }

  void FightToResult(float waveSeconds) {
    while (Phase() != EWorldState::EndGame) {
      // Waits for either phase, because a battle can end without another wave. FightWave then
      // returns at once and the outer loop stops.
      Until([this] { return Phase() == EWorldState::Battle || Phase() == EWorldState::EndGame; }, "a fight");
      FightWave(waveSeconds);
    }
    UntilShown("Result");
    Wait(1);
  }

  void PassAdventureStage() {
    using enum EWorldState;
    const int stage = Get<Game::Level::ILevelController>().LevelWave();
    // The condition also plays the game: each time it is asked, it does what the present phase
    // calls for. The phase is read anew on each line, so a fight that ends in the reward can go on
    // to it in the same call. A tap that fails is tried again the next time.
    const auto isPassed = [&] {
      if (Phase() == Battle) FightWave(1);
      if (Phase() == SelectReward) TryTap("RewardButtons/HealButton");
      if (Phase() == SelectPortal) TryTap("PortalButtons/Blue");
      return Get<Game::Level::ILevelController>().LevelWave() > stage;
    };
    Until(isPassed, "the next stage");
  }

 private:
  Game::Characters::ICharacterStorage& Fighters() { return Get<Game::Characters::ICharacterStorage>(); }

  static void Refresh(ICharacter& fighter) {
    using enum ECharacterParams;
    constexpr float Plenty = 1e7f;
    auto& model = fighter.Model();
    model.SetParamValue(MaxHp, Plenty);
    // Health stays at 8 of 10 million, which leaves room for healing to have an effect.
    model.SetParamValue(Hp, 0.8f * Plenty);
    model.SetParamValue(Resource, model[MaxResource]);
  }

  void Fell(ICharacter& enemy) {
    Get<Game::Attack::ITakeDamageController>().TakeDamage(&enemy, enemy.Model()[ECharacterParams::Hp]);
  }

  void TapUnder(SceneObject& object) {
    // A tap that succeeds ends the search below this object, but its siblings are still tried, so
    // one call can use several skills.
    if (object.Get<PointerTarget>() && TryTap(object)) return;
    // Works on a copy of the list, since a tap may change the children while they are being
    // visited.
    for (SceneObject* child : std::vector(object.Children())) {
      if (child->ActiveSelf()) TapUnder(*child);
    }
  }

  // As a member it goes before the base classes do, so the subscription ends while the driver
  // still exists.
  Subscription _forgetting;
};

/// What a game costs while it repeats a round of play.
struct Cost {
  float Frame;
  float Step;
  float Memory;
};

// Times each step, and on every eighth also draws, so that a frame's time is its step plus its
// picture. 24 steps give 24 step times and 3 frame times. The rounds together must run at least 8
// steps, or there is no frame to take a median of and Percentile throws.
Cost CostOf(Driver& game, int rounds, const Action& playRound) {
  // Drawing every frame of a long game would take many minutes.
  constexpr int StepsPerPicture = 8;
  std::vector<float> frames, steps;
  Stopwatch watch;
  // Declared after the lists and the clock that the callbacks use, so it is destroyed before them.
  Subscriptions timing;
  timing += game.BeforeStep.Subscribe([&] { watch = {}; });
  timing += game.AfterStep.Subscribe([&] {
    steps.push_back(watch.Milliseconds());
    if (steps.size() % StepsPerPicture != 0) return;
    game.Draw();
    frames.push_back(watch.Milliseconds());
  });
  for (int round = 0; round < rounds; ++round) playRound();
  return {Median(frames), Median(steps), OwnMemory().Now};
}

/// Holds the last `sample` rounds against the first. Those between are drawn once each.
Growth GrowthOver(Driver& game, int rounds, int sample, const Action& playRound) {
  const Cost early = CostOf(game, sample, playRound);
  // With 200 rounds and a sample of 10, 180 rounds lie between the two measurements.
  for (int round = sample; round < rounds - sample; ++round) {
    playRound();
    game.Draw();
  }
  const Cost late = CostOf(game, sample, playRound);
  // A frame that went from 4 ms to 5 ms has grown by 25 percent.
  return {late.Memory - early.Memory, 100 * (late.Frame / early.Frame - 1), 100 * (late.Step / early.Step - 1),
          OwnMemory().Peak};
}

/// The slowest frame of an action and of the half second after it.
float SlowestFrameOf(Driver& game, const Action& action) {
  const DrawnFrames frames(game);
  action();
  game.Wait(0.5f);
  return frames.Slowest();
}

}

float TimeSceneLoad(ESceneType scene) {
  StagedGame game;
  game.ShowTitle();
  // The hub is left out when it is itself the scene to measure, since its load would then no
  // longer be the first.
  if (scene != ESceneType::Meta) game.Visit(ESceneType::Meta);
  // Draws the starting scene once, so that its first picture is not charged to the load.
  game.Draw();
  return SlowestFrameOf(game, [&] { game.GoTo(scene); });
}

float TimeUndrawnBattle() {
  constexpr float WaveSeconds = 12;
  StagedGame game;
  game.Visit(ESceneType::Meta);
  Stopwatch step;
  float spent = 0, played = 0;
  Subscriptions timing;
  timing += game.BeforeStep.Subscribe([&] { step = {}; });
  timing += game.AfterStep.Subscribe([&] {
    // Only the steps count, not the driver's work between them. One minute of play that takes 0.25
    // s of steps gives 240. Loading the battle scene is included, as the subscriptions come before
    // the visit.
    spent += step.Milliseconds();
    played += 1000.0f / StepsPerSecond;
  });
  game.Visit(ESceneType::Classic);
  game.FightToResult(WaveSeconds);
  return played / spent;
}

BattleFrames TimeDrawnBattle(ESceneType scene, ECharacterType hero, int chapter) {
  const float waveSeconds = scene == ESceneType::Classic ? 2 : 10;
  StagedGame game(hero, chapter);
  // Stored before the battle scene is visited.
  game.Store().SetInt("SpeedUp", true);
  game.ShowTitle();
  game.Visit(scene);
  // The scene's first picture counts as loading.
  game.Draw();
  const DrawnFrames frames(game);
  game.FightToResult(waveSeconds);
  const std::vector<float>& times = frames.Milliseconds();
  return {static_cast<int>(times.size()), Median(times),   Percentile(times, 0.99f), frames.Slowest(),
          frames.MostDrawCalls(),         OwnMemory().Peak};
}

Growth MeasureAdventure(int stages) {
  // The stages repeat their pattern of heals and bosses in tens.
  constexpr int Sample = 10;
  StagedGame game;
  game.Visit(ESceneType::Adventure);
  return GrowthOver(game, stages, Sample, [&] { game.PassAdventureStage(); });
}

Growth MeasureTrips(int trips) {
  constexpr int Sample = 5;
  StagedGame game;
  return GrowthOver(game, trips, Sample, [&] {
    game.Visit(ESceneType::Meta);
    game.Draw();
    game.Visit(ESceneType::Classic);
    game.UntilPhase(EWorldState::Battle);
    // The next trip leaves for the hub straight from here, without waiting for a result.
    game.FightWave(2);
  });
}

InventoryTimes TimeInventory(int items) {
  StagedGame game;
  // The items are in place before the hub is first loaded, so its loading time includes them.
  for (int item = 0; item < items; ++item) {
    game.Get<Common::Inventory::IInventoryStorage>().AddItem(
        game.Get<Common::Item::IItemGeneratorController>().GenerateItem());
  }
  game.ShowTitle();
  InventoryTimes times{};
  times.Loading = SlowestFrameOf(game, [&] { game.Visit(ESceneType::Meta); });
  times.Opening = SlowestFrameOf(game, [&] { game.Tap("Navigation/Inventory"); });

  const auto& slots = game.Get<Meta::Inventory::ISlotStorage>().InventorySlots();
  const auto takingItems = [&](std::string_view button) {
    const std::size_t before = slots.size();
    const float time = SlowestFrameOf(game, [&] { game.Tap(button); });
    // Equipping has to take something out of the inventory's slots. If their number has not
    // dropped, the time would describe a tap without effect, so the trial fails.
    if (slots.size() >= before) throw Failure(Format("{0} equipped nothing", button));
    return time;
  };
  // Selects the item whose equip button is pressed next; this tap is outside the timed part.
  game.TryTap(slots.front()->ItemView().Object());
  times.Equipping = takingItems("ItemInfo/EquipButton");
  times.AutoEquipping = takingItems("Inventory/AutoEquipButton");

  constexpr int Flings = 8;
  // Created after the equipping, so these frames hold nothing but the flings and the pauses after
  // them.
  const DrawnFrames frames(game);
  for (int fling = 0; fling < Flings; ++fling) {
    game.Drag("InventoryPanel/Grid", {0, -300});
    game.Wait(0.5f);
  }
  times.Scrolling = Percentile(frames.Milliseconds(), 0.99f);
  // Read last, so that the peak covers the whole trial.
  times.PeakMemory = OwnMemory().Peak;
  return times;
}

}
