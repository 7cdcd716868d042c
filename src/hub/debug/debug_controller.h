/*
 * Declares the controller behind the developer panel, which works wholly by reacting to button
 * taps, the chapter field and the showing of its window. Its public interface is empty, so other
 * code has nothing to call on it. It keeps references to the view, the currencies and the windows
 * for its methods; the other services reach just the handlers that use them.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/localization/localization.h"
#include "hub/debug/debug_views.h"
#include "hub/equipment/inventory/inventory.h"
#include "hub/reward/reward.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"

namespace Meta::Debug {

inline namespace Interfaces {

struct IDebugController : Interface {};

}

inline namespace Controllers {

/// Lets a developer change the player's progress, always through the ordinary stores.
class DebugController final : public IDebugController {
 public:
  DebugController(MetaDebugCanvasView& view, Common::Currency::ICurrencyStorage& currencies,
                  UI::IUIMetaManager& windows, Reward::IMetaRewardController& rewardPopup,
                  Common::Inventory::IInventoryStorage& inventory, Common::Item::IItemGeneratorController& generator,
                  Inventory::ISlotStorage& slots, Common::Localization::ILocalization& localization);

 private:
  // Adds the handler to `_subscriptions`, so that its registration is kept with the controller.
  // Handlers may capture `this` for that reason.
  void OnTap(Button& button, Action action) { _subscriptions += button.OnClick.Subscribe(std::move(action)); }
  void AddOnTap(Button& button, Common::Currency::ECurrencyType currency, int amount);
  void LevelUp();
  void ClearFragments();
  void EnterStage(const std::string& text);
  void ShowStage();
  void Close() { _windows.HidePanel(UI::EUIMetaWindow::Debug); }

  MetaDebugCanvasView& _view;
  Common::Currency::ICurrencyStorage& _currencies;
  UI::IUIMetaManager& _windows;
  Subscriptions _subscriptions;
};

}

}
