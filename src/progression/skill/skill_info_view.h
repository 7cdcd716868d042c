#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"
#include "progression/skill/skill_enums.h"

inline namespace Platform {
class Button;
class Image;
class Text;
}

namespace Common::Motion::inline Views {
class MotionPunchView;
}

namespace Common::Skill::inline Views {

/// A cell or panel leaves out the parts it has no room for; setting one of those does nothing.
struct SkillInfoParts {
  Platform::Button& Button;
  Motion::MotionPunchView& PunchView;
  Image& Cell;
  Image& Icon;
  Text* SkillName = nullptr;
  Text* Manacost = nullptr;
  Text* Description = nullptr;
  std::vector<SceneObject*> Stars{};
  Image* Progress = nullptr;
  Text* ProgressCount = nullptr;
  Color UnlockColor{};
  Color LockColor{0.5f, 0.5f, 0.5f, 1};
};

/// Shows one skill with its level and its cards, as a small cell or as a whole panel.
class SkillInfoView final : public View<SkillInfoParts> {
 public:
  using View::View;

  /// The skill shown. Whoever fills the view sets it.
  ESkillType SkillType{};

  void SetupSkillName(const std::string& name);
  void SetupSkillDescription(const std::string& description);
  void SetupSkillIcon(const Sprite& icon);
  void SetupStars(int count);
  void SetupProgress(int count, int maxValue, bool maxLvl);
  void SetupCellColor(Color color);
  void SetupIconColor(bool haveSkills);
};

}
