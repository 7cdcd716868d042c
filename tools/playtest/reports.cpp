/*
 * Puts the state of the running game into lines of text. One report walks the placed rectangles of
 * each canvas layer, the other the characters of a battle; both read through the driver and tap
 * nothing.
 */
#include "playtest/reports.h"

#include "battle/characters/characters.h"
#include "platform/core/json.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layers.h"
#include "platform/ui/text.h"

namespace Playtest {
namespace {

struct FighterReport {
  Common::Character::ECharacterType Type;
  Game::Characters::ECharacterTeam Team;
  Common::Character::ParamTable Params;
  RECORD_FIELDS(Type, Team, Params);
};

// Unnamed objects leave no trace in the path: "Canvas", an unnamed child and "Button" give
// "Canvas/Button", without a doubled slash.
std::string PathOf(const SceneObject& object) {
  const std::string above = object.Parent() ? PathOf(*object.Parent()) : "";
  return above + (above.empty() || object.Name().empty() ? "" : "/") + object.Name();
}

}

std::string DescribeInterface(Driver& driver) {
  std::string lines;
  for (const CanvasLayer& layer : CanvasLayers(driver.Game().Scene())) {
    for (const PlacedRect& placed : layer.Rects) {
      const SceneObject& object = placed.Transform->Object();
      const Text* text = object.Get<Text>();
      const PointerTarget* target = object.Get<PointerTarget>();
      const Rect shown = Intersection(placed.ToScreen.Bounds(placed.Local), placed.Clip);
      // Leaves out what is clipped to no width or fully transparent, and plain decoration that is
      // neither text, target nor canvas.
      if (shown.Width <= 0 || placed.Alpha <= 0 || !(text || target || object.Get<Canvas>())) continue;

      // Converted to the picture coordinates that Driver::Tap takes.
      const Vector2 corner = driver.ToPicture({shown.X, shown.Y + shown.Height});
      lines += Format("{0} [{1:0} {2:0} {3:0} {4:0}]", PathOf(object), corner.x, corner.y, shown.Width, shown.Height);
      if (target) lines += target->Interactable() ? " button" : " disabled";
      lines += text ? Format(" \"{0}\"\n", text->PlainText()) : "\n";
    }
  }
  return lines;
}

std::string DescribeFighters(Driver& driver) {
  if (!driver.IsInBattle()) throw Failure("There are no fighters outside a battle");
  std::string lines;
  for (const auto* fighter : driver.Get<Game::Characters::ICharacterStorage>().AllCharacters()) {
    // Type and team are fixed, while the parameters come from the model and show the present
    // values.
    const auto& fixed = fighter->CharacterStaticData();
    lines += ToJson(FighterReport{fixed.CharacterType, fixed.Team, fighter->Model().Values()}) + "\n";
  }
  return lines;
}

}
