#include "app/battle_flow.h"
#include "app/scenes.h"
#include "app/skill_system.h"
#include "battle/attack/attack_installer.h"
#include "battle/character_systems/character_systems_installers.h"
#include "battle/characters/characters_installers.h"
#include "battle/damage_screen/damage_screen_installer.h"
#include "battle/damage_text/damage_text_installer.h"
#include "battle/effects/effects_installer.h"
#include "battle/health_bar/health_bar_installer.h"
#include "battle/input_player/input_installer.h"
#include "battle/param/param_installer.h"
#include "battle/player/player_installers.h"
#include "battle/raycast_system/raycast_installer.h"
#include "battle/resource/resource_installers.h"
#include "battle/shells/shells_installer.h"
#include "battle/state_machine/state_machine_installer.h"
#include "battle/time_scale/time_scale_installer.h"
#include "battle/toggle_buttons/toggle_buttons_installer.h"
#include "battle/ui/ui_game_manage_installer.h"
#include "battle/world_state/world_state_installer.h"
#include "content/arenas/battle_stage.h"
#include "content/battle_windows/battle_window.h"
#include "content/battle_windows/damage_displays.h"
#include "content/battle_windows/player_controls.h"
#include "content/effects/effects.h"
#include "content/effects/shells.h"

namespace App {

using Common::GameMode::EGameType;
using Common::Mediators::ESceneType;

namespace {

/// A duel's opponent is within a tenth of the player's hero in each of its numbers.
constexpr Game::Characters::HeroFightRandomParamSettings DuelOpponent{.MinValue = -10, .MaxValue = 10};

/// What comes before a scene's fighters.
void OpenBattle(Container& scene, ESceneType sceneType, EGameType gameType) {
  InstallSceneFrame(scene, sceneType);
  Content::SetUpBattleCamera(scene.Resolve<Scene>(), gameType);

  // Initializes first: it sets every window's visibility, which would undo what another had shown or hidden.
  scene.Install(Game::UI::UIGameManageInstaller{Content::GameCanvas, Content::BaseBattleWindows()});
  scene.Install(Game::TimeScale::TimeScaleInstaller{});
  // Hears each phase first, so that every other listener reads the wave count after it has advanced.
  InstallLevel(scene, gameType);

  scene.Install(Game::Systems::AI::StateMachine::StateMachineInstaller{});
  scene.Install(Game::Param::ParamInstaller{});
  scene.Install(Game::Attack::AttackInstaller{});
  scene.Install(Game::Shells::ShellsInstaller{Content::ShellTable()});
  scene.Install(Game::Effects::EffectsInstaller{Content::EffectsTable()});
  scene.Install(Game::InputPlayer::InputInstaller{});
  scene.Install(Game::Systems::RaycastSystem::RaycastInstaller{});
}

/// What comes after a scene's fighters, whose spawn controller must make the hero before these hear `StartGame`.
void CompleteBattle(Container& scene, EGameType gameType) {
  // Updates after the enemies have moved, or their bars would trail a frame behind.
  scene.Install(Game::Systems::HealthBar::HealthBarSystemInstaller{Content::EnemyHealthBar, Content::HealthBarLayer});
  scene.Install(Game::DamageText::DamageTextInstaller{Content::DamageTextLayer});
  scene.Install(Game::DamageScreen::DamageScreenInstaller{Content::LowHealthTint});
  scene.Install(Game::ToggleButtons::ToggleButtonsInstaller{Content::SpeedToggleWindow});
  InstallBattleFlow(scene, gameType);

  // Its initialization announces `StartGame`, so all that the first phases rely on has initialized by here: the
  // windows, the layer of health bars, and Adventure's stage number and arena.
  scene.Install(Game::WorldState::WorldStateInstaller{});
  // The automatic player takes the hero over as it initializes, and the hero exists only from `StartGame` on.
  InstallSkillSystem(scene);
}

}

void InstallClassicScene(Container& scene) {
  OpenBattle(scene, ESceneType::Classic, EGameType::Classic);
  scene.Install(Game::Characters::DefaultCharactersInstaller{Content::RoadSpawnPoints});
  scene.Install(
      Game::Player::PlayerInstaller{Content::ResourceColors(), Content::PlayerBarsWindow, Content::AttackButtonWindow});
  scene.Install(Game::Systems::Characters::CharacterSystemsInstaller{});
  scene.Install(Game::Systems::Resource::ResourceSystemInstaller{});
  CompleteBattle(scene, EGameType::Classic);
}

void InstallHeroVsHeroScene(Container& scene) {
  OpenBattle(scene, ESceneType::HeroVsHero, EGameType::HeroVsHero);
  scene.Install(Game::Characters::HeroCharactersInstaller{DuelOpponent, Content::RoadSpawnPoints});
  scene.Install(
      Game::Player::PlayerInstaller{Content::ResourceColors(), Content::PlayerBarsWindow, Content::AttackButtonWindow});
  scene.Install(Game::Systems::Characters::CharacterSystemsInstaller{});
  // The opponent pays for its skills too.
  scene.Install(Game::Systems::Resource::HeroResourceSystemInstaller{});
  CompleteBattle(scene, EGameType::HeroVsHero);
}

void InstallAdventureScene(Container& scene) {
  OpenBattle(scene, ESceneType::Adventure, EGameType::Adventure);
  scene.Install(
      Game::Characters::AdventureCharactersInstaller{Content::AdventureSpawnPoints, Content::AdventurePlayerSpawn});
  scene.Install(Game::Player::AdventurePlayerInstaller{Content::ResourceColors(), Content::PlayerBarsWindow,
                                                       Content::AttackButtonWindow});
  scene.Install(Game::Systems::Characters::AdventureCharacterSystemInstaller{});
  scene.Install(Game::Systems::Resource::ResourceSystemInstaller{});
  CompleteBattle(scene, EGameType::Adventure);
}

}
