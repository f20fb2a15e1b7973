// The coins drawn by the window build under Xvfb: a coin reward's burst scattered round its start
// and on its way to the counter, and the waiting screen of a video that is not ready. The pictures are
// kept in coin-shots/ under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/CoinsSpawner.h"
#include "model/RewardLoadManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Signals.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "support/Screenshot.h"

namespace vendaloo {
namespace {

using screenshots::Picture;
using screenshots::Rgb;

bool CoinGold(Rgb c) { return c.r > 200 && c.g > 130 && c.b < 130 && c.r > c.b + 100; }

class CoinsScreenshotTest : public ::testing::Test {
 protected:
  static constexpr float kRewardFrame = 1.0f / 50.0f;
  static constexpr const char* kRewardShots = "coin-shots";
  void SetUp() override {
    if (!screenshots::HasDisplay()) GTEST_SKIP() << "needs a display; CoinsScreenshotUnderXvfb runs it";
    platform::Log::SetQuiet(true);
    std::string error;
    window_ = platform::Window::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window_, nullptr) << error;
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Services::Reset();
    ads_ = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    platform::Random::InitState(3);
    engine_ = screenshots::StartRendering(error);
    ASSERT_NE(engine_, nullptr) << error;
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine_->LoadSceneNow(kGameSceneIndex);
  }
  void TearDown() override {
    CoinsSpawner::ClearQueue();
    tovarn::ResetRunStatics();
    engine_.reset();
    window_.reset();
    platform::Services::Reset();
  }

  static tovarn::GameData& Game() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return *game;
    throw std::logic_error("no GameData");
  }
  static platform::UiRect RectOf(platform::Component& widget) {
    return platform::RectTransform::Of(widget.gameObject()).ScreenRect();
  }
  // Draws one more frame and keeps it as coin-shots/<name>.png.
  Picture Take(const std::string& name) {
    engine_->Tick(kRewardFrame);
    return screenshots::Keep(*engine_, std::string(kRewardShots) + "/" + name + ".png");
  }

  std::unique_ptr<platform::Window> window_;
  screenshots::RenderingEngine engine_;
  platform::ScriptedPublisherSdk* ads_ = nullptr;
};

TEST_F(CoinsScreenshotTest, CoinsFlyFromTheMiddleToTheCounterWhileItClimbs) {
  engine_->Ticks(30, kRewardFrame);
  platform::Transform& middle = tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>().screen->transform();
  const Picture before = Take("before-coins");
  ASSERT_FALSE(before.empty());
  // What a coin reward does: the burst, and the grant that the counter draws.
  CoinsSpawner::SpawnToMoneyHolder(Game(), &middle);
  platform::SignalHub::Get<tovarn::GrantCurrencySignal>().Dispatch({100});
  engine_->Ticks(45, kRewardFrame);  // scattered
  const Picture scattered = Take("coins-scattered");
  const glm::vec2 centre = middle.position();
  const platform::UiRect around{centre.x - 140, centre.y - 140, 280, 280};
  EXPECT_GT(scattered.Count(around, CoinGold), before.Count(around, CoinGold) + 200) << "coins round the middle";
  engine_->Ticks(20, kRewardFrame);  // in flight to the counter
  const Picture flight = Take("coins-in-flight");
  const platform::UiRect counter = RectOf(*Game().MoneyHolder);
  EXPECT_GT(flight.Count(counter, CoinGold), 0) << "the counter's coin shows";
  EXPECT_GT(flight.Count(around, CoinGold) + flight.Count(platform::UiRect{centre.x, centre.y, 400, 800}, CoinGold),
            before.Count(around, CoinGold) + 50)
      << "coins on their way up";
}

TEST_F(CoinsScreenshotTest, TheWaitingScreenSpinsWhileNoVideoIsReady) {
  engine_->Ticks(30, kRewardFrame);
  ads_->rewardedAvailable = false;
  bool answered = false;
  RewardLoadManager::Instance()->ShowRewardedVideo([&](bool) { answered = true; });
  engine_->Ticks(5, kRewardFrame);
  const Picture waiting = Take("waiting-screen");
  ASSERT_FALSE(waiting.empty());
  // Dark over the whole screen, with the spinner's bright dots in its middle.
  const glm::vec2 middle(waiting.width() / 2.0f, waiting.height() / 2.0f);
  EXPECT_LT(waiting.Around(middle + glm::vec2(0, -waiting.height() / 3.0f), 4).Luma(), 70);
  const platform::UiRect spinner = RectOf(*RewardLoadManager::Instance()->loadingImage);
  EXPECT_GT(waiting.Count(spinner, [](Rgb c) { return c.Luma() > 180; }), 40);
  EXPECT_FALSE(answered);
}

TEST(CoinsScreenshotUnderXvfb, PassesInAVirtualDisplay) {
  screenshots::ExpectPassesInVirtualDisplay("CoinsScreenshotTest.*");
}

}  // namespace
}  // namespace vendaloo
