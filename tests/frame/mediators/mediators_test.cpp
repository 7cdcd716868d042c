/*
 * Checks the order in which a scene's services are started and updated. Small steps append a word
 * to one shared text when they are called, so the whole start-up can be compared as a single
 * string. Building the container sets everything off, and ticking it drives the updatables.
 */
#include <gtest/gtest.h>

#include "frame/mediators/initialize_mediator_controller.h"
#include "frame/mediators/mediators_installers.h"
#include "platform/core/frame_time.h"

namespace Common::Mediators {
namespace {

struct Steps {
  std::string Text;
};

// Stands for several roles at once. Its Initialize without arguments serves two interfaces, so
// "init" is written once for each of them that is called.
struct OuterSteps : IDataInitialize,
                    IInitialize,
                    Sound::ISoundInitialize,
                    Plugins::RewardedAd::IRewardedAdInitializeController {
  explicit OuterSteps(Steps& steps) : Taken(steps) {}
  void SetupData() override { Taken.Text += "data "; }
  void Initialize(ESceneType) override { Taken.Text += "music "; }
  // The adverts and the controllers share this name.
  void Initialize() override { Taken.Text += "init "; }
  Steps& Taken;
};

struct LaunchStep : Analitycs::IAnalyticsSceneController {
  explicit LaunchStep(Steps& steps) : Taken(steps) {}
  void Initialize(ESceneType scene) override { Taken.Text += EnumName(scene) + " "; }
  Steps& Taken;
};

// Writes its letter, so the text shows the place of its group and its place within the group.
struct GroupStep : IPreInitialize {
  GroupStep(EInitializationOrder order, char name, Steps& steps) : Order(order), Name(name), Taken(steps) {}
  EInitializationOrder InitializationOrder() const override { return Order; }
  void Initialize() override { Taken.Text += {Name, ' '}; }
  EInitializationOrder Order;
  char Name;
  Steps& Taken;
};

struct Updated : IUpdatable {
  void Update(float) override { OnUpdate(); }
  Action OnUpdate;
};

struct SceneMediators : testing::Test {
  SceneMediators() {
    Services.BindInstance(Clock);
    Services.BindInstance(Taken);
    // Bound first although it belongs to the second group, so that the order of binding alone
    // would give the wrong result. Within a group the order of binding holds, a before b.
    Services.Bind<GroupStep>(EInitializationOrder::Second, 'c');
    Services.Bind<GroupStep>(EInitializationOrder::First, 'a');
    Services.Bind<GroupStep>(EInitializationOrder::First, 'b');
    Services.Bind<OuterSteps>();
    Services.Bind<LaunchStep>();
  }

  // Declared before the container, which holds references to them, and therefore destroyed after
  // it.
  Time Clock;
  Steps Taken;
  Container Services;
};

TEST_F(SceneMediators, ASceneReportsItsLaunchOnceItIsPrepared) {
  Services.Install(MediatorsInstaller{ESceneType::Meta});
  Services.Build();
  // Data comes first, then the groups, music, the report of the launch, and last the two plain
  // initializations.
  EXPECT_EQ(Taken.Text, "data a b c music Meta init init ");
}

TEST_F(SceneMediators, ThePreloaderReportsFirstAndSetsUpNoAdverts) {
  Services.Install(MediatorsRemoteInstaller{});
  Services.Build();
  // The report moves to the front, and a single "init" remains because the adverts are not set up.
  EXPECT_EQ(Taken.Text, "Preloader data a b c music init ");
}

TEST_F(SceneMediators, ChangesToTheUpdatablesCountFromTheNextFrame) {
  Updated first, removed, added;
  Services.Install(MediatorsRemoteInstaller{});
  Services.BindInstance(first);
  Services.BindInstance(removed);
  Services.Build();
  IUpdateMediator& mediator = Services.Resolve<IUpdateMediator>();
  std::string updates;
  removed.OnUpdate = [&] { updates += "r"; };
  added.OnUpdate = [&] { updates += "a"; };
  // Changes the list while it is being walked. The removed one still gets its update in this
  // frame, and the added one waits for the next, so two ticks give f and r, then a.
  first.OnUpdate = [&] {
    updates += "f";
    mediator.RemoveUpdatable(first);
    mediator.RemoveUpdatable(removed);
    mediator.AddUpdatable(added);
  };

  Services.Tick();
  Services.Tick();

  EXPECT_EQ(updates, "fra");
}

}
}
