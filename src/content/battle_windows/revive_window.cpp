/*
 * Builds the popup that offers a revival: an emblem, a timer on a bar, the loot found so far and
 * two ways to pay, with an advert or with hard currency. Both choices are put on the same spot at
 * the bottom, so only one of them is meant to be visible at a time. The loot and the note for an
 * empty well share one frame, and the note follows the number of loot entries by itself.
 */
#include "content/battle_windows/revive_window.h"

#include <string>
#include <utility>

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

// Also sets the lower edge of the well, so that a taller button makes the well shorter and does
// not cover it.
constexpr float ReviveChoiceHeight = 156;

Kit::Widget<Button> ReviveChoice(SceneObject& body, std::string name) {
  const auto button = Kit::BlankButton(body, std::move(name), Kit::Green).Size(760, ReviveChoiceHeight).Bottom();
  // The right inset of 232 keeps the caption off the cost plate, which is 208 wide and stands 28
  // from the edge.
  Kit::Caption(Kit::ButtonFace(button), "Label", "UI/REVIVE", 52).Fill({12, 0, 232, 0});
  return button;
}

/// A dark plate for what a revival costs, on which a price that is too high can be read in red.
SceneObject& ReviveCost(SceneObject& button) {
  return Kit::Picture(button, "Cost", Kit::WellSprite()).Size(208, 96).Right(28, 4);
}

/// Fills the well of a hero who fell before finding anything.
void NoLootNote(SceneObject& area, const SceneObject& loot) {
  SceneObject& note = Kit::Caption(area, "Label", "UI/REVIVE_NO_LOOT").Tint(Kit::TextMuted);
  // The callback belongs to the area and not to the note, so that it does not hang on the object
  // it switches off. It holds references to the note and the loot, which must live as long as it
  // runs.
  Kit::Animate(area, [&note, &loot](float) { note.SetActive(loot.Children().empty()); });
}

}

Game::Respawn::RespawnCanvasView& ReviveWindow(SceneObject& root) {
  constexpr float WellTop = 470;
  const auto placement = BattleWindow(root, EUIGameWindow::Respawn);
  const auto popup = Kit::Popup(root, {960, 1200}, "UI/REVIVE_TITLE");
  Kit::PopIn(popup.Panel);

  const auto emblem = Kit::Area(popup.Body, "Emblem").TopStrip(-16, 300);
  Kit::Rays(emblem, "Rays", Kit::TextGold.WithAlpha(0.4f), 440);
  Kit::Picture(emblem, "Icon", Kit::Icon("heart-wings"_shape, Kit::RedIcon)).Size(280);
  const auto timeLeft = Kit::Bar(popup.Body, "FillImage", Kit::Gold).TopStrip(300, 64, 60);
  Text& timer = Kit::Label(timeLeft, "TimerText", "", 42);
  // With the well at 470 the hint spans 390 to 454, between the end of the bar at 364 and the
  // well.
  Kit::Caption(popup.Body, "Hint", "UI/REVIVE_HINT").TopStrip(WellTop - 80, 64).Tint(Kit::TextMuted);
  GridLayout& rewards = RewardWell(popup, WellTop, ReviveChoiceHeight + 36);
  // Takes the same insets as the well, 470 at the top and 156 + 36 = 192 at the bottom, so the
  // note stands in the middle of it. Change both together.
  NoLootNote(Kit::Area(popup.Body, "NoLoot").Fill({0, WellTop, 0, ReviveChoiceHeight + 36}), rewards.Object());

  const auto advert = ReviveChoice(popup.Body, "AdButton");
  Kit::Picture(ReviveCost(advert), "Icon", Kit::Icon("play-button"_shape)).Size(64);
  // Covers the same spot as the advert choice. Its cost plate carries a price, empty for now, in
  // place of the play sign.
  const auto hard = ReviveChoice(popup.Body, "HardButton");
  Text& price =
      Kit::IconLabel(ReviveCost(hard), "Price", CurrencyIcon(ECurrencyType::Hard), "", Kit::ButtonSize)->Label;

  // The rewards object passed here is the one whose children the note counts. Loot added under
  // another object would leave the note on show.
  return root.Add<Game::Respawn::RespawnCanvasView>(
      placement, Game::Respawn::RespawnParts{advert, hard, price, timer, timeLeft, rewards.Object(),
                                             RewardNamePopup(popup.Body, WellTop - 40)});
}

}
