/*
 * Turns taps on the skill card into the events of its interface and passes the controller's calls
 * on to the card's parts. The select button raises OnSetupClick; the card's own button and the
 * empty space both raise OnCloseClick. It decides nothing itself: closing the window is left to
 * whoever listens.
 */
#pragma once

#include "frame/motion/motion_punch_view.h"
#include "hub/equipment/skill_info/skill_info.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "progression/skill/skill_info_view.h"

namespace Meta::SkillInfo::inline Views {

struct SkillCardParts {
  /// The whole panel.
  Common::Skill::SkillInfoView& SkillInfoView;
  Button& SelectButton;
  Button& EmptySpace;
};

/// The hub's skill card.
class SkillInfoCanvasView final : public UI::MetaWindowView<SkillCardParts>, public ISkillInfoCanvasView {
 public:
  SkillInfoCanvasView(SceneObject& object, UI::WindowPlacement placement, SkillCardParts parts)
      : MetaWindowView(object, placement, parts) {
    _subscriptions += SelectButton.OnClick.Subscribe([this] { OnSetupClick.Raise(); });
    for (Button* closer : {&SkillInfoView.Button, &EmptySpace}) {
      _subscriptions += closer->OnClick.Subscribe([this] { OnCloseClick.Raise(); });
    }
  }

  Common::Skill::SkillInfoView& Panel() const override { return SkillInfoView; }
  // Switches the button's whole object, so it disappears instead of staying visible but inactive.
  void SetupSelectButton(bool isShown) override { SelectButton.Object().SetActive(isShown); }
  void AnimatePanel() override { SkillInfoView.PunchView.Punch(); }

 private:
  Subscriptions _subscriptions;
};

}
