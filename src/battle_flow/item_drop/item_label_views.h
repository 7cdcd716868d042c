#pragma once

#include <string>

#include "battle/ui/game_window_view.h"
#include "battle_flow/item_drop/item_label.h"
#include "platform/ui/text.h"

namespace Game::ItemDrop::inline Views {

/// The amount or the name that floats over a pick-up.
class ItemDropLabelView final : public Component, public IItemDropLabelView {
 public:
  ItemDropLabelView(SceneObject& object, Text& count) : Component(object), _count(count) {}

  void SetupLabel(const std::string& text) override { _count.SetText(text); }
  void SetupLocalPosition(Vector3 position) override { Object().SetLocalPosition(position); }
  void ShowLabel(bool value) override { Object().SetActive(value); }

 private:
  Text& _count;
};

struct ItemLabelParts {
  RectTransform& Labels;
};

/// The window that holds the labels of all pick-ups.
class ItemLabelCanvasView final : public UI::GameWindowView<ItemLabelParts>, public IItemLabelCanvas {
 public:
  using GameWindowView::GameWindowView;

  RectTransform& Parent() const override { return Labels; }
};

}
