#pragma once

#include "frame/analytics/analytics.h"
#include "frame/mediators/mediators.h"
#include "frame/rewarded_ad/rewarded_ad.h"
#include "frame/sound/sound.h"
#include "platform/core/container.h"

namespace Common::Mediators::inline Controllers {

/// The steps of a scene's start-up, which its two variants put in order. A failure in one stops the rest.
class SceneStartUp : public IAfterBuild {
 public:
  SceneStartUp(ESceneType sceneType, Container& container, Sound::ISoundInitialize& soundInitialize,
               Analitycs::IAnalyticsSceneController& launches);

 protected:
  /// The configuration, the stores' defaults and the music.
  void Prepare();
  void ReportLaunch();
  void InitializeControllers();

 private:
  ESceneType _sceneType;
  Container& _container;
  Sound::ISoundInitialize& _soundInitialize;
  Analitycs::IAnalyticsSceneController& _launches;
};

/// Starts the hub or a battle scene.
class InitializeMediatorController final : public SceneStartUp {
 public:
  InitializeMediatorController(ESceneType sceneType, Container& container, Sound::ISoundInitialize& soundInitialize,
                               Analitycs::IAnalyticsSceneController& launches,
                               Plugins::RewardedAd::IRewardedAdInitializeController& adverts);

  void AfterBuild() override;

 private:
  Plugins::RewardedAd::IRewardedAdInitializeController& _adverts;
};

/// Starts the preloader, which reports its launch before anything else and sets up no adverts.
class InitializeMediatorRemoteController final : public SceneStartUp, public IInitializeMediatorController {
 public:
  using SceneStartUp::SceneStartUp;

  void AfterBuild() override;
};

}
