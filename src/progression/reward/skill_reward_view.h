/*
 * Lets a skill card be used wherever an ordinary cell is expected. Calls that change or read the
 * look go straight to the inner cell, while the reward kind and the click event belong to the
 * wrapper. Clicks travel the other way: the inner cell's event is subscribed to and raised again
 * here, so outside listeners attach to the wrapper.
 */
#pragma once

#include "progression/item/item_view.h"

namespace Common::Reward::inline Views {

/// The cell of skill cards. It wraps an ordinary cell and passes everything on to it.
class SkillRewardView final : public Component, public Item::IItemView {
 public:
  // Forwarding starts with construction, so listeners can be added at once. The inner cell is kept
  // by reference and must outlive this component.
  SkillRewardView(Platform::SceneObject& object, Item::ItemView& itemView) : Component(object), _cell(itemView) {
    ForwardClicks();
  }

  Platform::SceneObject& SceneObject() const override { return Object(); }
  void SetupButtonInteractable(bool value) override { _cell.SetupButtonInteractable(value); }
  void SetupBackground(const Sprite& sprite) override { _cell.SetupBackground(sprite); }
  void SetupIcon(const Sprite& sprite) override { _cell.SetupIcon(sprite); }
  void SetupText(int count) override { _cell.SetupText(count); }
  void SetupText(const std::string& text) override { _cell.SetupText(text); }
  void AnimatePunch() override { _cell.AnimatePunch(); }
  void AnimateScale() override { _cell.AnimateScale(); }
  void AnimateUnScale(float duration, Vector3 scale) override { _cell.AnimateUnScale(duration, scale); }
  using IItemView::AnimateUnScale;
  void SetupBackgroundColor(Color color) override { _cell.SetupBackgroundColor(color); }
  void SetupIconColor(Color color) override { _cell.SetupIconColor(color); }
  void SetupIconSize(Vector2 min, Vector2 max) override { _cell.SetupIconSize(min, max); }
  ERewardType RewardType() const override { return _rewardType; }
  // Stays in the wrapper; the inner cell is not told its kind.
  void SetRewardType(ERewardType type) override { _rewardType = type; }
  Sprite IconSprite() const override { return _cell.IconSprite(); }
  Sprite BackgroundSprite() const override { return _cell.BackgroundSprite(); }

  void RemoveButtonListeners() override {
    OnButtonClick.Clear();
    _cell.RemoveButtonListeners();
    // The forwarding is itself a listener of the inner cell, so it has to be set up anew once that
    // cell's listeners are removed. Otherwise listeners added later could miss the clicks.
    ForwardClicks();
  }

 private:
  void ForwardClicks() {
    _forwarding = _cell.OnButtonClick.Subscribe([this] { OnButtonClick.Raise(); });
  }

  Item::ItemView& _cell;
  /// Nobody sets it, which sorts skill cards to the front, among the loot boxes.
  ERewardType _rewardType = ERewardType::LootBox;
  // Holds the current link to the inner cell's click event; every ForwardClicks call replaces it.
  Subscription _forwarding;
};

}
