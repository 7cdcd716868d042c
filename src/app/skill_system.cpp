/*
 * Adds the skill windows, status effects, skill executors and automatic player to a battle. The
 * general services go in first, then the shared base skills and effect behaviours, then the
 * heroes' own skills.
 */
#include "app/skill_system.h"

#include "content/battle_windows/skill_info_window.h"
#include "content/battle_windows/skills_window.h"
#include "content/battle_windows/status_effects_window.h"
#include "skills/auto_play/auto_play_installer.h"
#include "skills/bases/base_skills_installer.h"
#include "skills/effect_behaviours/effect_behaviours_installer.h"
#include "skills/heroes/archer/archer_skills.h"
#include "skills/heroes/mage/mage_skills.h"
#include "skills/heroes/paladin/paladin_skills.h"
#include "skills/heroes/roge/roge_skills.h"
#include "skills/heroes/warlock/warlock_skills.h"
#include "skills/heroes/warrior/warrior_skills.h"
#include "skills/skills_installer.h"
#include "skills/status_effects/status_effects_installer.h"

namespace App {

void InstallSkillSystem(Container& scene) {
  using namespace Game::Skills;
  scene.Install(SkillsInstaller{Content::SkillButton, Content::SkillsWindow, Content::SkillInfoWindow});
  scene.Install(Game::StatusEffects::StatusEffectsInstaller{Content::StatusEffectIcon, Content::StatusEffectsWindow});
  scene.Install(Executors::Bases::BaseSkillsInstaller{});
  scene.Install(EffectBehaviours::BehaviourInstaller{});
  // The skills of all six heroes are installed in every battle, whichever hero is playing; a new
  // hero needs a line here.
  scene.Install(Executors::Archer::ArcherSkillInstaller{});
  scene.Install(Executors::Mage::MageSkillsInstaller{});
  scene.Install(Executors::Paladin::PaladinSkillsInstaller{});
  // The namespace is Robber although the header and the class say Roge.
  scene.Install(Executors::Robber::RogeSkillsInstaller{});
  scene.Install(Executors::Warlock::WarlockSkillsInstaller{});
  scene.Install(Executors::Warrior::WarriorSkillsInstaller{});
  // Last, so that the skills above have initialized before it takes the hero over.
  scene.Install(Game::AutoPlay::AutoPlayInstaller{});
}

}
