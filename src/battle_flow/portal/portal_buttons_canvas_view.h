#pragma once

#include <vector>

#include "battle/ui/game_window_view.h"
#include "battle_flow/portal/portal_enums.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Game::Portal::inline Views {

struct PortalButtonParts {
  EPortalType PortalType;
  Platform::Button& Button;
  Text& ButtonText;
};

/// The button that chooses one portal.
class PortalButtonView final : public View<PortalButtonParts> {
 public:
  using View::View;
};

struct PortalButtonsParts {
  /// One for each type of portal.
  std::vector<PortalButtonView*> PortalButtons;
};

/// The buttons that choose a portal.
class PortalButtonsCanvasView final : public UI::GameWindowView<PortalButtonsParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
