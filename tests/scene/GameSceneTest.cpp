// The game scene as its builders put it together: each stage builds on what the screens, states,
// installers and drawing builders handed on, so what one made is what the next one wired.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ShootingSystem.h"
#include "drawing/BallsPool.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/MenuUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/GameStateSetuper.h"
#include "framework/states/RunStatics.h"
#include "levels/LoadEnvironmentSystem.h"
#include "levels/ShowEnemieEmojiSystem.h"
#include "model/HapticManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/render/Camera.h"
#include "rewards/ShowResultSystem.h"
#include "scene/CameraHandover.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
  }
  ~GameSceneTest() override { tovarn::ResetRunStatics(); }

  template <class T>
  static T& Only() {
    T* found = platform::FindObjectOfType<T>(true);
    EXPECT_NE(found, nullptr);
    if (!found) throw std::logic_error("missing in the scene");
    return *found;
  }
  // The state whose child the system's object is.
  static tovarn::EGamestate StateOf(const platform::Component& system) {
    const platform::Transform* parent = system.transform().parent();
    EXPECT_NE(parent, nullptr);
    const auto* state = parent ? parent->gameObject().GetComponent<tovarn::GameStateSetuper>() : nullptr;
    EXPECT_NE(state, nullptr);
    return state ? state->type : tovarn::EGamestate::Loading;
  }

  platform::Engine engine;
};

TEST_F(GameSceneTest, EachStageWiresWhatTheBuildersBeforeItMade) {
  EXPECT_EQ(StateOf(Only<LoadEnvironmentSystem>()), tovarn::EGamestate::Drawing);
  EXPECT_EQ(StateOf(Only<ShowEnemieEmojiSystem>()), tovarn::EGamestate::Result);

  // The drawing's framing on the main camera is the one the fight's cameras take over from.
  platform::Camera* main = platform::Camera::main();
  ASSERT_NE(main, nullptr);
  auto* framing = main->gameObject().GetComponent<platform::MultiTargetCamera>();
  ASSERT_NE(framing, nullptr);
  EXPECT_TRUE(Only<CameraHandover>().drawingFraming == framing);

  // The ball pool takes the shared records from the scene's one injections installer.
  const auto& injectees = Only<tovarn::InjectionsInstaller>().injectees;
  const auto& pool = Only<BallsPool>();
  EXPECT_EQ(std::count_if(injectees.begin(), injectees.end(), [&](const auto& ref) { return ref == &pool; }), 1);

  // The fight and the result buzz the drawing stage's haptics; the menu opens the shop with the
  // drawing screen's button.
  HapticManager& haptics = Only<HapticManager>();
  EXPECT_TRUE(Only<ShootingSystem>().hapticManager == &haptics);
  EXPECT_TRUE(Only<ShowResultSystem>().hapticManager == &haptics);
  ASSERT_NE(Only<tovarn::DrawingUIScreen>().ShopButton(), nullptr);
  EXPECT_EQ(Only<tovarn::MenuUIScreen>().OpenShopBtn(), Only<tovarn::DrawingUIScreen>().ShopButton());
}

// A fresh run: the reset takes every template away, and the next build registers each one the
// first build did, so a level started after it builds its fighters, environment and shop.
TEST_F(GameSceneTest, ABuildAfterTheResetRegistersEveryTemplateAgain) {
  const std::vector<std::string> built = platform::PrefabRegistry::Names();
  ASSERT_FALSE(built.empty());
  for (const char* name : {"Bullet", "ShopPanel", "EnvironmentDefault", "PilotPilot"})
    EXPECT_NE(std::find(built.begin(), built.end(), name), built.end()) << name;

  tovarn::ResetRunStatics();
  EXPECT_EQ(platform::PrefabRegistry::Names(), std::vector<std::string>{});

  RegisterGameScene();
  engine.LoadSceneNow(kGameSceneIndex);
  EXPECT_EQ(platform::PrefabRegistry::Names(), built);
  engine.Ticks(3);
  EXPECT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Drawing);
}

}  // namespace
}  // namespace vendaloo
