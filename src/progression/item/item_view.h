#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "progression/item/item_model.h"
#include "progression/reward/reward_enums.h"

inline namespace Platform {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Common::Motion::inline Views {
class MotionPunchView;
class MotionScaleView;
}

namespace Common::Item {

inline namespace Interfaces {

/// A cell of a reward grid, of the inventory or of the equipment.
struct IItemView : Interface {
  Event<> OnButtonClick;

  virtual Platform::SceneObject& SceneObject() const = 0;
  virtual void SetupButtonInteractable(bool value) = 0;
  virtual void SetupBackground(const Sprite& sprite) = 0;
  virtual void SetupIcon(const Sprite& sprite) = 0;
  /// Shows the count, or nothing for 0.
  virtual void SetupText(int count) = 0;
  virtual void SetupText(const std::string& text) = 0;
  virtual void AnimatePunch() = 0;
  /// Shrinks the cell to nothing.
  virtual void AnimateScale() = 0;
  /// Grows the cell from nothing.
  virtual void AnimateUnScale(float duration, Vector3 scale) = 0;
  void AnimateUnScale(float duration) { AnimateUnScale(duration, Vector3(1)); }
  virtual void SetupBackgroundColor(Color color) = 0;
  virtual void SetupIconColor(Color color) = 0;
  /// The offsets of the icon's lower-left and upper-right corners from its anchors.
  virtual void SetupIconSize(Vector2 min, Vector2 max) = 0;
  virtual void RemoveButtonListeners() = 0;
  /// Reward grids sort their cells by it.
  virtual Reward::ERewardType RewardType() const = 0;
  virtual void SetRewardType(Reward::ERewardType type) = 0;
  virtual Sprite IconSprite() const = 0;
  virtual Sprite BackgroundSprite() const = 0;
};

}

inline namespace Views {

/// How far an item's icon stays from the edges of its rectangle.
inline constexpr float ItemIconInset = 15;
/// The same for the picture in an empty equipment slot.
inline constexpr float PlaceholderIconInset = 25;
inline constexpr Color PlaceholderIconColor{0.52f, 0.52f, 0.52f, 1};

struct ItemCellParts {
  Image& Background;
  Image& Icon;
  Text& Count;
  Platform::Button& Button;
  RectTransform& IconRect;
  Motion::MotionScaleView& ScaleView;
  Motion::MotionPunchView& PunchView;
};

/// The ordinary cell: a background, an icon and a short text on a button.
class ItemView final : public Component, public IItemView {
 public:
  ItemView(Platform::SceneObject& object, ItemCellParts parts);

  /// The item shown, if any. Whoever fills the cell sets it.
  ItemPtr ItemModel;

  Platform::SceneObject& SceneObject() const override { return Object(); }
  void SetupButtonInteractable(bool value) override;
  void SetupBackground(const Sprite& sprite) override;
  void SetupIcon(const Sprite& sprite) override;
  void SetupText(int count) override;
  void SetupText(const std::string& text) override;
  void AnimatePunch() override;
  void AnimateScale() override;
  void AnimateUnScale(float duration, Vector3 scale) override;
  using IItemView::AnimateUnScale;
  void SetupBackgroundColor(Color color) override;
  void SetupIconColor(Color color) override;
  void SetupIconSize(Vector2 min, Vector2 max) override;
  void RemoveButtonListeners() override { OnButtonClick.Clear(); }
  Reward::ERewardType RewardType() const override { return _rewardType; }
  void SetRewardType(Reward::ERewardType type) override { _rewardType = type; }
  Sprite IconSprite() const override;
  Sprite BackgroundSprite() const override;

  const ItemCellParts& Parts() const { return _parts; }

 private:
  ItemCellParts _parts;
  Reward::ERewardType _rewardType = Reward::ERewardType::LootBox;
  Subscriptions _subscriptions;
};

}

}
