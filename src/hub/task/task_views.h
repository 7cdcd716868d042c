#pragma once

#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/task/task_enums.h"

namespace Meta::Task {

inline namespace Views {

struct MissionParts {
  Text& MissionText;
  Image& MissionIcon;
  Image& MissionProgress;
  Text& TextProgress;
  Image& CompleteCheck;
  /// Completes the task at once; for developers.
  Button& CompleteButton;
  Common::Motion::MotionPunchView& PunchView;
};

/// The card of one task.
class MissionView final : public View<MissionParts> {
 public:
  using View::View;
};

struct TaskParts {
  SceneObject& MissionsRectTransform;
  SceneObject& RewardsRectTransform;
  Text& TimerText;
  Button& ClaimButton;
  /// Takes the claim button's place for the rest of the period.
  SceneObject& ClaimedNote;
  Button& CloseButton;
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionPopupView& PopupView;
};

/// The panel of the daily tasks and their reward.
class TaskCanvasView final : public UI::MetaWindowView<TaskParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}

inline namespace Settings {

using MissionIconsDictionary = OrderedMap<Common::Task::ETaskType, Sprite>;

struct MissionIconSettings {
  MissionIconsDictionary MissionIcons;

  /// Null for a kind without an icon.
  Sprite MissionIcon(Common::Task::ETaskType type) const { return MissionIcons.ValueOr(type); }
};

}

}
