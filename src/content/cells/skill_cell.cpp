/*
 * Builds the views of a skill in three forms: a plain cell, one with a name and a pop-up panel.
 * All three get their picture, stars and progress bar from SkillEmblem, which draws at
 * SkillCellSize on a scaled face, so the emblem looks the same at any size. SkillEmblem returns
 * the parts, and the caller makes the view from them, adding the name or description its form
 * needs.
 */
#include "content/cells/skill_cell.h"

#include "content/cells/scaled_face.h"
#include "content/kit/kit.h"
#include "frame/motion/motion_punch_view.h"
#include "progression/skill/skill_progress_data.h"

namespace Content {

using Common::Motion::MotionPunchView;
using Common::Skill::SkillInfoParts;
using Common::Skill::SkillInfoView;

namespace {

constexpr float SkillStarSize = 54;

/// A row of dark sockets, each with the star that a level lights in it.
std::vector<SceneObject*> SkillStars(SceneObject& frame) {
  // The strip hangs 20 below the frame, down to 184 + 20 = 204, and so ends 4 above the progress
  // bar, which starts at 252 - 44 = 208.
  const auto row = Kit::Row(frame, "Stars", -4).BottomStrip(-20, SkillStarSize);
  std::vector<SceneObject*> stars;
  for (int i = 0; i < Common::Skill::MaxSkillLevel; ++i) {
    const auto socket =
        Kit::Picture(row, std::to_string(i), Kit::Icon("round-star"_shape, Kit::DarkIcon)).Size(SkillStarSize);
    // The lit star covers its socket. Only the stars are returned, so hiding one shows the dark
    // socket beneath.
    stars.push_back(&Kit::Picture(socket, "Star", Kit::Icon("round-star"_shape, Kit::GoldIcon)).Object());
  }
  return stars;
}

/// The framed icon with its stars, over the bar of cards, at the top of `face`.
SkillInfoParts SkillEmblem(SceneObject& face, Button& button, MotionPunchView& punch) {
  const auto frame = Kit::Picture(face, "Cell", SkillFrameSprite()).Size(SkillCellSize.x).Top();
  Image& icon = Kit::Picture(frame, "Icon").Fill(14);
  const auto bar = Kit::Bar(face, "Progress", Kit::Green).Size(SkillCellSize.x, 44).Top(0, SkillCellSize.y - 44);
  return {.Button = button,
          .PunchView = punch,
          .Cell = frame,
          .Icon = icon,
          .Stars = SkillStars(frame),
          .Progress = &*bar,
          .ProgressCount = &*Kit::Label(bar, "Count", "", Kit::SmallSize).Fill({10, 0})};
}

// The punch goes on the root and the fit on the face, so neither disturbs the other's scale. The
// emblem does not grow with `size`; a larger size only leaves room beneath it.
SkillInfoView& SkillCellOfSize(SceneObject& root, Vector2 size) {
  Button& button = Kit::Root(root, "Skill").Size(size.x, size.y).Tappable();
  auto& punch = Kit::Punchable(root, 0.1f);
  return root.Add<SkillInfoView>(SkillEmblem(ScaledFace(root, size), button, punch));
}

}

// Rare and Epic take the first colour of their gradients, since a tint can be only one colour.
Common::Skill::SkillCellIconsSettings SkillCellColors() {
  using Common::Skill::ESkillRarity;
  return {{{ESkillRarity::Common, Rgb(0xa3adc4)},
           {ESkillRarity::Rare, Kit::RareRarity.From},
           {ESkillRarity::Epic, Kit::EpicRarity.From}}};
}

// The fill runs from white to a pale grey, so a tint keeps its hue and still gets shading towards
// the other end.
Sprite SkillFrameSprite() {
  return MakeSprite(BoxArt{
      .Fill = {Rgb(0xffffff), Rgb(0xb8bcd8)}, .Radius = 32, .Outline = 5, .OutlineColor = Kit::EdgeColor, .Shadow = 5});
}

SkillInfoView& SkillCell(SceneObject& root) { return SkillCellOfSize(root, SkillCellSize); }

SkillInfoView& NamedSkillCell(SceneObject& root) {
  SkillInfoView& cell = SkillCellOfSize(root, NamedSkillCellSize);
  // SkillEmblem puts the frame directly under the face, so the frame's parent is the face. An
  // object put between them would send the name to the wrong place. On the face, the name scales
  // with the rest and takes the space from 252 + 4 = 256 down to 336.
  SceneObject& face = *cell.Cell.Object().Parent();
  cell.SkillName =
      &*Kit::Label(face, "Name", "", Kit::SmallSize).Fill({0, SkillCellSize.y + 4, 0, 0}).Wrapped().AlignTop();
  return cell;
}

SkillInfoView& SkillPanel(SceneObject& root) {
  constexpr float EmblemTop = 104;
  constexpr float EmblemHeight = 300;

  Kit::Root(root, "Panel").Size(SkillPanelSize.x, SkillPanelSize.y);
  root.Add<Image>(Kit::PanelSprite());
  Button& button = root.Add<Button>();
  auto& punch = Kit::Punchable(root);

  Kit::Picture(root, "Glow", Kit::GlowSprite(Kit::Slate.From)).Size(640, 400).Top(0, EmblemTop - 70);
  const auto emblem = Kit::Area(root, "Skill").TopStrip(EmblemTop, EmblemHeight);
  // The emblem's strip is 300 high and far wider than it needs, so height decides the scale: 300 /
  // 252, or about 1.19.
  SkillInfoParts parts = SkillEmblem(ScaledFace(emblem, SkillCellSize), button, punch);
  parts.SkillName = &*Kit::Ribbon(root, "Name").Size(SkillPanelSize.x - 120, 128).Top(0, -60);

  // Begins at 104 + 300 + 28 = 432, which leaves 700 - 432 - 40 = 228 for the description.
  const auto well = Kit::Picture(root, "Well", Kit::WellSprite()).Fill({40, EmblemTop + EmblemHeight + 28, 40, 40});
  parts.Description = &*Kit::Label(well, "Description").Fill({28, 12}).Wrapped();
  const auto plate = Kit::Picture(root, "Plate", Kit::WellSprite()).Size(420, 68).Bottom(0, -116);
  Kit::Caption(plate, "Hint", "UI/TAP_TO_CLOSE", Kit::SmallSize).Fill({16, 0}).Tint(Kit::TextMuted);
  // The view takes over the parts, so they have to be complete by now.
  return root.Add<SkillInfoView>(std::move(parts));
}

}
