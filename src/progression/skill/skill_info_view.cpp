/*
 * Writes values that the caller has already worked out into the parts of a skill cell or panel.
 * The view keeps no rules about levels or costs itself.
 */
#include "progression/skill/skill_info_view.h"

#include "platform/core/lists.h"
#include "platform/core/numbers.h"
#include "platform/core/texts.h"
#include "platform/core/translations.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Common::Skill::inline Views {

void SkillInfoView::SetupSkillName(const std::string& name) {
  if (SkillName) SkillName->SetText(name);
}

void SkillInfoView::SetupSkillDescription(const std::string& description) {
  if (Description) Description->SetText(description);
}

void SkillInfoView::SetupSkillIcon(const Sprite& icon) { Icon.SetSprite(icon); }

void SkillInfoView::SetupStars(int count) {
  // With three stars and a count of 2, the first two light up and the third goes dark. Stars
  // beyond the count are switched off explicitly, since a reused view may still show an earlier
  // skill.
  for (int i = 0; i < CountOf(Stars); ++i) Stars[i]->SetActive(i < count);
}

void SkillInfoView::SetupProgress(int count, int maxValue, bool maxLvl) {
  if (!Progress) return;

  // At the top level there is no next cost to measure against, so the bar is simply full.
  Progress->SetFillAmount(maxLvl ? 1 : Fraction(static_cast<float>(count), static_cast<float>(maxValue)));
  ProgressCount->SetText(maxLvl ? Object().Scene().Translations().Get("UI/MAX") : Format("{0}/{1}", count, maxValue));
}

void SkillInfoView::SetupCellColor(Color color) { Cell.SetColor(color); }

void SkillInfoView::SetupIconColor(bool haveSkills) { Icon.SetColor(haveSkills ? UnlockColor : LockColor); }

}
