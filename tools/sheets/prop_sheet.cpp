/*
 * Photographs the drop items, a closed and an opened chest, the stage rewards and the blue portal
 * on one GroundGrid. Drop items take cells from 0 on, and the larger props stand in fixed places
 * further down.
 */
#include "content/props/props.h"
#include "sheets/sheets.h"
#include "sheets/staging.h"

namespace Sheets {

void DrawProps(Studio& studio) {
  Scene& scene = studio.Scene();
  const GroundGrid grid(studio, 4, {1.9f, 1.9f});
  int cell = 0;
  for (const auto& [kind, recipe] : Content::DropItemTable().Views) {
    const Vector3 place = grid.PlaceOf(cell++);
    scene.Instantiate(recipe).DropItem(place, place);
  }
  // Centres a wide prop over two cells. With four columns, 16 is the left half of the fifth row
  // and 18 its right half. `left` must not be the last cell of a row, or the midpoint would fall
  // between two rows.
  const auto between = [&grid](int left) { return (grid.PlaceOf(left) + grid.PlaceOf(left + 1)) / 2.0f; };
  scene.Instantiate(Content::Chest).Object().SetPosition(between(16));
  Game::ResultChest::ChestView& opened = scene.Instantiate(Content::Chest);
  opened.Object().SetPosition(between(18));
  opened.OpenChest();
  for (const auto& [type, recipe] : Content::StageRewardTable().RewardDictionary) {
    scene.Instantiate(recipe).Object().SetPosition(between(24));
  }
  scene.Instantiate(Content::PortalTable().GetPortalView(Game::Portal::EPortalType::Blue))
      .Object()
      .SetPosition(between(26));
  studio.Run(1.3f);
  studio.Shoot("props");
}

}
