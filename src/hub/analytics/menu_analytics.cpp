/*
 * Reports menu navigation, energy and ticket purchases, battle starts and level changes. The
 * constructors subscribe handlers that build a parameter set from the event and, where the event
 * says too little, from the storages and the helper. Those are captured by reference and must
 * outlive the subscriptions.
 */
#include "hub/analytics/menu_analytics.h"

namespace Meta::Analytics::inline Controllers {

using UI::EUIMetaWindow;

namespace {

// The windows that navigation reports leave out. A new info card has to be added here, or opening
// it will count as navigation.
bool IsInfoCard(EUIMetaWindow window) {
  using enum EUIMetaWindow;
  return window == ItemInfo || window == SkillInfo || window == LootBoxInfo || window == ShopLootBoxInfo;
}

std::string LoadoutText(const Common::Character::Loadout& skills) {
  std::string text;
  // The comma goes before each name but the first, so two skills A and B give "A,B" and an empty
  // loadout gives an empty text.
  for (const auto skill : skills) text += (text.empty() ? "" : ",") + EnumName(skill);
  return text;
}

}

MetaNavigationAnalytics::MetaNavigationAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                                 const Common::Analitycs::IAnalyticsHelper& helper,
                                                 UI::IUIMetaManager& windows)
    : MetaAnalytics(mediator, helper) {
  // One handler serves both events, so a window is filtered and reported alike whichever of them
  // announces it.
  const auto report = [this](EUIMetaWindow window) {
    if (!IsInfoCard(window)) Report("Meta_main_menu_navigation", {{"type", EnumName(window)}});
  };
  _subscriptions += windows.OnWindowChange.Subscribe(report);
  _subscriptions += windows.OnWindowShow.Subscribe(report);
}

MetaEnergyBuyAnalytics::MetaEnergyBuyAnalytics(Common::Analitycs::IAnalyticsMediator& mediator,
                                               const Common::Analitycs::IAnalyticsHelper& helper,
                                               EnergyRecovery::IEnergyRecoveryController& refill)
    : MetaAnalytics(mediator, helper) {
  // Both amounts come with the event, so no storage has to be asked for them.
  _subscriptions += refill.OnEnergyBuy.Subscribe([this](EnergyRecovery::EEnergyBuyType type, int before, int after) {
    Report("Meta_energy_buy", {{"buy_type", EnumName(type)}}, {{"energy_old", before}, {"energy_new", after}});
  });
}

MetaOtherAnalytics::MetaOtherAnalytics(
    Common::Analitycs::IAnalyticsMediator& mediator, const Common::Analitycs::IAnalyticsHelper& helper,
    StartGame::IStartGameController& startGame, const Common::Character::ICharacterDataStorage& heroes,
    Common::Level::ILevelUpdateHandler& levelUpdates, const Common::Character::ICharacterSkillDataStorage& loadouts,
    TicketRecovery::ITicketRecoveryController& tickets, const Common::Currency::ICurrencyStorage& currencies)
    : MetaAnalytics(mediator, helper) {
  _subscriptions += tickets.OnBuyTicket.Subscribe([this, &helper, &currencies](int oldCount) {
    // The event carries only the old count. The new one is whatever the storage holds while the
    // event is handled.
    AnalyticsParameters purchase{{"ticket_old", oldCount},
                                 {"ticket_new", currencies.GetCurrency(Common::Currency::ECurrencyType::Ticket)}};
    // Must come before Report, so that what the helper puts into the set is sent along.
    helper.SetHard(purchase);
    Report("Meta_Buy_Ticket", {}, purchase);
  });
  _subscriptions +=
      startGame.OnStartGame.Subscribe([this, &helper, &heroes, &loadouts](Common::GameMode::EGameType mode) {
        AnalyticsParameters battle{{"hero_type", EnumName(heroes.SelectedCharacter())}, {"mode", EnumName(mode)}};
        helper.SetEnergy(battle);
        // Asks for the skills of the same hero that hero_type names, so the two entries belong
        // together.
        battle["skills"] = LoadoutText(loadouts.GetCharacterSkills(heroes.SelectedCharacter()));
        Report("Meta_start_game", {}, battle);
      });
  _subscriptions += levelUpdates.OnLevelUpdate.Subscribe([this](int level) {
    Report("Meta_level_up", {{"level", level}});
  });
}

}
