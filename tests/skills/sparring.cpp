/*
 * Builds a battle with known numbers in which single skills can be tried. The constructor
 * overrides the skill configuration, enters the scene, holds its phase and switches regeneration
 * off, then gives the hero and two enemies their values. The overrides must be in place before the
 * scene is entered, because entering starts the game. Tests then use a skill or land a hit through
 * the game's own services, and read the outcome from the modifiers and skill models.
 */
#include "skills/sparring.h"

#include <cmath>

#include "battle/character_systems/character_regen_systems.h"
#include "battle/input_player/input_player.h"
#include "battle/world_state/world_state.h"
#include "platform/core/texts.h"
#include "skills/records/records.h"

namespace Game::Skills {

using Common::Character::ParamTable;

namespace {

// The first entry opens the brace and later ones add a comma, so two skills A and B with the entry
// {} give {"A":{},"B":{}}.
std::string ForEverySkill(const std::string& entry) {
  std::string table;
  for (const ESkillType skill : EnumValues<ESkillType>()) {
    table += (table.empty() ? "{\"" : ",\"") + EnumName(skill) + "\":" + entry;
  }
  return table + "}";
}

// Each value goes both into the fighter's defaults and into its live model, so code that reads
// either one finds the same number. A test that needs them to differ must call Set afterwards, as
// the constructor does for regeneration.
void SetParams(ICharacter& fighter, const ParamTable& params) {
  for (const auto& [param, value] : params) {
    fighter.CharacterStaticData().DefaultValues[param] = value;
    Set(fighter, param, value);
  }
  // The chances are cleared in the live model alone, while the two delays below are set in the
  // defaults alone.
  for (const auto chance : {ECharacterParams::CritChance, ECharacterParams::DodgeChance}) Set(fighter, chance, 0);
  for (const auto delay : {ECharacterParams::DelayBeforeAttack, ECharacterParams::DelayBeforeSkill}) {
    fighter.CharacterStaticData().DefaultValues[delay] = 0.4f;
  }
}

}

Sparring::Sparring() {
  using enum Common::Config::EConfigType;
  using enum ECharacterParams;
  Options.ConfigOverrides = {
      {SkillsDataConfig, ForEverySkill(R"({"EffectType": "MagicAuraBlue", "EnemyEffectType": "Burning",
          "ShellType": "Arrow", "Sound": "Buff", "Manacost": 10, "Cooldown": 5})")},
      {SkillsParamsConfig,
       ForEverySkill(R"({"Duration": 3, "Count": 3, "ShellSpeed": 20, "Value": 20, "PercentageValue": 50})")},
      {SkillsUpgradeParamsConfig, "{}"}};
  Enter({.Hero = Common::Character::ECharacterType::Archer});
  // No step of the game runs between Enter and this lock, so the phase cannot move on before it is
  // held.
  Get<WorldState::IWorldStateProxyController>().LockChange();
  UntilPhase(WorldState::EWorldState::EndLoading);
  // The hero keeps nonzero regeneration for skills to read. With this system still updating,
  // health and resource would creep up during a test.
  Get<Common::Mediators::IUpdateMediator>().RemoveUpdatable(Get<Systems::Characters::CharacterRegenSystem>());

  OrderedMap<ESkillType, int> levels;
  for (const ESkillType skill : EnumValues<ESkillType>()) levels[skill] = 1;
  Get<Common::Skill::ISkillModelController>().SetupEnemySkills(levels);

  ICharacter& hero = Hero();
  // Health starts 600 below its maximum, so healing shows in full up to that amount. The 60
  // resource pays for six uses at 10 each.
  SetParams(hero, {{MaxHp, 1000},
                   {Hp, 400},
                   {MaxResource, 200},
                   {Resource, 60},
                   {Damage, 40},
                   {CritMultiply, 3},
                   {Armor, 10},
                   {AutoAttackCooldown, 1},
                   {HpRegen, 4},
                   {ResourceRegen, 2}});
  // Unlike their defaults, to tell which of the two a skill reads.
  Set(hero, HpRegen, 6);
  Set(hero, ResourceRegen, 8);
  // With this the hero's usual multiplier is 2, so ModifiersOf needs 2 as its last argument for
  // the hero. With the default of 1, an untouched hero would already show "multiplier +1".
  Get<Param::IModifiersStorage>().AddAttackEffect(hero, 1);

  _target = &AddEnemy(-1);
  _other = &AddEnemy(1);
  hero.SetTarget(_target);
}

ICharacter& Sparring::AddEnemy(float x) {
  using enum ECharacterParams;
  ICharacter& enemy = Get<Characters::ICharacterFactory>().Create(Common::Character::ECharacterType::Skeleton, nullptr,
                                                                  Characters::ECharacterTeam::Enemy, NoRotation,
                                                                  Systems::AI::StateMachine::ECharacterState::Idle);
  enemy.CharacterView()->Object().SetPosition({x, 0, 8});
  SetParams(enemy, {{MaxHp, 1000}, {Hp, 1000}, {Damage, 30}, {Armor, 20}, {AutoAttackCooldown, 2}});
  Fighters().AddAvailable(enemy);
  return enemy;
}

// Control returns without stepping the game, so a test can look at the moments before the skill
// acts.
void Sparring::Begin(ESkillType skill, ICharacter& caster) { Get<ISkillExecutor>().UseSkill(skill, caster); }

void Sparring::Cast(ESkillType skill, ICharacter& caster) {
  Begin(skill, caster);
  // The end of the use is recognised by the caster's inputs being open again. A fighter that went
  // through Calm has two of them locked, so this wait does not suit it.
  Until([&] { return IsFreeToAct(*this, caster); }, "the caster is released", 2);
}

// The hit goes straight to the damage controller, with no attack to wait for, yet it still names
// its attacker.
void Sparring::BasicHit(ICharacter& from, ICharacter& to) {
  Get<Attack::ITakeDamageController>().TakeDamage(from, &to, Attack::EAttackDirection::Auto);
}

// Searches the bound controllers and returns the first for this skill. A missing one throws with
// the skill's name, so callers never have to check for null.
ISkillController& Sparring::ControllerOf(ESkillType skill) {
  for (ISkillController* controller : Game().Services().ResolveAll<ISkillController>()) {
    if (controller->SkillType() == skill) return *controller;
  }
  throw Playtest::Failure(EnumName(skill) + " is not bound");
}

float Sparring::Modifier(const ICharacter& fighter, ECharacterParams param) {
  return Get<Param::IModifiersStorage>().GetParamsModifiers(fighter, param);
}

bool Sparring::Bears(const ICharacter& fighter, ESkillType skill) {
  return Get<ISkillModelStorage>().HasCharacterSkillModel(fighter, skill);
}

// Goes through the parameters in the order of their enum, then adds the attack multiplier as its
// distance from the usual one: 2.5 against a usual 2 gives "multiplier +0.5". Changes that round
// to 0 come back from SignedText as empty text and are left out.
std::string ModifiersOf(Playtest::Driver& game, const ICharacter& fighter, float usualMultiplier) {
  const auto& modifiers = game.Get<Param::IModifiersStorage>();
  std::string text;
  const auto add = [&text](const std::string& name, const std::string& change) {
    if (!change.empty()) text += (text.empty() ? "" : ", ") + name + " " + change;
  };
  for (const auto param : EnumValues<ECharacterParams>()) {
    add(EnumName(param), SignedText(modifiers.GetParamsModifiers(fighter, param)));
  }
  add("multiplier", SignedText(modifiers.GetAttackModificator(fighter) - usualMultiplier));
  return text;
}

bool IsFreeToAct(Playtest::Driver& game, const ICharacter& fighter) {
  const auto& input = game.Get<InputPlayer::IInputBlockController>();
  return input.GetSkillInputState(fighter) && input.GetTapInputState(fighter) && input.GetAutoAttackState(fighter);
}

std::string SignedText(float change) {
  // 1.256 becomes 1.26 and gives "+1.26". -0.004 becomes negative zero, which equals 0 and so
  // gives empty text.
  const float rounded = std::round(change * 100) / 100;
  return rounded == 0 ? "" : (rounded > 0 ? "+" : "") + NumberText(rounded);
}

}
