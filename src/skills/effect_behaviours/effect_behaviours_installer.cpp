/*
 * Registers the effect behaviours with the container. Each instance holds one skill type and its
 * own subscriptions, so a shared one would answer only for the skill set up last; binding per
 * request keeps them apart.
 */
#include "skills/effect_behaviours/effect_behaviours_installer.h"

#include "skills/effect_behaviours/effect_behaviours.h"

namespace Game::Skills::EffectBehaviours::inline Installers {

void BehaviourInstaller::Install(Container& container) const {
  container.BindPerRequest<DefaultAoeBuffController>();
  container.BindPerRequest<DefaultBuffDurationBehaviour>();
  container.BindPerRequest<DefaultBuffHitBehaviour>();
  container.BindPerRequest<DefaultBurstDamageBehaviour>();
  container.BindPerRequest<DefaultPeriodicBehaviour>();
  container.BindPerRequest<DefaultTakeDamageBehaviour>();
  container.BindPerRequest<ShellBurstDamageBehaviour>();
  container.BindPerRequest<ShellPeriodicDamageBehaviour>();
  container.Bind<BehaviourFactories>();
}

}
