/*
 * Starts the sound transition and the loading screen with the same half second, so that both fades
 * run together.
 */
#include "battle_flow/result/hub_return.h"

namespace Game::Result::inline Controllers {

using Common::Mediators::ESceneType;

void HubReturn::Start() {
  constexpr float FadeTime = 0.5f;
  const auto loadHub = [this] {
    _time.SetTimeScale(1);
    _scenes.LoadScene(SceneName(ESceneType::Meta));
  };
  _sound.SceneTransition(FadeTime);
  _loadingScreen.Show(loadHub, FadeTime);
}

}
