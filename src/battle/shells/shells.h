#pragma once

#include <optional>

#include "battle/effects/effects_enums.h"
#include "battle/shells/shells_enums.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/scene/scene_object.h"

namespace Game::Shells::inline Interfaces {

/// One pooled projectile. Its flight time is fixed at launch; what happens on arrival is up to the caller. A launch
/// from or to something missing is ignored, and without a speed the kind's own applies.
struct IShellController : Common::Mediators::IUpdatable {
  virtual bool IsActive() const = 0;
  /// The effect to show on arrival.
  virtual Effects::EEffectsType EffectType() const = 0;
  /// The sound to play on arrival.
  virtual Common::Sound::ESound Sound() const = 0;
  virtual void Shoot(const SceneObject* from, SceneObject* to, Action onColide, std::optional<float> speed) = 0;
  virtual void Shoot(Vector3 position, SceneObject* to, Action onColide, std::optional<float> speed) = 0;
};

struct IShellFactory : Interface {
  /// A new projectile, already in the pool. Throws for a kind that the settings lack.
  virtual IShellController& CreateShell(EShellType shell) = 0;
  /// A free projectile from the pool, or else a new one.
  virtual IShellController& TakeShell(EShellType shell) = 0;
};

struct IShellStorage : Interface {
  Event<IShellController&> OnAddShell;
  Event<IShellController&> OnRemoveShell;

  virtual void AddShell(EShellType type, IShellController& shell) = 0;
  virtual void RemoveShell(EShellType type, IShellController& shell) = 0;
  /// The first projectile of the kind that is not in flight.
  virtual IShellController* GetShell(EShellType type) const = 0;
};

}
