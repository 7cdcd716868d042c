/*
 * Builds the hub's settings popup by putting the shared settings body in it and adding the canvas
 * view.
 */
#include "content/hub_windows/settings_window.h"

#include <utility>

#include "content/hub_windows/hub_window.h"
#include "content/settings/settings_body.h"

namespace Content {

Meta::Settings::MetaSettingsCanvasView& HubSettingsWindow(SceneObject& root) {
  // Moved into SettingsBody below, so it must not be read after that call.
  LegalPages pages{.Privacy = "pages/privacy.html", .Terms = "pages/terms.html"};
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Settings);
  const auto popup = Kit::Popup(root, {960, 1020}, "UI/SETTINGS");
  Kit::PopIn(popup.Panel);
  return root.Add<Meta::Settings::MetaSettingsCanvasView>(
      placement, Meta::Settings::MetaSettingsParts{SettingsBody(popup.Body, std::move(pages)), popup.AddCloseButton(),
                                                   popup.EmptySpace});
}

}
