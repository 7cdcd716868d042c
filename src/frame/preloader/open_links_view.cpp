/*
 * Listens for taps on its own object, looks up the link under the tapped point and opens it.
 */
#include "frame/preloader/open_links_view.h"

#include "platform/core/device_info.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace Preloader::StartGame::inline Views {

OpenLinksView::OpenLinksView(SceneObject& object, Text& text)
    : Component(object),
      _text(text),
      _clicked(object.Add<ClickReceiver>().OnPointerClick.Subscribe([this](Vector2 point) { OpenLinkAt(point); })) {}

void OpenLinksView::OpenLinkAt(Vector2 point) {
  ILinkOpener* links = Object().Scene().Links();
  const std::optional<std::string> address = _text.LinkAt(point);
  // A tap beside the links gives no address, and the link opener may be null; in both cases the
  // tap is ignored.
  if (address && links) links->OpenUrl(*address);
}

}
