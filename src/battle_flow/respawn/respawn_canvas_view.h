/*
 * Defines the window of the revive offer and the scene parts it drives. One object serves two
 * interfaces: the respawn controller uses the buttons and the timer, while the reward classes use
 * the parent for their cells and the popup. The view decides nothing itself and only raises events
 * for presses.
 */
#pragma once

#include <string>

#include "battle/ui/game_window_view.h"
#include "battle_flow/respawn/respawn.h"
#include "frame/motion/motion_popup_view.h"
#include "platform/core/numbers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Game::Respawn::inline Views {

// These are references, so the parts have to live as long as the window.
struct RespawnParts {
  Button& AdButton;
  Button& HardButton;
  Text& HardPriceText;
  Text& TimerText;
  Image& FillImage;
  SceneObject& RewardsParent;
  Common::Motion::MotionPopupView& PopupView;
};

/// The revive offer.
class RespawnCanvasView final : public UI::GameWindowView<RespawnParts>,
                                public IRespawnView,
                                public IRespawnRewardsView {
 public:
  RespawnCanvasView(Platform::SceneObject& object, UI::WindowPlacement placement, RespawnParts parts);

  void ShowAdButton() override { AdButton.Object().SetActive(true); }
  void ShowHardButton(int price, bool haveForCost) override;
  void HideAdButton() override { AdButton.Object().SetActive(false); }
  void HideHardButton() override { HardButton.Object().SetActive(false); }
  void SetupTimer(const std::string& text) override { TimerText.SetText(text); }
  // Shows the share of the time that is left, so the image empties as the countdown runs.
  void SetupFill(float timer, int fullTime) override { FillImage.SetFillAmount(Fraction(timer, fullTime)); }
  Platform::SceneObject& Parent() const override { return RewardsParent; }
  void ShowPopup(const std::string& text) override { PopupView.ShowPopup(text); }

 private:
  // The button handlers capture this view, so their subscriptions are kept with it.
  Subscriptions _subscriptions;
};

}
