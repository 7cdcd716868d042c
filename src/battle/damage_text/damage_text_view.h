#pragma once

#include "battle/damage_text/floating_texts.h"
#include "battle/ui/game_window_view.h"

namespace Game::DamageText::inline Views {

struct DamageTextParts {
  /// Has a style for each member of `EDamageType`, under the member's name.
  FloatingTexts& Texts;
  /// Covers the same space as the layer of health bars.
  Platform::RectTransform& RectTransform;
};

/// The layer on which damage numbers float.
class DamageTextView final : public UI::GameWindowView<DamageTextParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
