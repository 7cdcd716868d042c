/*
 * Builds the bar across the top of a hub screen: the level in its experience ring, then a row of
 * amounts that are buttons. AmountPill makes only the look of one amount, and AddAmount puts on it
 * the view that shows the currency and the view that leads to where more is found. CurrencyBar
 * collects both sorts of view in its parts, which AddCurrencyBar hands to a bar view on the screen
 * itself.
 */
#include "content/hub_windows/currency_bar.h"

#include "content/icons/reward_icons.h"
#include "content/kit/kit.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Meta::Inventory::CurrencyParts;
using Meta::Inventory::CurrencyView;
using Meta::MainMenu::ButtonDirectionParts;
using Meta::MainMenu::ButtonDirectionView;
using Meta::MainMenu::CurrencyBarParts;
using Meta::UI::EUIMetaWindow;

namespace {

constexpr float LevelDiscSide = 116;

/// The level on a disc, in a ring that fills with experience.
CurrencyView& LevelWidget(SceneObject& bar) {
  const auto ring = Kit::Picture(bar, "Exp", Kit::DiscSprite({Kit::WellColor, Kit::WellColor}))
                        .Size(LevelDiscSide)
                        .Left(Kit::Margin - 4);
  // Starts empty and is filled clockwise by the share of experience that the view sets.
  Image& experience = Kit::Picture(ring, "Fill", Kit::DiscSprite(Kit::Gold)).Filled(0, EFillMethod::Clockwise);
  // 24 less than the ring's 116 leaves a rim of 12 all round in which the fill shows.
  Text& level = Kit::NumberDisc(ring, "Level", LevelDiscSide - 24);
  return Kit::Attach<CurrencyView>(ring, CurrencyParts{ECurrencyType::Exp, level, &experience});
}

void AddAmount(CurrencyBarParts& bar, SceneObject& row, ECurrencyType currency, EUIMetaWindow source,
               Meta::Shop::EShopElement section = {}) {
  const auto pill = AmountPill(row, EnumName(currency), currency);
  SceneObject& object = pill;
  bar.Currencies.push_back(&object.Add<CurrencyView>(CurrencyParts{currency, pill->Amount, pill->Fill, &pill->Button}));
  // The third value says whether the target is the shop, and only then is a section passed. Soft
  // gives Shop, true and Soft, while energy gives EnergyRecovery, false and a default section.
  bar.Shortcuts.push_back(&object.Add<ButtonDirectionView>(
      ButtonDirectionParts{pill->Button, source, source == EUIMetaWindow::Shop, section}));
}

}

Kit::Widget<View<AmountPillParts>> AmountPill(SceneObject& parent, std::string name, ECurrencyType currency) {
  constexpr Gradient Charge{Rgb(0x2f7d3b), Rgb(0x1c5630)};
  const auto button = Kit::Area(parent, std::move(name)).Tappable();
  // Both anchors lie on the middle line, so the insets of -34 above and below make a track 68 high
  // at any height of the button.
  const auto pill = Kit::Picture(button, "Pill", Kit::TrackSprite()).Between({0, 0.5f}, {1, 0.5f}, {24, -34, 4, -34});
  // Stays null for every currency but energy, so whoever reads Fill has to check it.
  Image* fill = nullptr;
  if (currency == ECurrencyType::Energy) fill = &*Kit::Picture(pill, "Fill", Kit::BarSprite(Charge)).Fill(4);
  Text& amount = Kit::Label(pill, "Amount").Fill({60, 0, 64, 0});
  Kit::Picture(button, "Icon", CurrencyIcon(currency)).Size(84).Left();
  Kit::Cross(Kit::Picture(button, "Plus", Kit::DiscSprite(Kit::Green)).Size(56).Right(10), "Cross", 24);
  return Kit::Attach<View<AmountPillParts>>(button, AmountPillParts{button, amount, fill});
}

CurrencyBarParts CurrencyBar(SceneObject& screen) {
  const auto strip = Kit::Area(screen, "CurrencyBar").TopStrip(0, CurrencyBarHeight);
  // The level comes first and has no shortcut, so the two lists do not run in step: the first
  // shortcut belongs to the second currency.
  CurrencyBarParts bar{.Currencies = {&LevelWidget(strip)}, .Shortcuts = {}};
  const auto row = Kit::Row(strip, "Amounts", 12).Fill({164, 24, Kit::Margin - 4, 24}).Sharing();
  AddAmount(bar, row, ECurrencyType::Energy, EUIMetaWindow::EnergyRecovery);
  AddAmount(bar, row, ECurrencyType::Soft, EUIMetaWindow::Shop, Meta::Shop::EShopElement::Soft);
  AddAmount(bar, row, ECurrencyType::Hard, EUIMetaWindow::Shop, Meta::Shop::EShopElement::Hard);
  return bar;
}

// Builds a bar of its own, so calling CurrencyBar for the same screen as well would give it two.
Meta::MainMenu::CurrencyBarView& AddCurrencyBar(SceneObject& screen) {
  return screen.Add<Meta::MainMenu::CurrencyBarView>(CurrencyBar(screen));
}

}
