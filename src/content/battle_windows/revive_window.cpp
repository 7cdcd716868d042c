#include "content/battle_windows/revive_window.h"

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/cards/reward_well.h"
#include "content/icons/reward_icons.h"
#include "frame/currency/currency_enums.h"
#include "platform/ui/text.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Game::UI::EUIGameWindow;

Game::Respawn::RespawnCanvasView& ReviveWindow(SceneObject& root) {
  constexpr float WellTop = 470;
  constexpr Vector2 OfferSize{600, 164};
  const auto placement = BattleWindow(root, EUIGameWindow::Respawn);
  const auto popup = Kit::Popup(root, {960, 1200}, "UI/REVIVE_TITLE");
  Kit::PopIn(popup.Panel);

  const auto emblem = Kit::Area(popup.Body, "Emblem").TopStrip(-16, 300);
  Kit::Rays(emblem, "Rays", Kit::TextGold.WithAlpha(0.4f), 440);
  Kit::Picture(emblem, "Icon", Kit::Icon("heart-wings"_shape, Kit::RedIcon)).Size(280);
  const auto timeLeft = Kit::Bar(popup.Body, "FillImage", Kit::Gold).TopStrip(300, 64, 60);
  Text& timer = Kit::Label(timeLeft, "TimerText", "", 42);
  Kit::Caption(popup.Body, "Hint", "UI/REVIVE_HINT").TopStrip(WellTop - 80, 64).Tint(Kit::TextMuted);
  GridLayout& rewards = RewardWell(popup, WellTop, OfferSize.y + 36);

  const auto advert = Kit::BlankButton(popup.Body, "AdButton", Kit::Green).Size(OfferSize.x, OfferSize.y).Bottom();
  const auto advertLine = Kit::Row(Kit::ButtonFace(advert), "Line");
  Kit::Picture(advertLine, "Icon", Kit::Icon("video-camera"_shape)).Size(84);
  Kit::Caption(advertLine, "Label", "UI/REVIVE", Kit::ButtonSize);
  const auto price =
      Kit::PriceButton(popup.Body, "HardButton", CurrencyIcon(ECurrencyType::Hard), Kit::Green, "UI/REVIVE")
          .Size(OfferSize.x, OfferSize.y)
          .Bottom();

  return root.Add<Game::Respawn::RespawnCanvasView>(
      placement, Game::Respawn::RespawnParts{advert, price->Button, price->Price, timer, timeLeft, rewards.Object(),
                                             RewardNamePopup(popup.Body, WellTop - 40)});
}

}
