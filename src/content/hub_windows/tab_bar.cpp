/*
 * Builds the bar of five tabs along the bottom of the hub. Each tab holds two looks, a raised
 * golden one for the chosen screen and a muted one called the mask, and its TransitionButton is
 * given the mask alone. The Alternative component on the mask keeps the other look in the opposite
 * state, so switching the mask is enough to change the whole tab.
 */
#include "content/hub_windows/tab_bar.h"

#include "content/hub_windows/hub_window.h"

namespace Content {

using Meta::Navigation::TransitionButton;
using Meta::UI::EUIMetaWindow;

namespace {

/// Far enough below the screen's edge, or the safe area's, that no lower edge ever shows.
constexpr float BarSkirt = 200;

/// Shows another object for exactly as long as its own is hidden.
class Alternative final : public Component {
 public:
  // Goes on the object that gets switched; the other one follows it.
  Alternative(SceneObject& object, SceneObject& other) : Component(object), _other(other) {}

 private:
  void OnEnable() override { ShowOther(); }
  void OnDisable() override { ShowOther(); }
  void ShowOther() {
    // ActiveSelf is the object's own switch, whatever its parents do. If the whole bar is hidden,
    // the mask is disabled but its switch stays on, so the chosen look is not turned on by
    // mistake. An empty handle is skipped.
    if (_other) _other->SetActive(!Object().ActiveSelf());
  }

  Handle<SceneObject> _other;
};

TransitionButton& AddTab(SceneObject& row, EUIMetaWindow screen, IconShape shape, const std::string& key) {
  const auto tab = Kit::TapArea(row, EnumName(screen));

  // The negative top inset lets this look stand TabRise higher than the tab itself.
  const auto chosen = Kit::Area(tab, "Chosen").Fill({0, -TabRise, 0, 0});
  // Reaches 200 units below the tab, as the bar's ground does, so the plate shows no lower edge.
  Kit::Picture(chosen, "Plate", Kit::PanelSprite(Kit::Slate)).Fill({0, 0, 0, -BarSkirt});
  Kit::PopIn(Kit::Picture(chosen, "Icon", Kit::Icon(shape, Kit::GoldIcon)).Size(124).Top(0, 18), 0.7f);
  Kit::Caption(chosen, "Label", key, 36).BottomStrip(16, 46, 14);

  const auto mask = Kit::Area(tab, "Mask");
  Kit::Picture(mask, "Icon", Kit::Icon(shape, Kit::MutedIcon)).Size(88).Top(0, 26);
  Kit::Caption(mask, "Label", key, 32).BottomStrip(16, 42, 10).Tint(Kit::TextMuted);
  // Switching the mask off brings up the chosen look, and switching it on hides that look again.
  mask.Object().Add<Alternative>(chosen.Object());

  return Kit::Attach<TransitionButton>(tab, Meta::Navigation::TransitionParts{screen, tab, mask});
}

// Starts hidden; the navigation view gets a reference to the badge through its parts.
SceneObject& AddBadge(TransitionButton& tab) { return Kit::Badge(tab.Object(), "Badge").Top(56, 12).Hidden(); }

}

Meta::Navigation::NavigationCanvasView& TabBar(SceneObject& root) {
  const auto placement = HubWindow(root, EUIMetaWindow::Navigation);
  const auto bar = Kit::Area(root, "Bar").BottomStrip(0, TabBarHeight);
  Kit::Surface(bar, "Ground", Kit::SolidSprite(Kit::WellColor)).Fill({0, 0, 0, -BarSkirt});
  Kit::Picture(bar, "Edge", Kit::SolidSprite(Kit::EdgeColor)).TopStrip(0, 6);

  // No spacing between the tabs, so no strip of the bar is left untappable between two neighbours.
  const auto row = Kit::Row(bar, "Tabs", 0).Sharing();
  TransitionButton& shop = AddTab(row, EUIMetaWindow::Shop, "shop"_shape, "UI/TAB_SHOP");
  TransitionButton& bag = AddTab(row, EUIMetaWindow::Inventory, "backpack"_shape, "UI/TAB_INVENTORY");
  TransitionButton& battle = AddTab(row, EUIMetaWindow::MainMenu, "crossed-swords"_shape, "UI/TAB_BATTLE");
  TransitionButton& heroes = AddTab(row, EUIMetaWindow::Characters, "visored-helm"_shape, "UI/TAB_HEROES");
  TransitionButton& craft = AddTab(row, EUIMetaWindow::Craft, "anvil-impact"_shape, "UI/TAB_CRAFT");
  // The tabs are listed in the same order as they stand in the row. Only the inventory and heroes
  // tabs carry a badge.
  return root.Add<Meta::Navigation::NavigationCanvasView>(
      placement,
      Meta::Navigation::NavigationParts{{&shop, &bag, &battle, &heroes, &craft}, AddBadge(bag), AddBadge(heroes)});
}

}
