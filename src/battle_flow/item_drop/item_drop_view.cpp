/*
 * Moves a pick-up through its life frame by frame: `DropItem` starts a flight, `MoveTo` sets a
 * hero to approach, and `Update` advances whichever is set. Arrival switches the object off, which
 * frees it for another throw.
 */
#include "battle_flow/item_drop/item_drop_view.h"

#include <utility>

#include "platform/core/numbers.h"
#include "platform/scene/scene.h"

namespace Game::ItemDrop::inline Views {
namespace {

constexpr float CollectSpeed = 15;
constexpr float CollectDistance = 1;

}

ItemDropView::ItemDropView(SceneObject& object, ItemDropParts parts) : Component(object), _parts(std::move(parts)) {
  UpdateEveryFrame();
}

void ItemDropView::DropItem(Vector3 startPoint, Vector3 endPoint) {
  Object().SetPosition(startPoint);
  _startPoint = startPoint;
  _targetPoint = endPoint;
  _startTime = Object().Scene().Time().Now();
  _parts.Collider.IsEnabled = false;
  ShowLight(true);
  Object().SetActive(true);
  OnItemEnable.Raise(true);
}

void ItemDropView::MoveTo(SceneObject& character) {
  ShowLight(false);
  _character = character;
}

void ItemDropView::Update() {
  if (_targetPoint) Fly();
  if (_character) ApproachHero();
}

void ItemDropView::Fly() {
  // At a speed of 2, a quarter of a second gives 0.5, and half a second ends the flight.
  const float progress = Clamp01(_parts.Speed * static_cast<float>(Object().Scene().Time().Now() - _startTime));
  const Vector3 ground = Lerp(_startPoint, *_targetPoint, progress);
  // The height comes from the curve alone; the y of both end points is not used.
  Object().SetPosition({ground.x, _parts.Curve.Evaluate(progress), ground.z});
  if (progress < 1) return;
  _targetPoint.reset();
  _parts.Collider.IsEnabled = true;
}

void ItemDropView::ApproachHero() {
  const Vector3 hero = _character->Position();
  Object().SetPosition(MoveTowards(Position(), hero, CollectSpeed * Object().Scene().Time().DeltaTime()));
  // Only z counts: with the hero at z = 0, the pick-up has arrived at z = 1 or less, whatever its
  // x.
  if (Position().z - hero.z > CollectDistance) return;
  _character = nullptr;
  Object().SetActive(false);
  OnItemEnable.Raise(false);
}

void ItemDropView::ShowLight(bool isShown) {
  if (_parts.LightObject) _parts.LightObject->SetActive(isShown);
}

}
