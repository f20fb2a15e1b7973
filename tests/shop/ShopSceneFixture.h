#pragma once
// The real game scene, headless, with a player record seeded before the level loads: the shop
// of that level, ready once the drawing waits for its first stroke.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/EquipmentManager.h"
#include "model/InventoryManager.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "scene/GameScene.h"
#include "shop/PanelItem.h"
#include "shop/ShopLoaderSystem.h"

namespace vendaloo::testing {

class ShopSceneTest : public ::testing::Test {
 protected:
  ShopSceneTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Services::Reset();
    ads = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
  }
  ~ShopSceneTest() override {
    ResetStatics();
    platform::Services::Reset();
  }
  static void ResetStatics() { tovarn::ResetRunStatics(); }

  static constexpr float kFrame = 1.0f / 50.0f;

  // Stores `record` (JSON text of the player record, or none) and loads a level over it.
  void StartLevel(const std::string& record = "") {
    if (!record.empty()) platform::Prefs::SetString(tovarn::kPlayerDataKey, record);
    ResetStatics();  // as a restart leaves them
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
    for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kFrame);
    ASSERT_TRUE(Ready());
  }
  static bool Ready() {
    return tovarn::Bootstrap::currentState && tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Drawing &&
           tovarn::Bootstrap::systems.contains(typeid(ShopLoaderSystem)) &&
           tovarn::Bootstrap::systems.at(typeid(ShopLoaderSystem));
  }
  // Past the shop's second putting on of the worn skins.
  void Settle() { engine.Ticks(30, kFrame); }

  ShopLoaderSystem& Shop() const { return tovarn::Bootstrap::GetSystem<ShopLoaderSystem>(); }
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
  // A stored record without the upgrades' basePrice, which every scene start raises.
  static platform::json::Json WithoutBasePrices(const std::string& text) {
    platform::json::Json record = platform::json::Json::parse(text);
    for (auto& upgrade : record["UpgradeDatas"]) upgrade.erase("basePrice");
    return record;
  }
  // A player record with these fields over a new one's, past the first level (which hides the
  // shop button).
  static std::string Record(int money, const platform::json::Json& inventory, const platform::json::Json& equipment) {
    platform::json::Json record = platform::json::Json::object();
    record["completedLevelCount"] = 1;
    record["Currencies"] = {{"money", money}};
    record["Inventory"] = inventory;
    record["Equipment"] = equipment;
    return record.dump();
  }
  PanelItem& Cell(const std::string& key) const { return *Shop().shopUIItemsDict.at(key); }
  static EEquipmentStatus StatusOf(const std::string& key, const std::string& dbKey) {
    return tovarn::Bootstrap::GetSystem<ShopLoaderSystem>().GetItemStatus(key, dbKey);
  }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
  platform::ScriptedPublisherSdk* ads = nullptr;
};

// What a cell shows: "price", "lock", "check" or "worn" (check and the selected border).
inline std::string LookOf(const PanelItem& cell) {
  if (cell.lockView && cell.lockView->activeSelf()) return "lock";
  if (cell.checkmark && cell.checkmark->activeSelf())
    return cell.borderImage && cell.borderImage->sprite == cell.selectedBorder ? "worn" : "check";
  if (cell.priceHolder && cell.priceHolder->activeSelf()) return "price";
  return "none";
}

}  // namespace vendaloo::testing
