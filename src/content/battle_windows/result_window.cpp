/*
 * Builds the battle's result popup: stars, an experience bar with a level disc, a well for the
 * rewards and two buttons to claim them. The sections are placed by fixed distances from the top
 * and the bottom of the popup, and the well takes what lies between. Helpers build the more
 * involved pieces, and the last statement gathers everything as the parts of the canvas view.
 */
#include "content/battle_windows/result_window.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/cards/reward_well.h"
#include "content/icons/reward_icons.h"
#include "frame/currency/currency_enums.h"
#include "platform/ui/text.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Game::UI::EUIGameWindow;

namespace {

/// Three sockets, whose stars spring in one after the other when they have been won.
std::vector<SceneObject*> ResultStars(SceneObject& body) {
  // The stars wait 0.22, 0.44 and 0.66 in turn, as i runs from 0 to 2.
  constexpr float Interval = 0.22f;
  const auto row = Kit::Area(body, "Stars").TopStrip(-12, 240);
  // Made before the sockets, so that it lies behind them.
  Kit::Picture(row, "Glow", Kit::GlowSprite(Kit::TextGold.WithAlpha(0.2f))).Size(800, 360);
  std::vector<SceneObject*> stars;
  for (int i = 0; i < 3; ++i) {
    // The sockets stand at -228, 0 and 228 from the centre, and the middle one is larger and set
    // 24 off the line of its neighbours.
    const bool isMiddle = i == 1;
    const auto socket = Kit::Picture(row, "Socket", Kit::Icon("round-star"_shape, Kit::DarkIcon))
                            .Size(isMiddle ? 236 : 184)
                            .Center((i - 1) * 228, isMiddle ? 6 : -18);
    // Only the gold star is hidden, so one that has not been won leaves its dark socket on show.
    // The vector holds these stars and not the sockets, in order from left to right.
    SceneObject& star = Kit::Picture(socket, std::to_string(i), Kit::Icon("round-star"_shape, Kit::GoldIcon)).Hidden();
    Kit::PopIn(star, 0, Interval * (i + 1));
    stars.push_back(&star);
  }
  return stars;
}

Button& DoubleRewardOffer(SceneObject& row) {
  const auto button = Kit::BlankButton(row, "DoubleRewardButton", Kit::Gold).Size(400, 144);
  Kit::IconLabel(Kit::ButtonFace(button), "Offer", CurrencyIcon(ECurrencyType::Soft), "×2", Kit::HeadingSize);
  // The negative offsets let the badge hang over the button's top left corner.
  const auto advert = Kit::Picture(button, "Advert", Kit::DiscSprite(Kit::Blue)).Size(84).TopLeft(-18, -22);
  Kit::Picture(advert, "Icon", Kit::Icon("play-button"_shape)).Fill(16);
  return button;
}

}

Game::Result::ResultCanvasView& ResultWindow(SceneObject& root) {
  // Sets the top of the well and, 40 less, the place of the popup with a reward's name, so that
  // the two move together.
  constexpr float WellTop = 400;
  const auto placement = BattleWindow(root, EUIGameWindow::Result);
  const auto popup = Kit::Popup(root, {960, 1140});
  Kit::PopIn(popup.Panel);
  std::vector<SceneObject*> stars = ResultStars(popup.Body);

  const auto experience = Kit::Area(popup.Body, "Experience").TopStrip(256, 112, 12);
  const auto added = Kit::Bar(experience, "AddedExp", Kit::Green).Fill({92, 26, 0, 26});
  // Lies inside the bar of the added experience, inset by 4. The green of the gain is therefore
  // seen only where the blue of what was held before does not cover it.
  Image& held = Kit::Picture(added, "CurrentExp", Kit::BarSprite(Kit::Blue)).Fill(4);
  Text& exp = Kit::Label(added, "ExpText", "", 36);
  // The disc is 112 wide and the bar starts at 92, so it covers the first 20 of the bar. It is
  // made after the bar in order to lie on top.
  const auto level = Kit::NumberDisc(experience, "LvlText", 112).Left();

  // The buttons reach from 4 to 148 above the bottom, so the lower inset of 184 leaves 36 between
  // them and the well.
  GridLayout& grid = RewardWell(popup, WellTop, 184);
  const auto buttons = Kit::Row(popup.Body, "Buttons", Kit::Margin).BottomStrip(4, 144);
  Button& doubleReward = DoubleRewardOffer(buttons);
  Button& claim = ClaimButton(buttons, "ClaimRewardButton");

  // The name popup is created here, while the parts are put together, and so comes after the well
  // and the buttons in the body. The grid and the level disc are each passed twice, in different
  // roles.
  return root.Add<Game::Result::ResultCanvasView>(
      placement, Game::Result::ResultParts{.PopupView = RewardNamePopup(popup.Body, WellTop - 40),
                                           .LayoutGroup = grid,
                                           .LevelUpPunch = Kit::Punchable(level, 0.4f),
                                           .CurrentExp = held,
                                           .AddedExp = added,
                                           .ExpText = exp,
                                           .LvlText = level,
                                           .ItemsTransform = grid.Object(),
                                           .Stars = std::move(stars),
                                           .ClaimRewardButton = claim,
                                           .DoubleRewardButton = doubleReward,
                                           .ResultText = popup.Title});
}

}
