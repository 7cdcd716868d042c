/*
 * Listens to navigation, energy refills and a mixed group of hub events, and turns them into
 * analytics events through the shared `MetaAnalytics::Report`, which puts the chapter among the
 * parameters. Each listener gets its event sources and data as constructor arguments and offers no
 * method to call afterwards, so constructing it is what sets it to work. What it listens to is
 * held in a `_subscriptions` of its own.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/level/level.h"
#include "hub/analytics/meta_analytics.h"
#include "hub/energy_recovery/energy_recovery.h"
#include "hub/start_game/start_game.h"
#include "hub/ticket_recovery/ticket_recovery.h"
#include "hub/ui/ui.h"
#include "progression/character/character.h"

namespace Meta::Analytics::inline Controllers {

/// Reports the screens and panels that are opened, but not the cards of tapped cells.
class MetaNavigationAnalytics final : public MetaAnalytics {
 public:
  MetaNavigationAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                          const Common::Analitycs::IAnalyticsHelper& helper, UI::IUIMetaManager& windows);

 private:
  Subscriptions _subscriptions;
};

/// Reports energy refills.
class MetaEnergyBuyAnalytics final : public MetaAnalytics {
 public:
  MetaEnergyBuyAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                         const Common::Analitycs::IAnalyticsHelper& helper,
                         EnergyRecovery::IEnergyRecoveryController& refill);

 private:
  Subscriptions _subscriptions;
};

/// Reports ticket purchases, started battles and new levels.
class MetaOtherAnalytics final : public MetaAnalytics {
 public:
  // The hero, loadout and currency stores come in as const: this listener can read them for its
  // reports, but can't change the player's progress through them.
  MetaOtherAnalytics(Common::Analitycs::IAnalyticsMediator& mediator, const Common::Analitycs::IAnalyticsHelper& helper,
                     StartGame::IStartGameController& startGame, const Common::Character::ICharacterDataStorage& heroes,
                     Common::Level::ILevelUpdateHandler& levelUpdates,
                     const Common::Character::ICharacterSkillDataStorage& loadouts,
                     TicketRecovery::ITicketRecoveryController& tickets,
                     const Common::Currency::ICurrencyStorage& currencies);

 private:
  Subscriptions _subscriptions;
};

}
