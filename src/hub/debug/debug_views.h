#pragma once

#include <vector>

#include "frame/currency/currency_enums.h"
#include "hub/reward/test_reward_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "progression/item/item_enums.h"

namespace Meta::Debug::inline Views {

struct AddItemParts {
  Platform::Button& Button;
  Common::Item::EItemRarity ItemRarity;
};

/// The button that adds an item of one rarity.
class AddItemView final : public View<AddItemParts> {
 public:
  using View::View;
};

struct AddFragmentParts {
  Platform::Button& Button;
  Common::Currency::ECurrencyType FragmentType;
};

/// The button that adds a fragment of one kind.
class AddFragmentView final : public View<AddFragmentParts> {
 public:
  using View::View;
};

struct MetaDebugParts {
  /// Takes a chapter; its placeholder shows the current one.
  Platform::InputField& InputField;
  Text& Placeholder;
  Button& AddSoft;
  Button& AddHard;
  Button& AddTickets;
  std::vector<AddItemView*> AddItemViews;
  std::vector<AddFragmentView*> AddFragmentViews;
  Button& ClearInventoryButton;
  Button& ClearFragmentsButton;
  Button& LevelUpButton;
  Button& RewardButton;
  Reward::TestRewardView& RevardsData;
  Button& ChangeLanguage;
  Button& CloseButton;
};

/// The hub's developer panel.
class MetaDebugCanvasView final : public UI::MetaWindowView<MetaDebugParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
