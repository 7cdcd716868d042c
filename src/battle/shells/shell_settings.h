#pragma once

#include "battle/effects/effects_enums.h"
#include "battle/shells/shells_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/trail.h"

namespace Game::Shells::inline Views {

/// The root of a projectile, which flies along its +z.
class ShellView final : public Component {
 public:
  explicit ShellView(SceneObject& object, TrailRenderer* trail = nullptr) : Component(object), _trail(trail) {}

 private:
  // Or else its next flight would begin with a streak from where this one ended.
  void OnDisable() override {
    if (_trail) _trail->Clear();
  }

  TrailRenderer* _trail;
};

}

namespace Game::Shells::inline Settings {

struct ShellData {
  Template<Views::ShellView> ShellView;
  Effects::EEffectsType ShellDamageEffect;
  Common::Sound::ESound ShellDamageSound;
  /// World units a second.
  float Speed;
};

using ShellSettingsDictionary = OrderedMap<EShellType, ShellData>;

struct ShellSettings {
  ShellSettingsDictionary Shells;

  /// Null for a kind without an entry.
  const ShellData* GetShell(EShellType type) const { return Shells.Find(type); }
};

}
