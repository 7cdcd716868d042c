/*
 * Picks the wording and the starting point of a floating text and hands both to the layer, with
 * the type's name as the style's key.
 */
#include "battle/damage_text/damage_text_controller.h"

#include "battle/ui/world_to_layer.h"

namespace Game::DamageText::inline Controllers {

void DamageTextController::ShowText(const std::string& text, const Characters::ICharacter& to, EDamageType type) {
  // Without a starting point the text is dropped silently.
  if (const std::optional<Vector3> position = StartingPoint(to)) {
    _view.Texts.AddText(type == EDamageType::Miss ? _localization.Get("UI/MISS") : text, *position, EnumName(type));
  }
}

std::optional<Vector3> DamageTextController::StartingPoint(const Characters::ICharacter& character) const {
  if (!character.IsEnemy()) {
    return Vector3(UI::PointOver(character.CharacterView()->DamageTextTransform, _view.RectTransform), 0);
  }
  // Texts and bars share one space, so the bar's point needs no conversion.
  const auto* bar = _healthBars.HealthBarByCharacter(character);
  return bar ? std::optional(bar->DamageTextSpawnPosition()) : std::nullopt;
}

}
