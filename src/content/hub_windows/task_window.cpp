/*
 * Builds the task window and the card of a single mission out of kit widgets. Both functions lay
 * out their widgets first and end by adding a view to the root, handing it references to the parts
 * it works with. The window makes no mission cards itself: it passes on the empty content of its
 * list and an empty row for the rewards.
 */
#include "content/hub_windows/task_window.h"

#include "content/cards/reward_well.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

Meta::Task::TaskCanvasView& TaskWindow(SceneObject& root) {
  // The strips are stacked by hand with gaps of 8: the missions end at 68 + 608 = 676, the heading
  // runs from 752 - 68 = 684 to 744, and the rewards start at 752.
  constexpr float RewardsTop = 752;
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Task);
  const auto popup = Kit::Popup(root, {960, 1292}, "UI/TASKS");
  Text& timer = Kit::Label(popup.Body, "TimerText").TopStrip(-12, 64);

  const auto missions = Kit::ScrollList(Kit::Well(popup.Body, "Missions").TopStrip(68, 608), "Scroll").Fill({0, 4});
  Kit::Caption(popup.Body, "Heading", "UI/TASK_REWARD").TopStrip(RewardsTop - 68, 60).Tint(Kit::TextMuted);
  const auto rewards = Kit::Row(Kit::Well(popup.Body, "Rewards").TopStrip(RewardsTop, 212), "Tiles", Kit::Margin);

  Button& claim = ClaimButton(popup.Body, "ClaimButton");
  const auto claimed = Kit::Row(popup.Body, "ClaimedNote").BottomStrip(4, 144);
  Kit::Picture(claimed, "Icon", Kit::Icon("check-mark"_shape, Kit::GreenIcon)).Size(72);
  Kit::Caption(claimed, "Label", "UI/TASK_CLAIMED", Kit::ButtonSize).Tint(Kit::TextGreen);

  // The missions go into the list's content, not the list, because the layout that stacks them
  // sits on the content.
  return root.Add<Meta::Task::TaskCanvasView>(
      placement, Meta::Task::TaskParts{.MissionsRectTransform = missions->Content().Object(),
                                       .RewardsRectTransform = rewards,
                                       .TimerText = timer,
                                       .ClaimButton = claim,
                                       .ClaimedNote = claimed,
                                       .CloseButton = popup.AddCloseButton(),
                                       .PunchView = Kit::Punchable(popup.Panel),
                                       .PopupView = RewardNamePopup(popup.Body, RewardsTop - 48)});
}

Meta::Task::MissionView& MissionCard(SceneObject& root) {
  // Both leave a gap of 24 beside the pictures: the frame ends at 20 + 132 = 152, and 152 + 24 =
  // 176; the socket takes 24 + 88 = 112, and 112 + 24 = 136.
  constexpr float TextLeft = 176, TextRight = 136;
  Kit::Root(root, "Mission").Size(840, 172);
  const auto card = Kit::Card(root, "Card");
  const auto frame = Kit::Picture(card, "Frame", Kit::WellSprite()).Size(132).Left(20);
  Image& icon = Kit::Picture(frame, "MissionIcon").Fill(14);
  Text& text = Kit::Label(card, "MissionText", "", 40).Fill({TextLeft, 16, TextRight, 84}).AlignLeft();
  const auto progress = Kit::Bar(card, "MissionProgress", Kit::Green).Fill({TextLeft, 94, TextRight, 26});
  Text& count = Kit::Label(progress, "TextProgress", "", 32);

  const auto socket = Kit::Picture(card, "Socket", Kit::TrackSprite()).Size(88).Right(24);
  const auto complete = Kit::IconButton(socket, "CompleteButton", Kit::Icon("spotted-bug"_shape, Kit::MutedIcon));
  complete.Size(Kit::TapSize);
  // Shares the socket with the button and comes after it, but a picture takes no taps, so it does
  // not block the button.
  Image& check =
      Kit::Picture(socket, "CompleteCheck", Kit::Icon("check-mark"_shape, Kit::GreenIcon)).Size(84).Center(6, 6);
  return root.Add<Meta::Task::MissionView>(
      Meta::Task::MissionParts{text, icon, progress, count, check, complete, Kit::Punchable(card)});
}

}
