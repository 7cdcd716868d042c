/*
 * Moves the shop's list to a target over several frames, with one glide at a time. Each scroll
 * call goes through StartGlide, which stops the glide under way, and Update watches for the tap
 * that may end it.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "hub/equipment/shop/shop.h"
#include "hub/equipment/shop/shop_canvas_view.h"
#include "platform/core/frame_time.h"
#include "platform/scene/input.h"

namespace Meta::Shop::inline Controllers {

/// Glides the shop's list at a steady speed.
class ShopScrollController final : public IShopScrollController, public Common::Mediators::IUpdatable {
 public:
  ShopScrollController(ShopCanvasView& view, Common::RoutineManager::RoutineManagerController& routines,
                       const Time& time, const Input& input)
      : _view(view), _routines(routines), _time(time), _input(input) {}

  void ScrollTo(EShopElement shopElement) override;
  void ScrollUp() override { StartGlide(1, true); }
  void ScrollDown() override { StartGlide(0, true); }
  void Update(float deltaTime) override;

 private:
  void StartGlide(float target, bool yieldsToTap);
  // A run from 1 to 0 at two list lengths a second takes just under half a second, as the last
  // 0.05 is a jump.
  Routine Glide(float target);

  ShopCanvasView& _view;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Time& _time;
  const Input& _input;
  RoutineHandle _glide;
  bool _yieldsToTap = false;
};

}
