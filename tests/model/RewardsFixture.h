/*
 * Gives reward tests a known world: an engine without a screen, in-memory preferences, three
 * balls, one skin mission and two coin missions. The constructor resets the shared state first,
 * then fills the catalogue and missions, and last loads the inventory and equipment managers. From
 * there, what the code under test does flows back through callbacks and signals into plain vectors
 * that tests compare. The managers are run-wide and tied to the current load object, so a test
 * that needs other owned items calls LoadManagers again.
 */
#pragma once
// A headless engine with the run-wide statics reset, the shop managers filled for one load, a
// small ball catalogue and a mission list whose first coin mission carries the coin pictures.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/GameSignals.h"
#include "framework/states/RunStatics.h"
#include "model/DailyMissionsDB.h"
#include "model/EquipmentManager.h"
#include "model/InventoryManager.h"
#include "model/ShopItemDB.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "platform/render/Sprite.h"

namespace vendaloo::testing {

class RewardsTest : public ::testing::Test {
 protected:
  RewardsTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Time::Reset();
    // The statics outlive a test within one process, so they are reset here and again in the
    // destructor. The second reset also matters because callbacks given to the managers capture
    // this fixture.
    tovarn::ResetRunStatics();
    balls.dbKey = "balls";
    for (int i = 0; i < 3; ++i) AddBall("ball" + std::to_string(i));
    AddMission("win3", tovarn::ERewardType::Skin, nullptr);
    AddMission("coins", tovarn::ERewardType::Currency, &coinFill);
    AddMission("coins2", tovarn::ERewardType::Currency, &otherFill);
    // Index 1 is "coins", the first coin mission. It alone gets the outline, and "coins2" has a
    // different fill, so a creator that picked the wrong mission would show in the pictures.
    missions.elementsList[1].missionReward.SpriteOutLine = &coinOutline;
    LoadManagers({});
    platform::SignalHub::Get<tovarn::GrantCurrencySignal>().AddListener(
        [this](const tovarn::AddCurrencyInfo& info) { currencyGrants.push_back(info.ammount); });
    platform::SignalHub::Get<tovarn::GrantItemSignal>().AddListener(
        [this](const tovarn::GrantItemInfo& info) { itemGrants.push_back(info.ItemName); });
  }
  ~RewardsTest() override { tovarn::ResetRunStatics(); }

  void Frames(int count, float seconds = 1.0f / 50.0f) { engine.Ticks(count, seconds); }

  // A new load: the managers forget the reservations of the last one.
  void LoadManagers(const std::vector<std::string>& owned) {
    // The new load object replaces the old one, whose end cuts the managers off from it, so both
    // Init calls must follow at once. The worn array and the recorded vectors are not cleared and
    // carry over between loads.
    load = std::make_unique<Load>();
    InventoryManager::GetInstance().Init(*load, owned, [this](const std::string& key) { added.push_back(key); }, {},
                                         {});
    EquipmentManager::GetInstance().Init(
        *load, {"balls"},
        [this](const std::string& slot, const std::string& item) { equipped.push_back(slot + ":" + item); }, worn);
  }

  void AddBall(const std::string& key) {
    // Each sprite is allocated on its own, so the raw pointers in the catalogue stay valid when
    // the vector grows. The fill and the shop picture are the same sprite, which is unique to its
    // ball, while the outline is shared.
    sprites.push_back(std::make_unique<platform::Sprite>());
    ShopItemData& item = balls.elementsList.emplace_back();
    item.key = key;
    item.RewardFill = sprites.back().get();
    item.RewardOutLine = &skinOutline;
    item.sprite = sprites.back().get();
  }
  void AddMission(const std::string& key, tovarn::ERewardType type, const platform::Sprite* fill) {
    DailyMission& mission = missions.elementsList.emplace_back();
    mission.key = key;
    mission.missionReward.eRewardType = type;
    mission.missionReward.SpriteFill = fill;
  }

  class Load : public platform::Object {};

  // Declared first, so it is built before the other members and destroyed after them, including
  // the load object.
  platform::Engine engine;
  std::unique_ptr<Load> load;
  ShopItemDB balls;
  DailyMissionsDB missions;
  std::vector<std::unique_ptr<platform::Sprite>> sprites;
  platform::Sprite coinFill, otherFill, coinOutline, skinOutline;
  // One entry per slot name passed to the equipment manager, which writes equipped items straight
  // into it. It must therefore outlive the manager's use of it.
  std::array<std::string, 1> worn{"ball0"};
  std::vector<std::string> added, equipped, itemGrants;
  std::vector<int> currencyGrants;
};

}  // namespace vendaloo::testing
