// The key, the chest and the skin progress drawn by the window build under Xvfb: the key hanging
// in the fight, the counter slid in, the chest's slots filling, the grid with a coin and a skin
// chest open and the video offer, the skin panel at 75 % and 100 %. The pictures are kept in
// reward-shots/ under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/ChestCompositePanel.h"
#include "rewards/ChestObject.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/KeyComponent.h"
#include "rewards/SkinCompositePanel.h"
#include "scene/GameScene.h"
#include "support/Screenshot.h"

namespace vendaloo {
namespace {

using screenshots::Picture;
using screenshots::Rgb;

// The step handed to every tick, 0.02 s, so 50 frames make a second of game time and a limit
// written as 60 * 50 allows a minute.
constexpr float kFrame = 1.0f / 50.0f;
constexpr const char* kShots = "reward-shots";

// Bounds on each channel rather than one colour, so shading still counts: (230, 170, 60) passes,
// white fails on its blue and pure red on its green.
bool Gold(Rgb c) { return c.r > 200 && c.g > 140 && c.b < 130; }

glm::vec2 CentreOf(const platform::GameObject& object) {
  return platform::RectTransform::Of(const_cast<platform::GameObject&>(object)).ScreenRect().center();
}

// Runs the real scene in a 540 by 960 window from a stored record two keys and 75 % into its
// rewards. The scripted player fights; from the result on, the test presses the buttons itself.
class RewardsScreenshotTest : public ::testing::Test {
 protected:
  // The record, the scripted services and the random seed are in place before the scene loads,
  // since the scene starts from them. A skip or a failed assertion returns at once and leaves the
  // later members null.
  void SetUp() override {
    if (!screenshots::HasDisplay()) GTEST_SKIP() << "needs a display; RewardsScreenshotUnderXvfb runs it";
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Prefs::SetString(
        tovarn::kPlayerDataKey,
        R"({"completedLevelCount":3,"levelCount":3,"rewardInfo":{"KeysCount":2,"SkinProgress":0.75}})");
    // A fight the scripted player wins on the fourth level.
    platform::Random::InitState(1);
    std::string error;
    window_ = platform::Window::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window_, nullptr) << error;
    engine_ = screenshots::StartRendering(error);
    ASSERT_NE(engine_, nullptr) << error;
    tovarn::ResetRunStatics();
    sdk_ = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    RegisterGameScene();
    engine_->LoadSceneNow(kGameSceneIndex);
  }
  // Runs after a skipped or failed SetUp too, so it has to cope with a null engine and window. The
  // engine goes before the window it draws in, and the time settings are global, so they are put
  // back for the next test.
  void TearDown() override {
    tovarn::ResetRunStatics();
    platform::Services::Reset();
    engine_.reset();
    window_.reset();
    platform::Time::timeScale = 1;
    platform::Time::fixedDeltaTime = 0.02f;
  }

  static tovarn::EGamestate State() {
    return tovarn::Bootstrap::currentState ? tovarn::Bootstrap::GetCurrentGamestate() : tovarn::EGamestate{};
  }
  // Throws when the record is absent, so callers can use the reference without a null check. It is
  // looked up at each call.
  static tovarn::GameData& Game() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return *game;
    throw std::logic_error("no level is loaded");
  }
  // Tests the condition before each frame and once more at the end, so a condition already true
  // costs no frame and one met by the last frame still counts. The player acts before the tick
  // that handles its input. A condition that is never true simply plays maxFrames frames.
  template <class Done>
  bool PlayUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      player_.BeforeFrame();
      engine_->Tick(kFrame);
    }
    return done();
  }
  // Like PlayUntil but without the scripted player, so nothing is pressed while the panels
  // animate.
  template <class Done>
  bool WaitUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine_->Tick(kFrame);
    return done();
  }
  // Runs one more frame before the picture is kept, so the picture is a frame later than any
  // condition checked before the call.
  Picture Take(const std::string& name) {
    engine_->Tick(kFrame);
    return screenshots::Keep(*engine_, std::string(kShots) + "/" + name + ".png");
  }
  // Calls the chest's trigger directly, with no pointer position, so it does not show that a
  // finger could reach the chest.
  static void Tap(ChestObject& chest) {
    platform::PointerEventData press;
    chest.eventTrigger->OnPointerDown(press);
  }
  // How much of a widget's rectangle is gold.
  static int GoldIn(const Picture& shot, const platform::GameObject& widget) {
    return shot.Count(platform::RectTransform::Of(const_cast<platform::GameObject&>(widget)).ScreenRect(), Gold);
  }

  std::unique_ptr<platform::Window> window_;
  screenshots::RenderingEngine engine_;
  // Owned by Services, which took it in SetUp; the pointer must not be used once TearDown has
  // reset them.
  platform::ScriptedPublisherSdk* sdk_ = nullptr;
  AutoPlayer player_;
};

TEST_F(RewardsScreenshotTest, TheKeyTheChestAndTheSkinProgressShow) {
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Game; }, 3000));
  const platform::Ref<KeyComponent> key = Game().keyComponent;
  ASSERT_TRUE(key);
  // The fight's camera has come round to frame the key.
  const auto keyOnScreen = [&] {
    const glm::vec3 p = platform::Camera::main()->WorldToScreenPoint(key->transform().position());
    return glm::vec2(p.x, p.y);
  };
  // The 40 pixel margin keeps the area around the key inside the picture: on a 540 wide screen x
  // must lie between 40 and 500.
  const auto framed = [&] {
    const glm::vec2 p = keyOnScreen();
    return p.x > 40 && p.x < platform::Screen::width - 40 && p.y > 40 && p.y < platform::Screen::height - 40;
  };
  ASSERT_TRUE(PlayUntil(framed, 100)) << "the key stays off the screen";
  ASSERT_FALSE(key->wasActivated) << "taken before it was framed";
  // Read before Take runs its extra frame, so the key may have moved slightly in the picture; the
  // search square around the point allows for that.
  const glm::vec2 at = keyOnScreen();
  const Picture hanging = Take("key-in-fight");
  EXPECT_GT(hanging.Count(screenshots::Square({at.x, at.y}, 30), Gold), 40) << "no gold key where it hangs";

  // Leaving the fight also ends the wait, so a fight that finishes without the key fails at the
  // next line instead of running out all 3000 frames.
  ASSERT_TRUE(PlayUntil([&] { return key->wasActivated || State() != tovarn::EGamestate::Game; }, 60 * 50));
  ASSERT_TRUE(key->wasActivated);
  const auto* overlay = platform::FindObjectOfType<tovarn::CommonCanvasComponent>(true);
  ASSERT_TRUE(PlayUntil([&] { return overlay->keysAnimator->GetBool("Show"); }, 60));
  PlayUntil([] { return false; }, 20);  // slid in
  const Picture counter = Take("key-counter");
  // The two stored keys and the one just taken make three, so no slot may be left without gold.
  for (const auto& slot : overlay->keysImages)
    EXPECT_GT(GoldIn(counter, slot->gameObject()), 30) << slot->gameObject().name << " shows no gold key";

  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Result; }, 180 * 50));
  // Reaching the result does not tell who won, and the steps below need the win.
  ASSERT_TRUE(Game().win);
  // The level's coins taken as they are at the multiplier panel.
  auto& coins = *platform::FindObjectOfType<IncreaseRewardCompositeUI>(true);
  ASSERT_TRUE(WaitUntil([&] { return coins.refuseBtn->gameObject().activeInHierarchy(); }, 400));
  coins.refuseBtn->onClick.Invoke();
  coins.claimFinalBtn->onClick.Invoke();
  auto& chest = *platform::FindObjectOfType<ChestCompositePanel>(true);
  ASSERT_TRUE(WaitUntil([&] { return chest.gameObject().activeInHierarchy(); }, 600));
  WaitUntil([] { return false; }, 30);  // the third slot is filling
  const Picture filling = Take("chest-keys-filling");
  EXPECT_GT(GoldIn(filling, chest.keysFillImages[0]->gameObject()), 100);
  EXPECT_GT(GoldIn(filling, chest.keysFillImages[1]->gameObject()), 100);
  // Compared with the full first slot rather than with a fixed count, so it holds only while the
  // third is part way. A longer wait above could let it fill up and break this.
  EXPECT_LT(GoldIn(filling, chest.keysFillImages[2]->gameObject()),
            GoldIn(filling, chest.keysFillImages[0]->gameObject()));

  platform::GameObject& grid = *chest.chestObjects.front()->gameObject().parentObject();
  ASSERT_TRUE(WaitUntil([&] { return grid.activeSelf(); }, 100));
  // The skin chest, then two of coins: the offer follows the third.
  Tap(*chest.chestObjects[0]);
  Tap(*chest.chestObjects[1]);
  Tap(*chest.chestObjects[2]);
  WaitUntil([] { return false; }, 10);
  const Picture opened = Take("chest-grid-open");
  ASSERT_TRUE(chest.chestObjects[0]->uncountablerewardPanel->activeSelf());
  ASSERT_TRUE(chest.chestObjects[1]->countableRewardPanel->activeSelf());
  EXPECT_GT(GoldIn(opened, chest.chestObjects[1]->countableRewardImg->gameObject()), 200) << "no coins shown";
  // The fourth chest has not been tapped, so it stands for the closed ones.
  EXPECT_GT(GoldIn(opened, *chest.chestObjects[3]->chestIcon), 100) << "no closed chest";
  EXPECT_TRUE(chest.claimExtraKeysBtn->gameObject().activeInHierarchy());
  // Sampled 30 pixels off the button's centre, and judged by green against red rather than by an
  // exact shade.
  const Rgb offer = opened.Around(CentreOf(chest.claimExtraKeysBtn->gameObject()) + glm::vec2(0, 30), 3);
  EXPECT_GT(offer.g, offer.r) << "the offer's green button does not show";

  // Has to be set before the press, because the scripted video takes its outcome from it.
  sdk_->rewardedWatched = true;
  chest.claimExtraKeysBtn->onClick.Invoke();
  ASSERT_TRUE(WaitUntil([&] { return chest.HasTriesLeft(); }, 10));
  // Starts at 3 because chests 0 to 2 are open already. With all of them opened the next button
  // must show at once, without another frame.
  for (size_t i = 3; i < chest.chestObjects.size(); ++i) Tap(*chest.chestObjects[i]);
  ASSERT_TRUE(chest.NextBtn->gameObject().activeInHierarchy());
  WaitUntil([] { return false; }, 175);  // the coins have landed
  chest.NextBtn->onClick.Invoke();

  auto& skin = *platform::FindObjectOfType<SkinCompositePanel>(true);
  ASSERT_TRUE(WaitUntil([&] { return skin.rewardProgress->gameObject().activeInHierarchy(); }, 20));
  const Picture start = Take("skin-75");
  // stoi stops at the percent sign, so "76%" gives 76. The fill is already moving when the picture
  // is taken, hence the small range above 75.
  const int percent = std::stoi(skin.rewardProgress->text);
  EXPECT_GE(percent, 75);
  EXPECT_LE(percent, 77);
  // The claim button marks the end of the fill, so the second picture is taken only after it
  // shows.
  ASSERT_TRUE(WaitUntil([&] { return skin.claimBtn->gameObject().activeInHierarchy(); }, 100));
  const Picture full = Take("skin-100");
  EXPECT_EQ(skin.rewardProgress->text, "100%");
  // Only the top quarter of the picture changes as the fill rises past 75 %.
  const platform::UiRect picture = platform::RectTransform::Of(skin.fillImage->gameObject()).ScreenRect();
  // Counts the differing pixels along one row, over the middle 60 % of the width to keep off the
  // edges. For a picture 200 wide about 120 pixels are compared: more than 60 must differ at 0.84,
  // above the old fill line, and fewer than 12 at 0.4, below it.
  const auto changed = [&](float share) {
    int count = 0;
    const float y = picture.yMin() + share * picture.height;
    for (float x = picture.xMin() + 0.2f * picture.width; x < picture.xMax() - 0.2f * picture.width; x += 1)
      if (screenshots::Distance(start.At(glm::vec2(x, y)), full.At(glm::vec2(x, y))) > 60) ++count;
    return count;
  };
  EXPECT_GT(changed(0.84f), 0.5f * 0.6f * picture.width) << "the top did not fill";
  EXPECT_LT(changed(0.4f), 0.1f * 0.6f * picture.width) << "the filled part changed";
}

TEST(RewardsScreenshotUnderXvfb, PassesInAVirtualDisplay) {
  // The pattern matches the fixture above but not this suite, so the inner run does not start
  // itself again.
  screenshots::ExpectPassesInVirtualDisplay("RewardsScreenshotTest.*");
}

}  // namespace
}  // namespace vendaloo
