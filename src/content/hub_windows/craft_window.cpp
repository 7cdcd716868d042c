/*
 * Builds the craft screen on one root object: a ring of fragment slots around a result cell, the
 * stocks of fragments at its sides, and a drawer with the inventory grid below. Each helper makes
 * one group, and those whose parts the canvas view needs return them, so that CraftWindow can
 * gather them into CraftParts for the view that it adds last. Two small callbacks watch which
 * objects are active, and so show the hollow of an empty slot and the hint to collect without a
 * call from that view.
 */
#include "content/hub_windows/craft_window.h"

#include "content/cells/item_cell.h"
#include "content/hub_windows/currency_bar.h"
#include "content/hub_windows/drawer.h"
#include "content/hub_windows/hub_window.h"
#include "content/icons/item_icons.h"
#include "content/icons/reward_icons.h"
#include "hub/equipment/craft/craft.h"
#include "hub/equipment/craft/fragment_kinds.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Meta::Craft::BuildFragmentView;
using Meta::Craft::CraftFragmentView;

namespace {

// The forge is laid out around the middle of its result cell.
constexpr float ForgeRingRadius = 236;
constexpr float ForgeResultSide = 208;
constexpr float ForgeHollowRim = 12, ForgeHollowRadius = 18;
// Measured from the middle of the forge, with y upwards. The description, the price and the
// collect hint all use it, so that they take turns in one place.
constexpr float ForgeCaptionY = -356;
constexpr Color ForgeFire = Rgb(0xff8a2b);

// Returns the slots in the order of their angle. The pointers lead to views that sit on the slots'
// own buttons, so the list must not outlive the scene objects.
std::vector<BuildFragmentView*> ForgeSlots(SceneObject& forge) {
  // The ground that an emptied slot gets back, so that a slot looks the same before and after.
  const Sprite ground = RewardIcons().ResourceData(Common::Reward::ERewardType::FragmentCommon)->Bg;
  std::vector<BuildFragmentView*> slots;
  for (int i = 0; i < Meta::Craft::FragmentsPerItem; ++i) {
    // Slot 0 stands straight above the middle at (0, 236), and each next one is turned by a
    // further 360 / FragmentsPerItem degrees, so the ring stays even if that count changes. The
    // float literal keeps the division from dropping a remainder.
    const Vector3 place = Euler({0, 0, -360.f * i / Meta::Craft::FragmentsPerItem}) * Vector3(0, ForgeRingRadius, 0);
    const auto button = Kit::Area(forge, std::to_string(i)).Size(140).Center(place.x, place.y).Tappable();
    const auto tile = Kit::Picture(button, "Background", ground);
    // An empty slot is a hollow in that ground, with the shape of what belongs in it.
    const auto hollow = Kit::Picture(tile, "Hollow", Kit::WellSprite(ForgeHollowRadius)).Fill(ForgeHollowRim);
    // The hollow already lies 12 inside the tile, so 18 - 12 = 6 more puts the outline exactly
    // where the fragment's icon goes, which is 18 inside the tile.
    Kit::Picture(hollow, "Outline", Kit::Icon("crystal-growth"_shape, Kit::DarkIcon)).Fill(18 - ForgeHollowRim);
    Image& icon = Kit::Picture(tile, "FragmentIcon").Fill(18);
    // Hollow and icon are opposites: whoever switches the icon's object on or off needs to do
    // nothing for the hollow. The callback hangs on the tile, which it leaves active, and not on
    // the hollow that it switches.
    Kit::Animate(tile, [&hollow = hollow.Object(), &icon](float) { hollow.SetActive(!icon.Object().ActiveSelf()); });
    slots.push_back(&*Kit::Attach<BuildFragmentView>(
        button, Meta::Craft::BuildFragmentParts{button, tile, icon, Kit::Punchable(tile, 0.2f)}));
  }
  return slots;
}

// One currency's card, dressed with the icon and ground of the reward that matches the currency.
// The count starts empty and is left to the view. Of the 248 in height the frame takes 16 to 152
// and the plate 164 to 232, which leaves 12 between them.
CraftFragmentView* FragmentStock(SceneObject& stock, ECurrencyType fragment, Vector2 place) {
  const Common::Item::ResourceData look = *RewardIcons().ResourceData(Meta::Craft::GetRewardByCurrency(fragment));
  const auto button = Kit::Area(stock, EnumName(fragment)).Size(168, 248).Center(place.x, place.y).Tappable();
  const auto card = Kit::Picture(button, "Card", Kit::PanelSprite());
  Kit::Picture(Kit::Picture(card, "Frame", look.Bg).Size(136).Top(0, 16), "Icon", look.Icon).Fill(16);
  Text& count =
      Kit::Label(Kit::Picture(card, "Plate", Kit::WellSprite(20)).BottomStrip(16, 68, 16), "FragmentCount", "", 44)
          .Fill({8, 0});
  return &*Kit::Attach<CraftFragmentView>(
      button, Meta::Craft::CraftFragmentParts{fragment, button, count, Kit::Punchable(card, 0.1f)});
}

std::vector<CraftFragmentView*> FragmentStocks(SceneObject& forge) {
  using enum ECurrencyType;
  // A card is 168 wide, so at 424 its inner edge is at 340, clear of the slots, which reach 236 +
  // 70 = 306. Upper and lower cards are 272 apart and 248 high, which leaves a gap of 24.
  constexpr float X = 424, Upper = 154, Lower = -118;
  const auto stock = Kit::Area(forge, "Stock");
  return {FragmentStock(stock, CommonFragment, {-X, Upper}), FragmentStock(stock, RareFragment, {-X, Lower}),
          FragmentStock(stock, EpicFragment, {X, Upper}), FragmentStock(stock, LegendaryFragment, {X, Lower})};
}

// Before anything is crafted the cell shows an anvil on the common ground, so it is never blank
// when the window is built.
Common::Item::ItemView& ForgeResult(SceneObject& forge) {
  Common::Item::ItemView& cell = forge.Instantiate(ItemCell);
  Kit::Root(cell.Object(), "ItemView").Size(ForgeResultSide).Center();
  cell.SetupBackground(RarityCells().RarityCell(Common::Item::EItemRarity::Common));
  cell.SetupIcon(Kit::Icon("anvil-impact"_shape, Kit::GoldIcon));
  return cell;
}

/// Stands in for the description and the price while both are hidden, which is while a crafted item waits.
void CollectHint(SceneObject& forge, const SceneObject& description, const SceneObject& price) {
  const auto place = Kit::Area(forge, "CollectHint").Size(960, 110).Center(0, ForgeCaptionY);
  SceneObject& hint = Kit::Caption(place, "Label", "UI/CRAFT_COLLECT_HINT", 44).Tint(Kit::TextGold);
  // The callback outlives this call. What it captures are references, so it reaches the scene
  // objects themselves, and those must live as long as it runs. It hangs on the parent, because
  // the label is what it switches off.
  Kit::Animate(place, [&](float) { hint.SetActive(!description.ActiveSelf() && !price.ActiveSelf()); });
}

// The icon starts hidden, with the size and place of the result cell, so that it covers the result
// when it is shown. Its way points rise a little to the left and then drop to the lower left,
// towards the drawer.
Meta::Craft::CraftItemPathView& FlyingItem(SceneObject& forge) {
  const auto icon = Kit::Picture(forge, "FlyingItem").Size(ForgeResultSide).Center().Hidden();
  auto& path = icon.Object().Add<Common::Motion::MotionPathView>(
      Common::Motion::PathSettings{.WayPoints = {{-110, 80, 0}, {-300, -160, 0}, {-380, -680, 0}},
                                   .Duration = 0.7f,
                                   .SpeedCurve = {{0, 0}, {0.5f, 0.3f}, {1, 1}},
                                   .ScaleCurve = {{0, 0}, {0.75f, 0.25f}, {1, 1}}});
  return Kit::Attach<Meta::Craft::CraftItemPathView>(icon, Meta::Craft::CraftItemPathParts{icon, path});
}

}

Meta::Craft::CraftCanvasView& CraftWindow(SceneObject& root) {
  // The forge's middle is 144 + 324 = 468 from the top and the drawer starts at 908. The ring's
  // upper edge is then at 468 - 306 = 162, just under the currency bar, and the price ends at 468
  // + 356 + 62 = 886, just above the drawer. A change to the ring or the caption has to keep both
  // gaps.
  constexpr float ForgeTop = CurrencyBarHeight + 324, DrawerTop = ForgeTop + 440;
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Craft);
  Kit::Backdrop(root);

  const auto body = Drawer(Kit::Area(root, "Drawer").Fill({0, DrawerTop, 0, 0}));
  Kit::Caption(body, "Heading", "UI/CRAFT_WRECK_HINT").TopStrip(-6, 64);
  const ItemWellParts items = ItemWell(Kit::Area(body, "InventoryPanel").Fill({0, 72, 0, 0}));

  // Twice ForgeTop in height puts the strip's middle at ForgeTop, and everything centred in the
  // forge is placed from there.
  const auto forge = Kit::Area(root, "Forge").TopStrip(0, 2 * ForgeTop);
  // The disc is 516 wide and the pit inside it 428, so the band between them runs from radius 214
  // to 258, and its middle is the circle of 236 on which the slots stand.
  const auto hearth = Kit::Picture(forge, "Hearth", Kit::DiscSprite(Kit::Navy)).Size(2 * ForgeRingRadius + 44);
  Kit::Picture(hearth, "Pit", Kit::DiscSprite({Kit::WellColor, Kit::Night})).Fill(44);
  Kit::Picture(hearth, "Embers", Kit::GlowSprite(ForgeFire.WithAlpha(0.7f))).Fill(20);
  Kit::Rays(hearth, "Rays", ForgeFire.WithAlpha(0.5f), 2 * ForgeRingRadius - 20);
  auto slots = ForgeSlots(Kit::Area(forge, "Slots"));
  auto stocks = FragmentStocks(forge);
  const auto description =
      Kit::Caption(forge, "Description", "UI/CRAFT_DESCRIPTION", 36).Size(960, 110).Center(0, ForgeCaptionY).Wrapped();

  // The price hangs on the result cell, so that a tap on either crafts.
  Common::Item::ItemView& result = ForgeResult(forge);
  const auto price = Kit::Surface(result.Object(), "PriceObject", Kit::ButtonSprite(Kit::Green))
                         .Size(520, 124)
                         .Center(0, ForgeCaptionY);
  const auto face = Kit::ButtonFace(price);
  Kit::Caption(face, "Caption", "UI/CRAFT_ACTION", Kit::ButtonSize).Between({0, 0}, {0.56f, 1});
  Text& priceText = Kit::IconLabel(face, "Price", CurrencyIcon(ECurrencyType::Soft), "", Kit::ButtonSize)
                        .Between({0.56f, 0}, {1, 1})
                        ->Label;
  Kit::DarkenWhileTooDear(price, priceText);
  Kit::PopIn(price);
  CollectHint(forge, description, price);
  AddCurrencyBar(root);

  // Braced initialisers run in order, so the flying icon is made after everything else in the
  // forge. The two lists are moved from and must not be used after this.
  return root.Add<Meta::Craft::CraftCanvasView>(placement,
                                                Meta::Craft::CraftParts{.FragmentViews = std::move(stocks),
                                                                        .BuildFragments = std::move(slots),
                                                                        .ItemView = result,
                                                                        .PathView = FlyingItem(forge),
                                                                        .DescObject = description,
                                                                        .PriceObject = price,
                                                                        .PriseText = priceText,
                                                                        .InventoryRect = items.Grid,
                                                                        .EmptyText = items.EmptyText,
                                                                        .PunchView = Kit::Punchable(forge, 0.03f)});
}

}
