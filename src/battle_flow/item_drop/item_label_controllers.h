#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_flow/item_drop/item_label_views.h"
#include "frame/mediators/mediators.h"
#include "platform/scene/component.h"

namespace Game::ItemDrop::inline Controllers {

/// Shows a label for as long as its pick-up is out, and keeps it above that.
class ItemDropLabelController final : public IItemDropLabelController {
 public:
  ItemDropLabelController(ILabelItem& labelItem, IItemDropLabelView& view, RectTransform& parent);

  void SetupLabel(const std::string& text) override { _view.SetupLabel(text); }
  void Move() override;

 private:
  const ILabelItem& _labelItem;
  IItemDropLabelView& _view;
  RectTransform& _parent;
  bool _canMove = false;
  Subscription _itemEnabled;
};

/// Knows which label belongs to which pick-up.
class ItemDropLabelStorage final : public IItemDropLabelStorage {
 public:
  void AddLabel(const IDropItemView& labelItem, IItemDropLabelController& labelController) override;
  IItemDropLabelController* GetLabelByItem(const IDropItemView& labelItem) const override {
    return _dropLabels.ValueOr(&labelItem);
  }

 private:
  OrderedMap<const IDropItemView*, IItemDropLabelController*> _dropLabels;
};

/// Lets every label follow its pick-up, also while the battle is paused.
class LabelSystem final : public ILabelSystem, public Common::Mediators::IUpdatable {
 public:
  void AddLabel(std::unique_ptr<IItemDropLabelController> label) override { _labels.push_back(std::move(label)); }
  void Update(float deltaTime) override;

 private:
  std::vector<std::unique_ptr<IItemDropLabelController>> _labels;
};

/// Gives a new pick-up its label.
class ItemDropLabelFactory final : public IItemDropLabelFactory {
 public:
  ItemDropLabelFactory(Template<ItemDropLabelView> label, ILabelSystem& system, const IItemLabelCanvas& canvas,
                       IItemDropLabelStorage& storage)
      : _label(std::move(label)), _system(system), _canvas(canvas), _storage(storage) {}

  IItemDropLabelView& CreateLabel(ItemDropView& itemView) override;

 private:
  Template<ItemDropLabelView> _label;
  ILabelSystem& _system;
  const IItemLabelCanvas& _canvas;
  IItemDropLabelStorage& _storage;
};

}
