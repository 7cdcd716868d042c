/*
 * Puts the real game into a chosen battle and can quieten its fighters. Enter prepares the save
 * and opens the scene; EnterCalmFight builds on it and also waits for the wave.
 */
#include "support/test_battle.h"

#include "battle/attack/attack.h"
#include "battle/input_player/input_player.h"

using Common::Character::ECharacterParams;
using Game::Characters::ICharacter;

void TestBattle::Enter(BattleSetup setup) {
  const std::string hero = "\"" + EnumName(setup.Hero) + "\"";
  // The save has to name the hero before the game starts. The chapter is set through a service of
  // the started game, hence a first start before the one that opens the scene.
  SetStored("CharactersDataStorage", "{\"SelectedCharacter\":" + hero + ",\"BoughtCharacters\":[" + hero + "]}");
  Start();
  SetAmount(Common::Currency::ECurrencyType::Stage, setup.Chapter);

  const std::string scene(Common::Mediators::SceneName(setup.Scene));
  Start(scene);
  UntilScene(scene);
}

void TestBattle::EnterCalmFight(BattleSetup setup) {
  Enter(setup);
  Calm(Hero());
  UntilPhase(Game::WorldState::EWorldState::PlayNotify);
  // Enemies are calmed as soon as the phase is reached, before the wait below runs further steps.
  for (ICharacter* enemy : Enemies()) Calm(*enemy);
  Until([this] { return Fighters().AvailableEnemies().size() == Enemies().size(); }, "the whole wave is engaged");
}

void TestBattle::Calm(ICharacter& fighter) {
  using enum ECharacterParams;
  auto& locks = Get<Game::InputPlayer::IInputBlockController>();
  locks.LockAutoAttack(fighter);
  locks.LockSkillInput(fighter);
  for (const ECharacterParams param : {HpRegen, ResourceRegen, Armor, DodgeChance, CritChance}) {
    fighter.Model().SetParamValue(param, 0);
  }
}

void TestBattle::Kill(ICharacter& fighter) {
  Get<Game::Attack::ITakeDamageController>().TakeDamage(&fighter, HealthOf(fighter));
}

std::vector<ICharacter*> TestBattle::Enemies() {
  std::vector<ICharacter*> enemies = Fighters().AllCharacters();
  std::erase(enemies, &Hero());
  return enemies;
}

void SetFullHealth(ICharacter& fighter, float health) {
  // The maximum goes first, so raising the health never puts it above its maximum.
  fighter.Model().SetParamValue(ECharacterParams::MaxHp, health);
  fighter.Model().SetParamValue(ECharacterParams::Hp, health);
}

float HealthOf(const ICharacter& fighter) { return fighter.Model()[ECharacterParams::Hp]; }
