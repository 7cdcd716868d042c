#pragma once

#include "content/kit/controls.h"
#include "platform/ui/canvas.h"

/// What whole windows are made of.
namespace Content::Kit {

/// Names the fresh object of a window's template and gives it a canvas that fills the screen.
Widget<Canvas> WindowRoot(SceneObject& root, std::string name, int sortingOrder = 0);
/// The night-blue ground of a full screen, lighter in the middle.
Widget<Image> Backdrop(SceneObject& parent, std::string name = "Backdrop");
/// Darkens and blocks all beneath it. The button tells of a tap on it.
Widget<Button> Dim(SceneObject& parent, std::string name = "EmptySpace");
/// A title in capitals on a plate: the translation of a key, or else whatever is set later. The part is the text.
Widget<Text> Ribbon(SceneObject& parent, std::string name, std::string key = "", Gradient fill = Red);

/// A panel in the middle of a dimmed screen, with a title ribbon astride its top edge.
struct PopupFrame {
  /// Adds the close button, in the corner where every pop-up has it.
  Button& AddCloseButton(std::string name = "CloseButton") const;

  Button& EmptySpace;
  Widget<Image> Panel;
  Widget<Text> Title;
  /// The room for the content: the panel less 112 under its top and 40 at the other edges.
  Widget<RectTransform> Body;
};

/// `size` is the panel's; 960 is the usual width.
PopupFrame Popup(SceneObject& window, Vector2 size, std::string titleKey = "");

}
