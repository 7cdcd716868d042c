/*
 * Fills and opens the item card when a request arrives, and closes it on a click. The
 * subscriptions made in the constructor are the only way into `Show` and `Close`, which share one
 * view and one window, so a new request overwrites the item on the card.
 */
#include "battle_flow/hero_info/item_info_controller.h"

namespace Game::HeroInfo::inline Controllers {

using Common::Sound::ESound;
using UI::EUIGameWindow;

ItemInfoController::ItemInfoController(ItemInfoCanvasView& view, UI::IUIGameManager& windows,
                                       Common::Info::IItemInfoHandler& requests,
                                       const Common::Inventory::ItemCardWriter& writer,
                                       const Common::Localization::ILocalization& localization,
                                       Common::Sound::ISoundController& sound)
    : _view(view), _windows(windows), _writer(writer), _localization(localization), _sound(sound) {
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += view.EmptySpace.OnClick.Subscribe([this] { Close(); });
  // The request must carry an item, since it is dereferenced here; the second argument is not
  // used.
  _subscriptions += requests.OnShowItem.Subscribe([this](const Common::Item::ItemPtr& item, auto) { Show(*item); });
}

void ItemInfoController::Show(const Common::Item::ItemModel& item) {
  // The card is written before its window is shown, so that the previous item does not appear on
  // it.
  _writer.Write(_view.Card, item);
  _view.CloseText.SetText(_localization.Get("UI/OK"));
  _windows.ShowWindow(EUIGameWindow::ItemInfo);
  _view.PunchView.Punch();
  _sound.PlayClip(ESound::UI_Change);
}

void ItemInfoController::Close() {
  _windows.HideWindow(EUIGameWindow::ItemInfo);
  _sound.PlayClip(ESound::UI_Change);
}

}
