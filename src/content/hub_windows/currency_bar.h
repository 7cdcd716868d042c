#pragma once

#include "content/kit/kit.h"
#include "hub/currency_bar/currency_bar_view.h"

namespace Content {

/// What the bar covers of the top of a screen.
inline constexpr float CurrencyBarHeight = 144;

struct AmountPillParts {
  Platform::Button& Button;
  Text& Amount;
  /// Only energy has one.
  Image* Fill;
};

/// An amount between its currency's icon and a plus. All of it is the button that leads to more.
Kit::Widget<View<AmountPillParts>> AmountPill(SceneObject& parent, std::string name,
                                              Common::Currency::ECurrencyType currency);

/// Builds the level, energy, gold and gems across the top of a screen, each amount with the shortcut to get more.
Meta::MainMenu::CurrencyBarParts CurrencyBar(SceneObject& screen);
/// The same for the root of a screen other than the main menu, ready to be found and worked.
Meta::MainMenu::CurrencyBarView& AddCurrencyBar(SceneObject& screen);

}
