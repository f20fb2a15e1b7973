/*
 * Settles on one reward record in stages, then builds the callback that grants it. A skin key
 * already in the template is kept if the player still lacks it; otherwise a random eligible
 * catalogue item is drawn, and coins are the fallback when none is eligible. The record's own
 * type, not the requested one, then decides whether the amount and coin pictures are applied and
 * which callback is returned. The callback shares ownership of the record, so it stays valid after
 * the caller lets go of it.
 */
#include "model/RewardCreator.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/GameSignals.h"
#include "framework/utilities/FramerokExtensions.h"
#include "model/DailyMissionsDB.h"
#include "model/EquipmentManager.h"
#include "model/InventoryManager.h"
#include "model/ShopItemDB.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Signals.h"

namespace vendaloo {

namespace {

using tovarn::ERewardType;
using tovarn::MissionReward;

// Coins take their pictures from the first mission that pays currency, so the mission list must
// contain one.
const MissionReward& CoinReward(const DailyMissionsDB& missions) {
  const DailyMission* coins = missions.FirstWithReward(ERewardType::Currency);
  if (!coins)
    throw std::logic_error("The mission list has no mission with a Currency reward; its pictures stand for coins");
  return coins->missionReward;
}

// Besides copying pictures and keys, this registers the item with the inventory as blocked for a
// reward. The record's type and amount are left alone.
void FillFromItem(MissionReward& reward, const ShopItemData& item, const ShopItemDB& catalogue) {
  reward.SpriteFill = item.RewardFill;
  reward.SpriteOutLine = item.RewardOutLine;
  reward.Icon = item.Icon();
  InventoryManager::GetInstance().AddAsBlockedForReward(item.ItemKey());
  reward.Key = item.ItemKey();
  reward.dbKey = catalogue.DBKey();
}

bool AnyMissionRewards(const DailyMissionsDB& missions, ERewardType type) { return missions.FirstWithReward(type); }

}  // namespace

RewardCreator::RewardCallback RewardCreator::GetRewardCallback(
    std::shared_ptr<MissionReward> missionReward, const ShopItemDB& shopItemDBs, const DailyMissionsDB& dailyMissionsDB,
    ERewardType eRewardType, std::shared_ptr<MissionReward>& missionRewardChanged, int ammount) {
  if (!missionReward) missionReward = std::make_shared<MissionReward>();
  // Points at the template's own record, so filling it in changes the template; only the coin
  // fallback below switches to a separate record.
  std::shared_ptr<MissionReward> reward = missionReward;
  const InventoryManager& inventory = InventoryManager::GetInstance();

  // Keep the skin chosen earlier while the player still lacks it.
  if (!reward->Key.empty() && !inventory.HasItem(reward->Key) && AnyMissionRewards(dailyMissionsDB, eRewardType)) {
    std::vector<const ShopItemData*> found;
    for (const ShopItemData& item : shopItemDBs.elementsList)
      if (item.ItemKey() == reward->Key) found.push_back(&item);
    platform::Log::Warning("was searching for key: " + reward->Key + ", found: " + std::to_string(found.size()));
    // Pictures and keys are filled in again from the catalogue, from the first match if several
    // items share the key. With no match the record stays as it was.
    if (!found.empty()) FillFromItem(*reward, *found.front(), shopItemDBs);
  }

  // Skipped when the kept skin has both its picture and its key, so the earlier choice is not
  // drawn again.
  if (!reward->SpriteFill || reward->Key.empty()) {
    std::vector<const ShopItemData*> candidates;
    for (const ShopItemData& item : shopItemDBs.elementsList)
      if (inventory.CanSetAsReward(item.ItemKey())) candidates.push_back(&item);
    platform::Log::Info("Items that can be a reward: " + std::to_string(candidates.size()));
    if (!candidates.empty()) {
      const int count = static_cast<int>(candidates.size());
      // The upper bound is exclusive: with 3 candidates the index is 0, 1 or 2.
      const int index = platform::Random::Range(0, count);
      platform::Log::Info("Random with max " + std::to_string(count - 1) + " - , is: " + std::to_string(index));
      FillFromItem(*reward, *candidates[static_cast<size_t>(index)], shopItemDBs);
    } else {
      // A deep copy, so that setting the amount below does not write into the mission list's
      // record.
      reward = std::make_shared<MissionReward>(CoinReward(dailyMissionsDB).DeepCopy());
    }
  }

  if (reward->eRewardType == ERewardType::Currency) {
    // The amount argument applies to currency only; a skin keeps the amount already in its record.
    reward->Ammount = ammount;
    const MissionReward& coins = CoinReward(dailyMissionsDB);
    reward->SpriteOutLine = coins.SpriteOutLine;
    reward->SpriteFill = coins.SpriteFill;
  }

  missionRewardChanged = reward;
  if (reward->eRewardType == ERewardType::Skin)
    platform::Log::Info("Chosen: " + tovarn::FramerokExtensions::GetName(reward->eRewardType));

  switch (reward->eRewardType) {
    case ERewardType::Skin:
      return [reward](platform::Object*, const tovarn::MissionOverArgs&) {
        platform::SignalHub::Get<tovarn::GrantItemSignal>().Dispatch({reward->Key, reward->Ammount});
        platform::Log::Warning(reward->Key + " is granted as reward");
        // Equip comes after the grant signal, and needs the catalogue's key as well as the item's.
        EquipmentManager::GetInstance().Equip(reward->Key, reward->dbKey, nullptr);
      };
    case ERewardType::Currency:
      return [reward](platform::Object*, const tovarn::MissionOverArgs&) {
        platform::Log::Warning("Adding currency as reward!!");
        platform::SignalHub::Get<tovarn::GrantCurrencySignal>().Dispatch({reward->Ammount});
      };
  }
  return {};
}

}  // namespace vendaloo
