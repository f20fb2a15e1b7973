/*
 * Picks the main prize from the ball-skin catalogue and later finds the picture for the stored
 * prize key. Both steps read shopBallSkinsDb, which may be null, and report through allIsOpened
 * when there is no prize to win.
 */
#include "daily/DailyMissionConfig.h"

#include <set>

#include "model/InventoryManager.h"
#include "model/ShopItemDB.h"
#include "platform/Random.h"

namespace vendaloo {

std::string DailyMissionConfig::GetMainMissionItem(bool& allIsOpened) const {
  std::vector<const ShopItemData*> candidates;
  if (shopBallSkinsDb)
    for (const ShopItemData& item : shopBallSkinsDb->elementsList)
      if (item.ERarity == ERarity::epic && InventoryManager::GetInstance().CanSetAsReward(item.key))
        candidates.push_back(&item);
  allIsOpened = candidates.empty();
  if (allIsOpened) {
    if (!shopBallSkinsDb || shopBallSkinsDb->elementsList.empty()) return {};
    return shopBallSkinsDb->elementsList.front().key;
  }
  // The list is not empty here, and the index must stay below its size, so Range has to leave out
  // its upper bound.
  return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))]->key;
}

const platform::Sprite* DailyMissionConfig::GetItemSprite(const std::string& key, bool& allIsOpened) const {
  allIsOpened = key.empty();
  if (!shopBallSkinsDb) return nullptr;
  if (allIsOpened)
    return shopBallSkinsDb->elementsList.empty() ? nullptr : shopBallSkinsDb->elementsList.front().sprite;
  const ShopItemData* item = shopBallSkinsDb->Find(key);
  return item ? item->sprite : nullptr;
}

// Repeated types collapse in the set: a pool with types A, A, B gives 2.
int DailyMissionConfig::DistinctTypes() const {
  std::set<tovarn::EDailyMissionType> types;
  for (const Mission& mission : missions) types.insert(mission.type);
  return static_cast<int>(types.size());
}

}  // namespace vendaloo
