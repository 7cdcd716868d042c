/*
 * Turns clicks on buttons into the events that the controller listens to, with a card adding its
 * own game type to the tap.
 */
#include "hub/start_game/start_game_views.h"

#include <utility>

#include "platform/core/texts.h"

namespace Meta::StartGame::inline Views {

StartGameView::StartGameView(SceneObject& object, ModeCardParts parts) : View(object, parts) {
  _tapped = Button.OnClick.Subscribe([this] { OnClick.Raise(GameType); });
}

StartGameCanvasView::StartGameCanvasView(SceneObject& object, UI::WindowPlacement placement, StartGameParts parts)
    : MetaWindowView(object, placement, std::move(parts)) {
  _subscriptions += CloseButton.OnClick.Subscribe([this] { OnClose.Raise(); });
  _subscriptions += EmptySpace.OnClick.Subscribe([this] { OnClose.Raise(); });
  _subscriptions += EnergyButton.OnClick.Subscribe([this] { OnEnergyClick.Raise(); });
  _subscriptions += TicketButton.OnClick.Subscribe([this] { OnTicketClick.Raise(); });
}

void StartGameCanvasView::SetupEnergyCount(int count, int maxCount) {
  // A count of 15 with a maximum of 20 reads "15/20".
  EnergyCount.SetText(Format("{0}/{1}", count, maxCount));
}

}
