#pragma once

#include "battle/health_bar/health_bar.h"
#include "battle/health_bar/health_bar_views.h"

namespace Game::Systems::HealthBar::inline Controllers {

/// Keeps one bar over its enemy and filled to its health. The bar hides for good at the lethal hit.
class HealthBarController final : public IHealthBarController {
 public:
  HealthBarController(HealthBarView& view, const Game::Characters::ICharacter& character, RectTransform& layer,
                      int level);

  void Move() override;
  Vector3 DamageTextSpawnPosition() const override;
  void DestroyView() { _view.Object().Destroy(); }

 private:
  void ShowHealth(Common::Character::ECharacterParams changed, float value);

  HealthBarView& _view;
  const Game::Characters::ICharacter& _character;
  RectTransform& _layer;
  Subscriptions _subscriptions;
};

}
