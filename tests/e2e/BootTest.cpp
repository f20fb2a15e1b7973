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
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string rather than an error, so a later search in
// it simply finds nothing. Binary mode keeps the bytes exactly as the process wrote them.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the built binary as a separate process through the shell, so argument parsing, the exit
// code and the real output stream are covered too. The hundred frames are the limit within which
// the start sequence has to reach Drawing.
TEST(BootTest, BinaryBootsIntoDrawingAndSaysSoOnExit) {
  // The process id keeps test processes running side by side out of each other's directory; the
  // removal clears what an earlier process with the same id may have left.
  const fs::path scratch = fs::temp_directory_path() / ("vendaloo-boot-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path out = scratch / "stdout";
  const std::string command = std::string("'") + VENDALOO_BINARY + "' --headless --frames 100 --data-dir '" +
                              (scratch / "data").string() + "' >'" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only once
  // WIFEXITED holds. A failed assertion leaves the test here, so the scratch directory then stays
  // on disk.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The newline in the searched text makes the state's name end there, so a longer name beginning
  // with Drawing would not match.
  EXPECT_NE(ReadFile(out).find("Current state: Drawing\n"), std::string::npos) << ReadFile(out);
  fs::remove_all(scratch);
}

// A launch over a stored record the game cannot use whole: it starts, says which field, and what
// the player had is still in the store.
struct BrokenRecord {
  const char* name;
  const char* key;
  // Written to the store as it stands, so it may be text that does not parse at all.
  const char* text;
  const char* logged;     // part of the log line naming the field
  // The same key when the record stays in place, or the key with .broken added when the text is
  // set aside.
  const char* keptUnder;  // where the stored text is found after the run
};

class BootWithBrokenRecordTest : public ::testing::TestWithParam<BrokenRecord> {};

// Seeds the store from this process, lets the binary run over it, then opens the store again to
// see what is left. Standard error is kept here, unlike in the plain boot test, because the
// complaint is looked for there.
TEST_P(BootWithBrokenRecordTest, StartsLogsTheFieldAndKeepsTheStoredText) {
  const BrokenRecord& record = GetParam();
  const fs::path scratch =
      fs::temp_directory_path() / ("vendaloo-broken-" + std::string(record.name) + "-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  {
    // The inner block destroys this store before the binary opens the same database file, so the
    // two processes never hold it at once.
    platform::SqlitePrefsStore store(scratch / "data" / "prefs.sqlite");
    store.Set(record.key, record.text);
  }
  const fs::path out = scratch / "stdout";
  const fs::path err = scratch / "stderr";
  const std::string command = std::string("'") + VENDALOO_BINARY + "' --headless --frames 100 --data-dir '" +
                              (scratch / "data").string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(err);
  EXPECT_NE(ReadFile(out).find("Current state: Drawing\n"), std::string::npos) << ReadFile(err);
  EXPECT_NE(ReadFile(err).find(record.logged), std::string::npos) << ReadFile(err);
  platform::SqlitePrefsStore store(scratch / "data" / "prefs.sqlite");
  // A missing key turns into a readable placeholder, so the failure message shows that the text
  // was lost. The comparison is of the whole text: a repaired or reformatted copy fails.
  EXPECT_EQ(store.Get(record.keptUnder).value_or("(nothing)"), record.text);
  fs::remove_all(scratch);
}

// The first record is well formed and only names a blueprint that has no template, so it stays
// under its own key. The others cannot be read: 3000000000 is above the 32-bit maximum of
// 2147483647, -2147483649 is one below the minimum, and 1e400 is beyond a double's range of about
// 1.8e308, so it already fails as JSON. The last argument names each test after its record, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, BootWithBrokenRecordTest,
    ::testing::Values(BrokenRecord{"BlueprintWithoutTemplate", "bluePrintDataKey",
                                   R"({"unlockedBluePrints":["Default","Submarine"],"selectedBluePrint":"Submarine"})",
                                   R"(Selected blueprint "Submarine" has no template)", "bluePrintDataKey"},
                      BrokenRecord{"HugeMoney", "saveKey", R"({"levelCount":3,"Currencies":{"money":3000000000}})",
                                   R"(field "Currencies.money")", "saveKey.broken"},
                      BrokenRecord{"NegativeBeyondRange", "saveKey", R"({"levelCount":-2147483649})",
                                   R"(field "levelCount")", "saveKey.broken"},
                      BrokenRecord{"Fraction", "saveKey", R"({"levelCount":2.5})", R"(field "levelCount")",
                                   "saveKey.broken"},
                      BrokenRecord{"NonFinite", "saveKey", R"({"rewardInfo":{"SkinProgress":null}})",
                                   R"(field "rewardInfo.SkinProgress")", "saveKey.broken"},
                      BrokenRecord{"Overflowing", "saveKey", R"({"rewardInfo":{"SkinProgress":1e400}})", "is not JSON",
                                   "saveKey.broken"}),
    [](const auto& info) { return info.param.name; });

class SceneTest : public ::testing::Test {
 protected:
  // The empty in-memory store goes in before the scene loads, so no test sees another's saved
  // record. The engine is a member and therefore already built when this body runs.
  SceneTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    vendaloo::RegisterGameScene();
    engine.LoadSceneNow(vendaloo::kGameSceneIndex);
  }
  // This body runs before the engine member is destroyed, so the statics are reset while the
  // engine still exists.
  ~SceneTest() override { tovarn::ResetRunStatics(); }

  // Press and release each get a frame of their own. The centre is taken once, before the press,
  // and the object is not touched afterwards, since the tap may reload the scene that owns it.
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
  // The constructor has already loaded the scene over an empty store, so a second load is needed
  // for the record set above to be read.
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
  // No tick follows before the text is checked, so the overlay has to follow the money at once.
  player->Currencies.Money(40);
  EXPECT_EQ(loading.CommonCanvasComponent()->MoneyText()->text, "40");
  const std::string before = platform::json::ToText(*player);
  // Both go with the scene: a restart that only saves, or loads another scene, keeps them.
  std::weak_ptr<platform::Object> oldRecord;
  // A weak pointer does not keep the record alive, so its expiry later proves that nothing else
  // does. After the reload the raw player pointer and the loading reference must not be used.
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (item.get() == player) oldRecord = item;
  const platform::Ref<platform::GameObject> oldScreen(loading.gameObject());

  TapCentreOf(loading.CommonCanvasComponent()->RestartTrigger()->gameObject());
  ASSERT_TRUE(platform::Prefs::HasKey("saveKey"));
  // Checked before further ticks: the save has to happen within the tap's two frames, and its text
  // must equal the snapshot exactly.
  EXPECT_EQ(platform::Prefs::GetString("saveKey"), before);
  engine.Ticks(3);

  EXPECT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Drawing);
  // A reload has to replace the injected items; adding to the old ones would give more than three.
  EXPECT_EQ(tovarn::Bootstrap::itemsToInject.size(), 3u);
  tovarn::PlayerData* reloaded = nullptr;
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* record = dynamic_cast<tovarn::PlayerData*>(item.get())) reloaded = record;
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(oldRecord.expired()) << "the record of the first load is gone";
  EXPECT_FALSE(oldScreen) << "the scene was loaded again";
  EXPECT_EQ(platform::SceneManager::GetActiveSceneIndex(), vendaloo::kGameSceneIndex);
  // Every field as it was, but the upgrades' basePrice, which each scene start raises by the
  // definition's startPrice.
  platform::json::Json now = platform::json::Json::parse(platform::json::ToText(*reloaded));
  platform::json::Json was = platform::json::Json::parse(before);
  // Must be an assertion, because the loop indexes both arrays by the size of one.
  ASSERT_EQ(now["UpgradeDatas"].size(), was["UpgradeDatas"].size());
  for (size_t i = 0; i < now["UpgradeDatas"].size(); ++i) {
    // The snapshot was taken after the first start, so exactly one more raise separates the two: a
    // stored 50 must now read 100.
    EXPECT_EQ(now["UpgradeDatas"][i]["basePrice"].get<int>(), was["UpgradeDatas"][i]["basePrice"].get<int>() + 50);
    // Dropped from both sides so that the comparison below can stay strict for all other fields.
    now["UpgradeDatas"][i].erase("basePrice");
    was["UpgradeDatas"][i].erase("basePrice");
  }
  EXPECT_EQ(now, was);
  EXPECT_EQ(tovarn::UIManager::GetUIScreen<tovarn::LoadingUIScreen>().CommonCanvasComponent()->MoneyText()->text, "40");
}

}  // namespace
