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
  Kit::Root(root, "Label").Size(340, 48);
  Text& count = Kit::Label(root, "Count", "", 34).Fill({0, 20, 0, -20}).Tint(Kit::TextGold);
  return root.Add<Game::ItemDrop::ItemDropLabelView>(count);
}

}
