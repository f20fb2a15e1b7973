// The real scene, headless: the start sequence, the shared overlay and the restart button.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "framework/records/PlayerData.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/LoadingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(BootTest, BinaryBootsIntoDrawingAndSaysSoOnExit) {
  const fs::path scratch = fs::temp_directory_path() / ("vendaloo-boot-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path out = scratch / "stdout";
  const std::string command = std::string("'") + VENDALOO_BINARY + "' --headless --frames 100 --data-dir '" +
                              (scratch / "data").string() + "' >'" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadFile(out).find("Current state: Drawing\n"), std::string::npos) << ReadFile(out);
  fs::remove_all(scratch);
}

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    vendaloo::RegisterGameScene();
    engine.LoadSceneNow(vendaloo::kGameSceneIndex);
  }
  ~SceneTest() override {
    tovarn::Bootstrap::ResetStateEvents();
    tovarn::Bootstrap::currentState.reset();
    tovarn::Bootstrap::gameStates.clear();
    tovarn::Bootstrap::systems.clear();
    tovarn::Bootstrap::itemsToInject.clear();
  }

  void TapCentreOf(platform::GameObject& object) {
    const glm::vec2 centre = platform::RectTransform::Of(object).ScreenRect().center();
    platform::Input::FeedPointerPress(centre);
    engine.Tick(0.02f);
    platform::Input::FeedPointerRelease(centre);
    engine.Tick(0.02f);
  }

  platform::Engine engine;
};

TEST_F(SceneTest, StartSequenceRunsThroughLoadingIntoDrawingWithTheStoredMoneyShown) {
  platform::Prefs::SetString("saveKey", R"({"Currencies":{"money":250}})");
  engine.LoadSceneNow(vendaloo::kGameSceneIndex);
  platform::LogCapture log;
  engine.Ticks(3);
  EXPECT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Drawing);
  EXPECT_EQ(tovarn::Bootstrap::GetLastGamestate(), tovarn::EGamestate::Loading);
  EXPECT_TRUE(log.Contains("Changing game state to: Drawing", platform::LogLevel::Info));

  auto& loading = tovarn::UIManager::GetUIScreen<tovarn::LoadingUIScreen>();
  tovarn::CommonCanvasComponent* overlay = loading.CommonCanvasComponent();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->MoneyText()->text, "250");
  EXPECT_FALSE(loading.screen->activeSelf());
  EXPECT_TRUE(tovarn::UIManager::GetUIScreen(tovarn::EGamestate::Drawing).screen->activeSelf());
}

TEST_F(SceneTest, RestartButtonSavesAndReloadsIntoDrawingWithEqualStoredFields) {
  engine.Ticks(3);
  auto& loading = tovarn::UIManager::GetUIScreen<tovarn::LoadingUIScreen>();
  tovarn::PlayerData* player = nullptr;
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* record = dynamic_cast<tovarn::PlayerData*>(item.get())) player = record;
  ASSERT_NE(player, nullptr);
  player->levelCount = 3;
  player->Currencies.Money(40);
  EXPECT_EQ(loading.CommonCanvasComponent()->MoneyText()->text, "40");
  const std::string before = platform::json::ToText(*player);

  TapCentreOf(loading.CommonCanvasComponent()->RestartTrigger()->gameObject());
  ASSERT_TRUE(platform::Prefs::HasKey("saveKey"));
  EXPECT_EQ(platform::Prefs::GetString("saveKey"), before);
  engine.Ticks(3);

  EXPECT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Drawing);
  EXPECT_EQ(tovarn::Bootstrap::itemsToInject.size(), 3u);
  tovarn::PlayerData* reloaded = nullptr;
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* record = dynamic_cast<tovarn::PlayerData*>(item.get())) reloaded = record;
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(platform::json::ToText(*reloaded), before);
  EXPECT_EQ(tovarn::UIManager::GetUIScreen<tovarn::LoadingUIScreen>().CommonCanvasComponent()->MoneyText()->text, "40");
}

}  // namespace
