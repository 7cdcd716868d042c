#pragma once

#include <optional>

#include "battle/damage_text/damage_text.h"
#include "battle/damage_text/damage_text_view.h"
#include "battle/health_bar/health_bar.h"
#include "frame/localization/localization.h"

namespace Game::DamageText::inline Controllers {

/// Starts an enemy's texts above its health bar, and the hero's at a point of its model.
class DamageTextController final : public IDamageTextController {
 public:
  DamageTextController(DamageTextView& view, Systems::HealthBar::IHealthBarStorage& healthBars,
                       Common::Localization::ILocalization& localization)
      : _view(view), _healthBars(healthBars), _localization(localization) {}

  void ShowText(const std::string& text, const Characters::ICharacter& to, EDamageType type) override;

 private:
  /// Nothing for an enemy whose bar has gone.
  std::optional<Vector3> StartingPoint(const Characters::ICharacter& character) const;

  DamageTextView& _view;
  Systems::HealthBar::IHealthBarStorage& _healthBars;
  Common::Localization::ILocalization& _localization;
};

}
