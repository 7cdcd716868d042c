#pragma once

#include "battle/input_player/input_player.h"
#include "frame/debug_game/debug_game.h"
#include "frame/mediators/mediators.h"
#include "platform/scene/input.h"

namespace Game::InputPlayer::inline Controllers {

/// Turns key presses into the battle's buttons. All but Escape are developer keys.
class InputController final : public IInputController, public Common::Mediators::IUpdatable {
 public:
  InputController(const Input& input, const Common::DebugGame::DebugSettings& debug) : _input(input), _debug(debug) {}

  void Update(float deltaTime) override;

 private:
  const Input& _input;
  const Common::DebugGame::DebugSettings& _debug;
};

}
