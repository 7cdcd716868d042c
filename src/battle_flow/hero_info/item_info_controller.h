/*
 * Declares a controller driven wholly by events: requests bring an item, and clicks in the card's
 * window dismiss it. It stores no item, only references to services that must outlive it.
 */
#pragma once

#include "battle/ui/ui.h"
#include "battle_flow/hero_info/hero_info.h"
#include "battle_flow/hero_info/hero_info_views.h"
#include "frame/sound/sound.h"
#include "progression/info/info.h"

namespace Game::HeroInfo::inline Controllers {

/// Shows an item of the hero window or of the result on a card.
class ItemInfoController final : public IItemInfoController {
 public:
  ItemInfoController(ItemInfoCanvasView& view, UI::IUIGameManager& windows, Common::Info::IItemInfoHandler& requests,
                     const Common::Inventory::ItemCardWriter& writer,
                     const Common::Localization::ILocalization& localization, Common::Sound::ISoundController& sound);

 private:
  // The item is passed on to the writer and not kept in a member.
  void Show(const Common::Item::ItemModel& item);
  void Close();

  ItemInfoCanvasView& _view;
  UI::IUIGameManager& _windows;
  const Common::Inventory::ItemCardWriter& _writer;
  const Common::Localization::ILocalization& _localization;
  Common::Sound::ISoundController& _sound;
  // Declared last, so on destruction it goes before the references its handlers use.
  Subscriptions _subscriptions;
};

}
