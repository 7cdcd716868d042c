/*
 * Wires the buttons of the developer panel to the stores and services that they change. The
 * constructor does all the wiring; handlers that need a single service capture it directly, while
 * the longer actions are methods that use the stored view, currencies and windows. The chapter
 * field is refreshed when the panel is shown and after each entry.
 */
#include "hub/debug/debug_controller.h"

#include "frame/debug_game/language_swap.h"
#include "platform/core/texts.h"

namespace Meta::Debug::inline Controllers {

using Common::Currency::ECurrencyType;

DebugController::DebugController(MetaDebugCanvasView& view, Common::Currency::ICurrencyStorage& currencies,
                                 UI::IUIMetaManager& windows, Reward::IMetaRewardController& rewardPopup,
                                 Common::Inventory::IInventoryStorage& inventory,
                                 Common::Item::IItemGeneratorController& generator, Inventory::ISlotStorage& slots,
                                 Common::Localization::ILocalization& localization)
    : _view(view), _currencies(currencies), _windows(windows) {
  AddOnTap(view.AddHard, ECurrencyType::Hard, 1000);
  AddOnTap(view.AddSoft, ECurrencyType::Soft, 1000);
  AddOnTap(view.AddTickets, ECurrencyType::Ticket, 10);
  for (const AddFragmentView* fragment : view.AddFragmentViews) AddOnTap(fragment->Button, fragment->FragmentType, 1);
  for (const AddItemView* item : view.AddItemViews) {
    // The rarity is copied into the handler, and a generator that returns null adds nothing.
    OnTap(item->Button, [&inventory, &generator, rarity = item->ItemRarity] {
      if (const Common::Item::ItemPtr made = generator.GenerateItem(rarity)) inventory.AddItem(made);
    });
  }
  // Items and slots live in separate storages, so both are emptied.
  OnTap(view.ClearInventoryButton, [&inventory, &slots] {
    inventory.ClearItems();
    slots.ClearInventory();
  });
  OnTap(view.ClearFragmentsButton, [this] { ClearFragments(); });
  OnTap(view.LevelUpButton, [this] { LevelUp(); });
  // The panel is hidden before the reward is given, so that it doesn't stay open with the reward
  // popup. The rewards are made anew from the view's data at each tap.
  OnTap(view.RewardButton, [this, &rewardPopup] {
    Close();
    rewardPopup.GiveReward(Common::Reward::MakeRewards(_view.RevardsData.RewardDatas), std::nullopt);
  });
  OnTap(view.ChangeLanguage, [&localization] { Common::DebugGame::SwapLanguage(localization); });
  OnTap(view.CloseButton, [this] { Close(); });
  _subscriptions += view.InputField.OnEndEdit.Subscribe([this](const std::string& text) { EnterStage(text); });
  _subscriptions += windows.OnWindowShow.Subscribe([this](UI::EUIMetaWindow window) {
    if (window == UI::EUIMetaWindow::Debug) ShowStage();
  });
}

void DebugController::AddOnTap(Button& button, ECurrencyType currency, int amount) {
  OnTap(button, [this, currency, amount] { _currencies.AddCurrency(currency, amount); });
}

// Experience is cleared first, so listeners to the level change already find it at zero: level 4
// with 70 experience becomes level 5 with 0.
void DebugController::LevelUp() {
  _currencies.SetCurrency(ECurrencyType::Exp, 0);
  _currencies.AddCurrency(ECurrencyType::Level, 1);
  Close();
}

void DebugController::ClearFragments() {
  for (const AddFragmentView* fragment : _view.AddFragmentViews) _currencies.SetCurrency(fragment->FragmentType, 0);
}

// Text that doesn't parse as an integer leaves the chapter as it was. Either way the field is then
// reset, so entering "12" ends with an empty field and 12 in the placeholder.
void DebugController::EnterStage(const std::string& text) {
  if (const std::optional<int> stage = ParseInteger(text)) _currencies.SetCurrency(ECurrencyType::Stage, *stage);
  ShowStage();
}

void DebugController::ShowStage() {
  // The typed text is cleared so that the placeholder, which holds the current chapter, can be
  // seen.
  _view.InputField.SetText("");
  _view.Placeholder.SetText(std::to_string(_currencies.GetCurrency(ECurrencyType::Stage)));
}

}
