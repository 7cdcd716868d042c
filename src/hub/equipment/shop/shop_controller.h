/*
 * Each time the window manager reports the shop, sets its list back to the upper end and punches
 * the listed views.
 */
#pragma once

#include "hub/equipment/shop/shop.h"
#include "hub/equipment/shop/shop_canvas_view.h"
#include "hub/ui/ui.h"

namespace Meta::Shop::inline Controllers {

/// Opens the shop at the top of its list.
class ShopController final : public IShopController {
 public:
  ShopController(ShopCanvasView& view, UI::IUIMetaManager& windows)
      : _windowChanged(windows.OnWindowChange.Subscribe([&view](UI::EUIMetaWindow window) {
          if (window != UI::EUIMetaWindow::Shop) return;
          // 1 is the upper end of the list, 0 the lower.
          view.ScrollRect.SetVerticalNormalizedPosition(1);
          for (auto* punchView : view.PunchViews) punchView->Punch();
        })) {}

 private:
  Subscription _windowChanged;
};

}
