/*
 * Builds the developer's pop-up: a field for a chapter, and rows of buttons that add currencies,
 * items and fragments, clear them, raise the level, show rewards and change the language. Small
 * helpers make a row, a heading or a button with a picture, and the item and fragment buttons also
 * get a view that knows what they add. DeveloperWindow makes the rows from top to bottom and then
 * fills them while it lists the parts of the canvas view.
 */
#include "content/hub_windows/developer_window.h"

#include "content/hub_windows/hub_window.h"
#include "content/icons/item_icons.h"
#include "content/icons/reward_icons.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Common::Item::EItemRarity;
using Meta::Debug::AddFragmentView;
using Meta::Debug::AddItemView;

namespace {

constexpr float CheatRowHeight = 124;

// The width of 0 is left to the column, which stretches its children, and the row shares its own
// width among the buttons in it.
Kit::Widget<ListLayout> CheatRow(SceneObject& column, std::string name) {
  return Kit::Row(column, std::move(name)).Size(0, CheatRowHeight).Sharing();
}

void CheatHeading(SceneObject& column, std::string key) {
  Kit::Caption(column, "Heading", std::move(key)).Size(0, 48).Tint(Kit::TextMuted);
}

// The price button serves for its icon and label alone: a plus stands where the price would.
Button& AddCurrencyButton(SceneObject& row, std::string name, ECurrencyType currency) {
  const auto button = Kit::PriceButton(row, std::move(name), CurrencyIcon(currency), Kit::Blue);
  button->Price.SetText("+");
  return button->Button;
}

Button& PictureButton(SceneObject& row, std::string name, ECurrencyType picture, Gradient fill) {
  const auto button = Kit::BlankButton(row, std::move(name), fill);
  Kit::Picture(Kit::ButtonFace(button), "Icon", CurrencyIcon(picture)).Size(84);
  return button;
}

std::vector<AddItemView*> AddItemButtons(SceneObject& row) {
  std::vector<AddItemView*> views;
  // Goes through the whole enum, so a new rarity gets its button here without a change, though the
  // row then has one more to share its width with.
  for (const EItemRarity rarity : EnumValues<EItemRarity>()) {
    Button& button = PictureButton(row, EnumName(rarity), ECurrencyType::Item, RarityGradient(rarity));
    views.push_back(&button.Object().Add<AddItemView>(Meta::Debug::AddItemParts{button, rarity}));
  }
  return views;
}

std::vector<AddFragmentView*> AddFragmentButtons(SceneObject& row) {
  using enum ECurrencyType;
  std::vector<AddFragmentView*> views;
  // Listed by hand, since the enum also holds currencies that are not fragments. The order is that
  // of the buttons from left to right.
  for (const ECurrencyType kind : {CommonFragment, RareFragment, EpicFragment, LegendaryFragment}) {
    Button& button = PictureButton(row, EnumName(kind), kind, Kit::Slate);
    views.push_back(&button.Object().Add<AddFragmentView>(Meta::Debug::AddFragmentParts{button, kind}));
  }
  return views;
}

/// Something of every sort, and two loot boxes to try the queue with.
Meta::Reward::TestRewardParts SampleRewards() {
  using enum Common::Reward::ERewardType;
  return {{{Soft, 500}, {Hard, 50}, {Energy, 5}, {Item, 2}, {Fragment, 3}, {Skill, 2}, {LootBox, 1}, {LootBox, 4}}};
}

}

Meta::Debug::MetaDebugCanvasView& DeveloperWindow(SceneObject& root) {
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Debug);
  const auto popup = Kit::Popup(root, {960, 1012}, "UI/DEVELOPER");
  // The chapter card of 132, four rows of 124 and two headings of 48 take 724 of the pop-up's
  // 1012. The gaps and the pop-up's own frame have to fit in the rest, so another row needs a
  // taller pop-up.
  const auto column = Kit::Column(popup.Body, "Cheats").Stretching();

  const auto chapter = Kit::Card(column, "Chapter").Size(0, 132);
  // The field takes 260 + 20 = 280 on the right, so an inset of 320 keeps the text 40 away from
  // it.
  Kit::Caption(chapter, "Label", "UI/PLAY_MODE_DEFAULT", 44).Fill({32, 0, 320, 0}).AlignLeft();
  const auto field = Kit::Surface(chapter, "InputField", Kit::TrackSprite()).Size(260, Kit::TapSize).Right(20);
  const auto placeholder = Kit::Label(field, "Placeholder").Tint(Kit::TextMuted);
  // The input field gets the placeholder as an object, while the canvas view below gets the same
  // one as a text.
  InputField& input = field.Object().Add<InputField>(*Kit::Label(field, "Label"), &placeholder.Object());

  const auto currencies = CheatRow(column, "Currencies");
  CheatHeading(column, "UI/DEVELOPER_ITEMS");
  const auto items = CheatRow(column, "Items");
  CheatHeading(column, "UI/DEVELOPER_FRAGMENTS");
  const auto fragments = CheatRow(column, "Fragments");
  const auto others = CheatRow(column, "Others");
  // The initialisers run in the order written and most of them add a button to a row, so this
  // order is also the layout: the clear buttons come after the items and fragments that they
  // clear. Moving a member moves its button.
  return root.Add<Meta::Debug::MetaDebugCanvasView>(
      placement,
      Meta::Debug::MetaDebugParts{
          .InputField = input,
          .Placeholder = placeholder,
          .AddSoft = AddCurrencyButton(currencies, "AddSoft", ECurrencyType::Soft),
          .AddHard = AddCurrencyButton(currencies, "AddHard", ECurrencyType::Hard),
          .AddTickets = AddCurrencyButton(currencies, "AddTickets", ECurrencyType::Ticket),
          .AddItemViews = AddItemButtons(items),
          .AddFragmentViews = AddFragmentButtons(fragments),
          .ClearInventoryButton = Kit::TextButton(items, "ClearInventoryButton", Kit::Red, "UI/DEVELOPER_CLEAR", 32),
          .ClearFragmentsButton =
              Kit::TextButton(fragments, "ClearFragmentsButton", Kit::Red, "UI/DEVELOPER_CLEAR", 32),
          .LevelUpButton = Kit::TextButton(others, "LevelUpButton", Kit::Green, "UI/DEVELOPER_LEVEL", Kit::BodySize),
          .RewardButton = Kit::TextButton(others, "RewardButton", Kit::Green, "UI/REWARD", Kit::BodySize),
          .RevardsData = root.Add<Meta::Reward::TestRewardView>(SampleRewards()),
          .ChangeLanguage = Kit::TextButton(others, "ChangeLanguage", Kit::Blue, "UI/CONSOLE_LANGUAGE", Kit::BodySize),
          .CloseButton = popup.AddCloseButton()});
}

}
