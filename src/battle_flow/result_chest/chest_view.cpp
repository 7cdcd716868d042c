/*
 * Moves the chest forward frame by frame once it has a target, then reports its arrival, snaps it
 * into place and starts the opening. The end of that animation is passed on as OnChestOpened.
 */
#include "battle_flow/result_chest/chest_view.h"

#include "battle/characters/road.h"
#include "platform/scene/scene.h"

namespace Game::ResultChest::inline Views {
namespace {

constexpr float ArrivalDistance = 0.1f;

}

ChestView::ChestView(SceneObject& object, ChestParts parts)
    : Component(object),
      _parts(parts),
      _opened(parts.AnimationHandler.OnChestOpened.Subscribe([this] { OnChestOpened.Raise(); })) {
  UpdateEveryFrame();
}

void ChestView::OpenChest() { _parts.Animator.SetEnabled(true); }

void ChestView::Update() {
  if (!_targetPosition) return;
  Object().SetPosition(Position() +
                       Object().Forward() * (Characters::FloorSpeed * Object().Scene().Time().DeltaTime()));
  // The difference is signed, so overshooting counts as arrival: for a target at z 0, the chest
  // goes on at 0.2 but stops at 0.05 or -0.3.
  if (Position().z - _targetPosition->z > ArrivalDistance) return;
  OnChestOnPosition.Raise();
  Object().SetPosition(*_targetPosition);
  // Without a target the next Update returns early, so arrival is reported once per move.
  _targetPosition.reset();
  OpenChest();
}

}
