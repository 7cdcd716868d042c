#pragma once

#include <vector>

#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/inventory/hero_info_view.h"
#include "progression/skill/skill_info_view.h"

namespace Meta::Character::inline Views {

struct SelectSkillParts {
  Common::Skill::SkillInfoView& SkillView;
};

/// One of the alternatives that a skill slot offers.
class SelectSkillView final : public View<SelectSkillParts> {
 public:
  using View::View;
};

struct SkillSelectorParts {
  Platform::Button& Button;
  /// Upright while the panel is open, and upside down while it is closed.
  SceneObject& ImageTransform;
  SceneObject& Panel;
  std::vector<SelectSkillView*> Skills;
};

/// The button of one skill slot, and the panel of alternatives that it opens.
class SkillSelectorView final : public View<SkillSelectorParts> {
 public:
  using View::View;
};

struct CharactersParts {
  RectTransform& RotateArea;
  Common::Inventory::HeroInfoView& HeroInfoView;
  Button& PreviousButton;
  Button& NextButton;
  Button& SelectButton;
  Text& SelectButtonText;
  Button& BuyButton;
  Image& BuyIcon;
  Text& BuyPrice;
  Common::Motion::MotionPunchView& PunchView;
  /// In the order of the slots.
  std::vector<SkillSelectorView*> SkillSelectorViews;
};

/// The hero screen: one hero at a time, with parameters and skills.
class CharactersCanvasView final : public UI::RotateWindowView<CharactersParts> {
 public:
  using RotateWindowView::RotateWindowView;
};

}
