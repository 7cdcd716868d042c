/*
 * Orders and destroys the cells registered for a container; a container without a list is left
 * alone.
 */
#include "progression/reward/reward_view_storage.h"

#include <algorithm>

#include "platform/core/lists.h"

namespace Common::Reward::inline Controllers {

void RewardViewStorage::SortViews(SceneObject& container) {
  const auto* cells = _cells.Find(container);
  if (!cells) return;

  // Sorts a copy, so the stored list keeps the order in which the cells were added.
  std::vector<Item::IItemView*> sorted = *cells;
  // Stable, so cells of one kind keep that order on screen too.
  std::ranges::stable_sort(sorted, {}, &Item::IItemView::RewardType);
  for (int i = 0; i < CountOf(sorted); ++i) sorted[i]->SceneObject().SetSiblingIndex(i);
}

void RewardViewStorage::RemoveView(Item::IItemView& cell, SceneObject& container) {
  auto* cells = _cells.Find(container);
  // A cell that is not registered for this container is not destroyed.
  if (cells && RemoveFirst(*cells, &cell)) cell.SceneObject().Destroy();
}

void RewardViewStorage::ClearViews(SceneObject& container) {
  auto* cells = _cells.Find(container);
  if (!cells) return;

  for (Item::IItemView* cell : *cells) cell->SceneObject().Destroy();
  cells->clear();
}

}
