/*
 * Declares the damage screen's interface and its view, whose one part is the tinted image.
 */
#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/image.h"

namespace Game::DamageScreen {

inline namespace Interfaces {

// Empty, because the controller acts only on events.
struct IDamageScreenController : Interface {};

}

inline namespace Views {

struct DamageScreenParts {
  Image& Background;
};

/// The tint that warns of low health.
class DamageScreenView final : public UI::GameWindowView<DamageScreenParts> {
 public:
  using GameWindowView::GameWindowView;
};

}

}
