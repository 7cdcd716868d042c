/*
 * Builds the backdrop, dimmer, title ribbon and pop-up frame out of the kit's simpler elements.
 * Popup adds the dimmer before the panel, so that the panel lies on top; ribbon and body are
 * children of the panel and move with it.
 */
#include "content/kit/windows.h"

#include <algorithm>

namespace Content::Kit {
namespace {

constexpr float RibbonHeight = 140;
constexpr float WidestRibbon = 760;
/// What a ribbon leaves free at each end of its panel, for the close button.
constexpr float RibbonClearance = 108;

}

Widget<Canvas> WindowRoot(SceneObject& root, std::string name, int sortingOrder) {
  return Attach<Canvas>(Root(root, std::move(name)), sortingOrder);
}

Widget<Image> Backdrop(SceneObject& parent, std::string name) {
  return Surface(parent, std::move(name), BackdropSprite());
}

Widget<Button> Dim(SceneObject& parent, std::string name) {
  // Larger than its parent, which may be inset by the safe area or scaled by a punch.
  return Attach<Button>(Surface(parent, std::move(name), SolidSprite(DimColor)).Fill(-400));
}

Widget<Text> Ribbon(SceneObject& parent, std::string name, std::string key, Gradient fill) {
  const auto plate = Surface(parent, std::move(name), ButtonSprite(fill)).Size(WidestRibbon, RibbonHeight);
  const auto face = Area(ButtonFace(plate), "Room").Fill({16, 0});
  const auto title =
      key.empty() ? Label(face, "Label", "", HeadingSize) : Caption(face, "Label", std::move(key), HeadingSize);
  Capitalise(plate, title);
  // Pairs the plate's rectangle with the title's text, so chained placing moves the whole ribbon
  // while the part changes the words.
  return {plate, title};
}

Button& PopupFrame::AddCloseButton(std::string name) const {
  // Negative insets push the button out past the corner, 14 to the right and 36 up.
  return CloseButton(Panel, std::move(name)).TopRight(-14, -36);
}

PopupFrame Popup(SceneObject& window, Vector2 size, std::string titleKey) {
  Button& emptySpace = Dim(window);
  const auto panel = Panel(window, "Panel").Size(size.x, size.y).Center(0, -RibbonHeight / 4);
  const auto body = Area(panel, "Body").Fill({40, 112, 40, 40});
  // A panel 960 wide gives min(960 - 216, 760) = 744. The inset of -58 lifts the ribbon 58 above
  // the edge and leaves 82 below, so the body, starting at 112, clears it by 30.
  const auto title = Ribbon(panel, "Title", std::move(titleKey))
                         .Size(std::min(size.x - 2 * RibbonClearance, WidestRibbon), RibbonHeight)
                         .Top(0, -RibbonHeight / 2 + 12);
  return {emptySpace, panel, title, body};
}

}
