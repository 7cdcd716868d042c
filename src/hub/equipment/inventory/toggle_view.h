/*
 * Pairs a tab's toggle with the action it stands for.
 */
#pragma once

#include "hub/equipment/inventory/inventory_enums.h"
#include "platform/scene/component.h"

inline namespace Platform {
class Toggle;
}

namespace Meta::Inventory::inline Views {

struct ToggleParts {
  // The type is qualified because the member bears the same name.
  Platform::Toggle& Toggle;
  EToggleAction ToggleAction;
};

/// One tab of the hero information panel.
class ToggleView final : public View<ToggleParts> {
 public:
  using View::View;
};

}
