/*
 * Ties each label to its pick-up: the pick-up's event shows or hides the label, and the system's
 * update keeps it in place while it is shown.
 */
#include "battle_flow/item_drop/item_label_controllers.h"

#include "battle/ui/world_to_layer.h"

namespace Game::ItemDrop::inline Controllers {
namespace {

/// In canvas units.
constexpr float LabelHeight = 150;

}

ItemDropLabelController::ItemDropLabelController(ILabelItem& labelItem, IItemDropLabelView& view, RectTransform& parent)
    : _labelItem(labelItem), _view(view), _parent(parent) {
  _itemEnabled = labelItem.OnItemEnable.Subscribe([this](bool isEnabled) {
    // Set first, or `Move` would return early; moving before showing keeps the label from
    // appearing at its old place.
    _canMove = isEnabled;
    Move();
    _view.ShowLabel(isEnabled);
  });
}

void ItemDropLabelController::Move() {
  if (!_canMove) return;
  const Vector2 local = UI::PointOver(_labelItem.Position(), _parent);
  // A pick-up at y = 40 in the parent puts its label at y = 190.
  _view.SetupLocalPosition({local.x, local.y + LabelHeight, 0});
}

void ItemDropLabelStorage::AddLabel(const IDropItemView& labelItem, IItemDropLabelController& labelController) {
  if (!_dropLabels.Contains(&labelItem)) _dropLabels[&labelItem] = &labelController;
}

void LabelSystem::Update(float) {
  for (const auto& label : _labels) label->Move();
}

IItemDropLabelView& ItemDropLabelFactory::CreateLabel(ItemDropView& itemView) {
  ItemDropLabelView& view = _canvas.Parent().Object().Instantiate(_label);
  auto controller = std::make_unique<ItemDropLabelController>(itemView, view, _canvas.Parent());
  // Stored before the move empties `controller`; the plain pointer stays valid, because only
  // ownership passes to the system.
  _storage.AddLabel(itemView, *controller);
  _system.AddLabel(std::move(controller));
  return view;
}

}
