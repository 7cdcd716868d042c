/*
 * Builds the two popups in which a player tops up energy or tickets. Both share the helpers for
 * the lit offer picture, the gem price button and the hint line, so a change to one of those shows
 * in both windows. The labels for amounts and prices start out empty and are passed by reference
 * to the view added to the root, which is created last because it needs the finished parts.
 */
#include "content/hub_windows/refill_windows.h"

#include "content/hub_windows/hub_window.h"
#include "content/icons/reward_icons.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Meta::UI::EUIMetaWindow;

namespace {

/// Fills a well with a lit picture of a currency over the amount on offer, which is returned. The button goes below.
Text& RefillOffer(SceneObject& well, ECurrencyType currency, Color light, float pictureSide) {
  // The picture's area runs from 16 to 296 and the amount's row from 284 to 372, so they share 12
  // units. The largest picture used here is 230, which leaves 50 of the 280 spare.
  const auto stage = Kit::Area(well, "Picture").TopStrip(16, 280);
  Kit::Rays(stage, "Rays", light.WithAlpha(0.35f), 340);
  Kit::Picture(stage, "Icon", CurrencyIcon(currency)).Size(pictureSide);
  const auto amount = Kit::Row(well, "Offer", 4).TopStrip(284, 88);
  // A label of its own, so the amount can be rewritten without putting the plus back in front of
  // it.
  Kit::Label(amount, "Plus", "+", 68);
  return Kit::Label(amount, "Amount", "", 68);
}

// Returns the whole widget rather than the button alone, because the callers need both its Button
// and its Price. The name differs between the windows, so the caller gives it.
Kit::Widget<View<Kit::PriceButtonParts>> GemPriceButton(SceneObject& well, std::string name) {
  return Kit::PriceButton(well, std::move(name), CurrencyIcon(ECurrencyType::Hard)).Size(360, 136).Bottom(0, 32);
}

// Wrapped within a fixed height of 84 units, so whatever the caller puts below has to start at y +
// 84 or lower.
void RefillHint(SceneObject& body, std::string key, float y) {
  Kit::Caption(body, "Hint", std::move(key), 34).TopStrip(y, 84).Wrapped().Tint(Kit::TextMuted);
}

}

// Offers energy in two wells side by side, one for watching an advert and one for gems, below a
// gauge of the present amount. Only the gem button has a price for the view to fill in.
Meta::EnergyRecovery::EnergyRecoveryCanvasView& EnergyRefillWindow(SceneObject& root) {
  const auto placement = HubWindow(root, EUIMetaWindow::EnergyRecovery);
  const auto popup = Kit::Popup(root, {960, 964}, "Currencies/Energy");
  // Put on the root, as more than one button in this window starts a purchase or an advert.
  Kit::GuardAgainstDoubleTap(root);

  const auto gauge = Kit::Area(popup.Body, "Gauge").TopStrip(0, 120, 60);
  // Starts 48 units in, while the icon at the left is 120 wide, so the icon covers the first 72
  // units of the bar. The icon is added after the bar so that it lies on top.
  const auto fill = Kit::Bar(gauge, "EnergyFill", Kit::Green).Fill({48, 22, 0, 22});
  Text& count = Kit::Label(fill, "EnergyCount", "", 46);
  // Hangs 22 units below the gauge, down to 142, which is why the hint starts at 144.
  Text& timer = Kit::Label(gauge, "TimerText", "", Kit::SmallSize).BottomStrip(-22, 40).Tint(Kit::TextGreen);
  Kit::Picture(gauge, "Icon", CurrencyIcon(ECurrencyType::Energy)).Size(120).Left();
  RefillHint(popup.Body, "UI/ENERGY_HINT", 144);

  // The hint ends at 144 + 84 = 228, so 16 units stay free above the wells.
  const auto offers = Kit::Row(popup.Body, "Offers").Fill({0, 244, 0, 0}).Sharing();
  const auto forAdvert = Kit::Well(offers, "ForAdvert");
  Text& adAmount = RefillOffer(forAdvert, ECurrencyType::Energy, Kit::TextGreen, 150);
  // Same size and offset as the button made by GemPriceButton, so the two line up across the
  // wells. Keep them in step when changing either.
  const auto watch = Kit::BlankButton(forAdvert, "AdEnergy", Kit::Blue).Size(360, 136).Bottom(0, 32);
  const auto watchFace = Kit::Row(Kit::ButtonFace(watch), "Offer", 12);
  Kit::Picture(watchFace, "Icon", Kit::Icon("play-button"_shape)).Size(52);
  Kit::Caption(watchFace, "Label", "UI/ENERGY_ADVERT", 40);
  const auto forGems = Kit::Well(offers, "ForGems");
  // A larger picture than the advert's 150, though both wells show the same currency.
  Text& hardAmount = RefillOffer(forGems, ECurrencyType::Energy, Kit::TextGreen, 230);
  const auto buy = GemPriceButton(forGems, "HardEnergy");

  // Both price colours go along with the parts, so the choice between them is left to the view.
  // The bar itself serves as the fill.
  return root.Add<Meta::EnergyRecovery::EnergyRecoveryCanvasView>(
      placement, Meta::EnergyRecovery::EnergyRecoveryParts{.CloseButton = popup.AddCloseButton(),
                                                           .EmptySpace = popup.EmptySpace,
                                                           .PunchView = Kit::Punchable(popup.Panel),
                                                           .TitlePunchView = Kit::Punchable(popup.Title, 0.12f),
                                                           .EnergyCount = count,
                                                           .EnergyFill = fill,
                                                           .TimerText = timer,
                                                           .HardEnergy = buy->Button,
                                                           .HardPrice = buy->Price,
                                                           .HardAmount = hardAmount,
                                                           .AdEnergy = watch,
                                                           .AdAmount = adAmount,
                                                           .PriceColor = Kit::TextWhite,
                                                           .UnaffordableColor = Kit::TextRed});
}

// A simpler sibling of the energy window: one well, paid for with gems, and a plain count in place
// of the gauge and its timer.
Meta::TicketRecovery::TicketRecoveryView& TicketRefillWindow(SceneObject& root) {
  const auto placement = HubWindow(root, EUIMetaWindow::TicketRecovery);
  const auto popup = Kit::Popup(root, {800, 908}, "Currencies/Ticket");
  Kit::GuardAgainstDoubleTap(root);

  const auto held = Kit::Row(popup.Body, "Held").TopStrip(0, Kit::TapSize);
  Kit::Caption(held, "Label", "UI/TICKETS_HELD", Kit::ButtonSize);
  Kit::Picture(held, "Icon", CurrencyIcon(ECurrencyType::Ticket)).Size(84);
  Text& count = Kit::Label(held, "TicketCount", "", Kit::HeadingSize);
  RefillHint(popup.Body, "UI/TICKET_HINT", 92);

  // The hint ends at 92 + 84 = 176, so the well begins 12 units below it.
  const auto offer = Kit::Well(popup.Body, "ForGems").Fill({0, 188, 0, 0});
  Text& amount = RefillOffer(offer, ECurrencyType::Ticket, Kit::TextGold, 230);
  const auto buy = GemPriceButton(offer, "BuyButton");

  // This view takes its ways of closing as one list of pointers, so the close button and the empty
  // space around the popup go in together, not as separate members as in the energy window.
  return root.Add<Meta::TicketRecovery::TicketRecoveryView>(
      placement, Meta::TicketRecovery::TicketRecoveryParts{.CloseButtons = {&popup.AddCloseButton(), &popup.EmptySpace},
                                                           .BuyButton = buy->Button,
                                                           .TicketCount = count,
                                                           .TicketAmount = amount,
                                                           .HardCost = buy->Price,
                                                           .PunchView = Kit::Punchable(popup.Panel),
                                                           .LablePunchView = Kit::Punchable(popup.Title, 0.12f)});
}

}
