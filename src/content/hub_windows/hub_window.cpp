#include "content/hub_windows/hub_window.h"

#include "frame/screen/safe_area_view.h"
#include "platform/core/lists.h"

namespace Content {

using Meta::UI::EUIMetaWindow;
using Meta::UI::EWindowParent;

namespace {

/// From the camera; the hero stands between the two.
constexpr float BackCanvasDistance = 100;
constexpr float FrontCanvasDistance = 10;

/// Every panel lies over the tab bar and blocks it, so that no change of screen can hide a queued pop-up.
std::vector<EUIMetaWindow> HubWindowsBackToFront() {
  using enum EUIMetaWindow;
  return {// The screens and their tab bar.
          MainMenu, Inventory, Characters, Craft, Shop, Navigation,
          // The panels that the player opens, and over them the refills.
          StartGame, Task, LevelReward, Settings, ShopLootBoxInfo, Debug, EnergyRecovery, TicketRecovery,
          // The queued pop-ups.
          OfferNotify, LevelNotify, Reward,
          // The cards that tell of a tapped cell.
          ItemInfo, SkillInfo, LootBoxInfo};
}

EWindowParent CanvasOf(EUIMetaWindow window) {
  using enum EUIMetaWindow;
  const bool showsHero = window == MainMenu || window == Inventory || window == Characters;
  return showsHero ? EWindowParent::Back : EWindowParent::Front;
}

Meta::UI::UIMetaCanvasParts HubCanvas(SceneObject& root, std::string name, float distance) {
  Canvas& canvas = Kit::WindowRoot(root, std::move(name));
  canvas.SetPlaneDistance(distance);
  return {canvas, Kit::Attach<Common::SafeArea::SafeAreaView>(Kit::Area(root, "SafeArea"))};
}

}

Meta::UI::WindowPlacement HubWindow(SceneObject& root, EUIMetaWindow window) {
  const int order = IndexOf(HubWindowsBackToFront(), window) + 1;
  return {.Window = window,
          .Parent = CanvasOf(window),
          .Canvas = &*Kit::WindowRoot(root, EnumName(window), order),
          .IsOverrideSorting = true,
          .LayerOrder = order};
}

Meta::UI::UIMetaBackCanvasView& HubBackCanvas(SceneObject& root) {
  return root.Add<Meta::UI::UIMetaBackCanvasView>(HubCanvas(root, "BackCanvas", BackCanvasDistance));
}

Meta::UI::UIMetaFrontCanvasView& HubFrontCanvas(SceneObject& root) {
  return root.Add<Meta::UI::UIMetaFrontCanvasView>(HubCanvas(root, "FrontCanvas", FrontCanvasDistance));
}

Meta::UI::BaseMetaWindowsSettings BaseHubWindows() { return {{EUIMetaWindow::Navigation, EUIMetaWindow::MainMenu}}; }

}
