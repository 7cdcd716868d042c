/*
 * Holds the settings from which the result bindings are made: each struct carries a window
 * template, and the Classic and duel ones add the delays that Install binds as a value.
 */
#pragma once

#include "battle_flow/result/result.h"
#include "battle_flow/result/result_canvas_view.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::Result::inline Installers {

struct ResultInstaller {
  ResultTimeSettings Delays;
  Template<ResultCanvasView> Window;

  void Install(Container& container) const;
};

struct HeroResultInstaller {
  ResultTimeSettings Delays;
  Template<ResultCanvasView> Window;

  void Install(Container& container) const;
};

struct AdventureResultInstaller {
  Template<ResultCanvasView> Window;

  void Install(Container& container) const;
};

}
