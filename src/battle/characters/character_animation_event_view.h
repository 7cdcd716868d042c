#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Game::Characters::inline Views {

/// Receives the end events of a fighter's clips, each named after a member of `EAnimationType`.
class CharacterAnimationEventView final : public Component {
 public:
  using Component::Component;

  Event<std::string_view> OnAnimationEnd;

  void EndAnimation(std::string_view type) { OnAnimationEnd.Raise(type); }
};

}
