#pragma once

#include "platform/core/event.h"
#include "platform/ui/text.h"

namespace Preloader::StartGame::inline Views {

/// Opens the link of a text that is tapped. A link's identifier is its address.
class OpenLinksView final : public Component {
 public:
  OpenLinksView(SceneObject& object, Text& text);

 private:
  void OpenLinkAt(Vector2 point);

  Text& _text;
  Subscription _clicked;
};

}
