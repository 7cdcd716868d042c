/*
 * Builds the layer that holds loot labels and the single label itself. The label's root stays
 * where it has been put; an animation callback shifts only the text inside it, so that the text
 * keeps within the width of the parent.
 */
#include "content/battle_windows/loot_labels.h"

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"

namespace Content {

using Game::UI::EUIGameWindow;

Game::ItemDrop::ItemLabelCanvasView& LootLabelLayer(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::ItemLabel);
  return root.Add<Game::ItemDrop::ItemLabelCanvasView>(placement,
                                                       Game::ItemDrop::ItemLabelParts{Kit::Area(root, "Labels")});
}

Game::ItemDrop::ItemDropLabelView& LootLabel(SceneObject& root) {
  static constexpr float PickUpWidth = 110;
  RectTransform& label = Kit::Root(root, "Label").Size(340, 48);
  Text& count = Kit::Label(root, "Count", "", 34).Fill({0, 20, 0, -20}).Tint(Kit::TextGold);
  // Like the pick-up under it, the text stops at the side of the screen.
  Kit::Animate(root, [&label, &count](float) {
    const float length = std::max(count.Lines().Extent.x, PickUpWidth);
    // How far the text's centre may stray from the middle. In a parent 1000 wide, a text of 60
    // counts as 110, which gives 445 less the gap.
    const float reach = (label.Parent()->Width() - length) / 2 - Kit::Gap;
    const float x = label.AnchoredPosition().x;
    // Only the overshoot is applied: with a reach of 380 and a label at 420 the text moves by -40,
    // and within the reach it moves by 0.
    count.Transform().SetAnchoredPosition({std::clamp(x, -reach, reach) - x, count.Transform().AnchoredPosition().y});
  });
  return root.Add<Game::ItemDrop::ItemDropLabelView>(count);
}

}
