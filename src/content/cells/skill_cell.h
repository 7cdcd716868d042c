#pragma once

#include "platform/core/geometry.h"
#include "progression/skill/skill_info_view.h"
#include "progression/skill/skill_settings.h"

namespace Content {

/// The sizes of cells that no layout sizes. Any other size scales the whole cell.
inline constexpr Vector2 SkillCellSize{184, 252};
inline constexpr Vector2 NamedSkillCellSize{232, 336};
inline constexpr Vector2 SkillPanelSize{900, 700};

Common::Skill::SkillCellIconsSettings SkillCellColors();
/// The white frame around a skill's tile, to be tinted with its rarity's colour.
Sprite SkillFrameSprite();

/// A skill's icon, stars and cards.
Common::Skill::SkillInfoView& SkillCell(SceneObject& root);
/// The same with the skill's name beneath.
Common::Skill::SkillInfoView& NamedSkillCell(SceneObject& root);
/// A pop-up's panel, centred in its parent: the name on a ribbon, the cell and the description, and under it a
/// hint on closing. A tap on the panel presses the view's button.
Common::Skill::SkillInfoView& SkillPanel(SceneObject& root);

}
