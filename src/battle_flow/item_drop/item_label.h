/*
 * Declares the parts that keep a text over each pick-up: the factory makes a view and its
 * controller, the storage finds the controller by pick-up, and the system owns and moves it.
 */
#pragma once

#include <memory>
#include <string>

#include "battle_flow/item_drop/item_drop_view.h"
#include "platform/core/interface.h"
#include "platform/ui/rect_transform.h"

namespace Game::ItemDrop::inline Interfaces {

struct IItemDropLabelView : Interface {
  virtual void SetupLabel(const std::string& text) = 0;
  // The position is relative to the canvas's `Parent`, under which the labels are created.
  virtual void SetupLocalPosition(Vector3 position) = 0;
  virtual void ShowLabel(bool value) = 0;
};

/// Keeps one label over its pick-up.
struct IItemDropLabelController : Interface {
  virtual void SetupLabel(const std::string& text) = 0;
  virtual void Move() = 0;
};

struct IItemDropLabelStorage : Interface {
  /// A pick-up that has a label keeps it.
  virtual void AddLabel(const IDropItemView& labelItem, IItemDropLabelController& labelController) = 0;
  // The result can be null, so it is checked before use.
  virtual IItemDropLabelController* GetLabelByItem(const IDropItemView& labelItem) const = 0;
};

struct IItemDropLabelFactory : Interface {
  // Returns the view only; the controller that moves it passes to the label system.
  virtual IItemDropLabelView& CreateLabel(ItemDropView& itemView) = 0;
};

/// Owns the labels and moves them every frame.
struct ILabelSystem : Interface {
  virtual void AddLabel(std::unique_ptr<IItemDropLabelController> label) = 0;
};

struct IItemLabelCanvas : Interface {
  virtual RectTransform& Parent() const = 0;
};

}
