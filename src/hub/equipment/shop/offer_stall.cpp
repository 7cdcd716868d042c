/*
 * Looks up the offer on sale, writes it into a view and sells it. The offer is not cached, so each
 * call sees the storage's present state, while a view keeps its old content until the next Show.
 */
#include "hub/equipment/shop/offer_stall.h"

#include "platform/core/texts.h"

namespace Meta::Shop::inline Controllers {

using Common::DataProviders::OfferShopData;

const OfferShopData* OfferStall::CurrentOffer() const {
  const std::string id = _storage.CurrentOffer();
  return id.empty() ? nullptr : _offers.GetOffer(id);
}

// False without an offer, whatever the end time; true at exactly zero time left.
bool OfferStall::HasRunOut() const { return !_storage.CurrentOffer().empty() && TimeLeft() <= TimeSpan::zero(); }

void OfferStall::Show(OfferView& view) const {
  const OfferShopData* offer = CurrentOffer();
  view.Object().SetActive(offer != nullptr);
  if (!offer) return;

  view.OfferName.SetText(_localization.Get(offer->LocalizationKey));
  view.Discount.SetText(Format("-{0}%", offer->Discount));
  ShowTimeLeft(view);
  // With 4 tiles and 2 rewards, tiles 2 and 3 are hidden; rewards beyond the last tile are not
  // shown.
  for (std::size_t i = 0; i < view.Offers.size(); ++i) {
    const bool isUsed = i < offer->Rewards.size();
    view.Offers[i]->Object().SetActive(isUsed);
    if (!isUsed) continue;
    const Common::Reward::ERewardType type = offer->Rewards[i].RewardType;
    _looks.FillCell(*view.Offers[i], type, offer->Rewards[i].Count,
                    [this, &view, type] { view.PopupView.ShowPopup(_rewardNames.GetRewardName(type)); });
  }
}

void OfferStall::ShowTimeLeft(OfferView& view) const {
  if (!view.Object().ActiveSelf()) return;
  // If the offer has gone while the view is still up, the timer reads zero.
  view.Timer.SetText(_timerTexts.GetTimer(CurrentOffer() ? TimeLeft() : TimeSpan::zero(), true));
}

void OfferStall::GrowTiles(OfferView& view) {
  constexpr float GrowTime = 0.25f;
  for (Common::Item::ItemView* tile : view.Offers) {
    if (tile->Object().ActiveInHierarchy()) tile->AnimateUnScale(GrowTime);
  }
}

bool OfferStall::Buy() {
  const OfferShopData* offer = CurrentOffer();
  if (!offer || offer->Rewards.empty()) return false;
  // The offer was fetched before this call, as CurrentOffer may answer differently after it.
  _rotation.BuyOffer();
  _rewardPopup.GiveReward(Common::Reward::MakeRewards(offer->Rewards), std::nullopt);
  return true;
}

}
