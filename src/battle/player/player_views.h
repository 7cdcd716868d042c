#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/character/character_enums.h"

namespace Game::Player::inline Views {

struct PlayerAttackParts {
  Platform::Button& Button;
};

/// The invisible button, under every other window, that takes taps on the field.
class PlayerAttackCanvasView final : public UI::GameWindowView<PlayerAttackParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct PlayerHealthBarParts {
  Image& HealthBarImage;
  Image& ManaBarImage;
  Text& HealthBarValueText;
  Text& ManaBarValueText;
};

/// The hero's health and resource.
class PlayerHealthBarCanvasView final : public UI::GameWindowView<PlayerHealthBarParts> {
 public:
  using GameWindowView::GameWindowView;
};

}

namespace Game::Player::inline Settings {

using CharacterClassResourcesDictionary = OrderedMap<Common::Character::EResourceType, Color>;

/// The colour of the resource bar for each kind of resource.
struct CharacterClassResources {
  CharacterClassResourcesDictionary Colors;

  /// A kind without a colour stands out in magenta.
  Color Resource(Common::Character::EResourceType type) const { return Colors.ValueOr(type, {1, 0, 1, 1}); }
};

}
