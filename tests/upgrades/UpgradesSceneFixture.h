#pragma once
// The real game scene, headless, with a player record seeded before the level loads: the upgrade
// buttons of that level and the stat registry, ready once the drawing waits for its first stroke.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "upgrades/PlayerStatsAdapter.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeUI.h"

namespace vendaloo::testing {

class UpgradesSceneTest : public ::testing::Test {
 protected:
  UpgradesSceneTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Services::Reset();
    ads = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
  }
  ~UpgradesSceneTest() override {
    tovarn::ResetRunStatics();
    platform::Services::Reset();
  }

  static constexpr float kFrame = 1.0f / 50.0f;

  // Stores `record` (JSON of the player record, or none) and loads a level over it.
  void StartLevel(const platform::json::Json& record = {}) {
    if (!record.is_null()) platform::Prefs::SetString(tovarn::kPlayerDataKey, record.dump());
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
    for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kFrame);
    ASSERT_TRUE(Ready());
    engine.Ticks(5, kFrame);
  }
  static bool Ready() {
    return tovarn::Bootstrap::currentState && tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Drawing &&
           tovarn::Bootstrap::systems.contains(typeid(PlayerStatsAdapter));
  }
  // A player past `completed` levels with `money` coins and these stored upgrade levels.
  static platform::json::Json Record(int completed, int money, const platform::json::Json& levels = {}) {
    platform::json::Json record = {
        {"completedLevelCount", completed}, {"levelCount", completed}, {"Currencies", {{"money", money}}}};
    if (levels.is_object()) {
      record["UpgradeDatas"] = platform::json::Json::array();
      for (const auto& [key, level] : levels.items())
        record["UpgradeDatas"].push_back({{"Key", key}, {"Level", level}});
    }
    return record;
  }

  static PlayerStatsAdapter& Stats() { return tovarn::Bootstrap::GetSystem<PlayerStatsAdapter>(); }
  static tovarn::DrawingUIScreen& Drawing() { return tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>(); }
  static Upgrade& Button(const std::string& key) {
    for (const auto& upgrade : Drawing().Upgrades)
      if (upgrade && upgrade->Key() == key) return *upgrade;
    throw std::logic_error("no upgrade button " + key);
  }
  static UpgradeUI& View(const std::string& key) { return *Button(key).upgradeUI; }
  static tovarn::PlayerData& Player() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* player = dynamic_cast<tovarn::PlayerData*>(item.get())) return *player;
    throw std::logic_error("no player record");
  }
  static tovarn::GameData& Game() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return *game;
    throw std::logic_error("no GameData");
  }
  static platform::json::Json Stored() {
    return platform::json::Json::parse(platform::Prefs::GetString(tovarn::kPlayerDataKey));
  }
  static int StoredLevel(const std::string& key) {
    const platform::json::Json stored = Stored();
    for (const auto& record : stored["UpgradeDatas"])
      if (record["Key"] == key) return record["Level"].get<int>();
    return -1;
  }

  // A press and release on the middle of a widget, as a finger would, and the frames after it.
  void Tap(const platform::GameObject& widget, int frames = 4) {
    const glm::vec2 centre =
        platform::RectTransform::Of(const_cast<platform::GameObject&>(widget)).ScreenRect().center();
    const glm::vec2 reference =
        centre * platform::PointerScript::kReferenceSize / glm::vec2(platform::Screen::width, platform::Screen::height);
    platform::PointerScript script;
    script.Press(0, reference).Release(1, reference);
    engine.Module<platform::InputModule>().Play(script);
    engine.Ticks(frames, kFrame);
  }
  // Presses whichever plate the button shows, the coins' or the video's.
  void Press(const std::string& key) {
    UpgradeUI& view = View(key);
    Tap(view.ShowsRewarded() ? *view.rewardedPanel : *view.currencyPanel);
  }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
  platform::ScriptedPublisherSdk* ads = nullptr;
};

}  // namespace vendaloo::testing
