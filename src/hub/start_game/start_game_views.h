/*
 * Defines the mode card and the window that holds the cards. Both inherit their parts, so the
 * setters write straight to the scene's texts, images and objects. They decide nothing themselves:
 * what to show comes from the display, and what a tap means is left to the controller.
 */
#pragma once

#include "hub/start_game/start_game.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Meta::StartGame::inline Views {

// The references are bound when the card is built and cannot be changed, so the scene objects must
// outlive the card.
struct ModeCardParts {
  Common::GameMode::EGameType GameType;
  // The type is qualified because the member takes the name Button for itself inside this struct.
  Platform::Button& Button;
  /// The one shows while the mode is unlocked, the other while it is locked.
  SceneObject& Content;
  SceneObject& Lock;
  /// The entry price and its currency.
  Text& EnergyText;
  Image& Icon;
  Text& RequiredStage;
  // Filled for the Classic card only.
  Text& ChapterText;
};

/// The card of one game type.
class StartGameView final : public View<ModeCardParts> {
 public:
  StartGameView(SceneObject& object, ModeCardParts parts);

  // Carries the card's own type, so the same handler can serve every card.
  Event<Common::GameMode::EGameType> OnClick;

  void SetupIcon(const Sprite& sprite) { Icon.SetSprite(sprite); }
  void ShowContent(bool value) { Content.SetActive(value); }
  void ShowLock(bool value) { Lock.SetActive(value); }
  void SetupChapterText(const std::string& text) { ChapterText.SetText(text); }
  void SetupRequiredStage(const std::string& text) { RequiredStage.SetText(text); }
  void SetupCurrencyText(const std::string& text) { EnergyText.SetText(text); }

 private:
  // Its handler captures this card, so the card must stay at one address while subscribed.
  Subscription _tapped;
};

struct StartGameParts {
  Button& CloseButton;
  Button& EmptySpace;
  std::vector<StartGameView*> Cards;
  // Switched on or off as a whole, together with the energy feature.
  SceneObject& EnergyPanel;
  Button& EnergyButton;
  Text& EnergyCount;
  Image& EnergyFill;
  Text& TimerText;
  Button& TicketButton;
  Text& TicketCount;
};

/// The panel of the game types, under the player's energy and tickets.
class StartGameCanvasView final : public UI::MetaWindowView<StartGameParts>, public IStartGameView {
 public:
  StartGameCanvasView(SceneObject& object, UI::WindowPlacement placement, StartGameParts parts);

  // Hands out the view's own list, not a copy, so the reference is good only while the view lives.
  const std::vector<StartGameView*>& StartGameViews() const override { return Cards; }
  void SetupEnergyCount(int count, int maxCount) override;
  void SetupEnergyFill(float value) override { EnergyFill.SetFillAmount(value); }
  void SetupTicketCount(int value) override { TicketCount.SetText(std::to_string(value)); }
  void SetupTimer(const std::string& text) override { TimerText.SetText(text); }
  void SetupEnergyActive(bool value) override { EnergyPanel.SetActive(value); }

 private:
  Subscriptions _subscriptions;
};

}
