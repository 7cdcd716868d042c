#pragma once

#include <optional>

#include "battle_flow/item_drop/item_drop.h"
#include "platform/core/easing.h"
#include "platform/scene/collider.h"

namespace Game::ItemDrop::inline Views {

struct ItemDropParts {
  /// The height over the flight's progress from 0 to 1.
  AnimationCurve Curve;
  /// Progress per second of game time.
  float Speed = 1;
  Platform::Collider& Collider;
  /// Shown from the throw until the pick-up is sent to the hero.
  SceneObject* LightObject = nullptr;
};

/// A pick-up: it flies in an arc onto the floor, lies there, and is at last drawn to the hero.
class ItemDropView final : public Component, public IDropItemView, public ILabelItem {
 public:
  ItemDropView(SceneObject& object, ItemDropParts parts);

  bool IsActive() const override { return Object().ActiveSelf(); }
  Vector3 Position() const override { return Object().Position(); }
  void DropItem(Vector3 startPoint, Vector3 endPoint) override;
  void MoveTo(SceneObject& character) override;

 private:
  void Update() override;
  void Fly();
  void ApproachHero();
  void ShowLight(bool isShown);

  ItemDropParts _parts;
  std::optional<Vector3> _targetPoint;
  Vector3 _startPoint{0};
  double _startTime = 0;
  Handle<SceneObject> _character;
};

}
