#pragma once

#include <vector>

#include "frame/mediators/mediators.h"
#include "platform/core/container.h"
#include "platform/core/frame_time.h"

namespace Common::Mediators::inline Controllers {

/// Updates every bound updatable once a frame, and after them those that were added at run time.
class UpdateMediatorController final : public IUpdateMediator, public IAfterBuild, public IFrameHook {
 public:
  UpdateMediatorController(Container& container, const Time& time) : _container(container), _time(time) {}

  void AddUpdatable(IUpdatable& updatable) override;
  void RemoveUpdatable(IUpdatable& updatable) override;
  void AfterBuild() override;
  void Tick() override;

 private:
  Container& _container;
  const Time& _time;
  std::vector<IUpdatable*> _updatables;
};

}
