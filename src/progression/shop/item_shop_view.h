/*
 * Fills in a shop card from ready-made texts and a sprite, and passes button clicks to the actions
 * it was given. It formats nothing itself.
 */
#pragma once

#include <string>
#include <utility>

#include "frame/motion/motion_punch_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Meta::Shop::inline Views {

// References to the card's widgets, which must outlive the view.
struct ItemShopParts {
  Platform::Button& Button;
  Text& Price;
  Text& Amount;
  Image& Icon;
  Text& ItemName;
  Common::Motion::MotionPunchView& PunchView;
};

/// One card of a shop: a currency pack or a loot box.
class ItemShopView final : public View<ItemShopParts> {
 public:
  using View::View;

  void SetupItemName(std::string name) { ItemName.SetText(std::move(name)); }
  void SetupItemPrice(std::string price) { Price.SetText(std::move(price)); }
  void SetupItemAmount(std::string amount) { Amount.SetText(std::move(amount)); }
  void SetupItemIcon(Sprite icon) { Icon.SetSprite(std::move(icon)); }
  void SetButtonInteractable(bool value) { Button.SetInteractable(value); }
  // Adds to the earlier actions instead of replacing them, so a card that is set up again needs
  // RemoveButtonListeners first.
  void AddButtonAction(Action action) { _actions += Button.OnClick.Subscribe(std::move(action)); }
  void RemoveButtonListeners() { _actions.Clear(); }
  void Punch() { PunchView.Punch(); }

 private:
  // Holds only what AddButtonAction subscribed.
  Subscriptions _actions;
};

}
