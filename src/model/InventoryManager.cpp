/*
 * Answers ownership and reward questions from key sets held in memory. Init replaces all of them
 * at once, and its owner then opens the writes. AddItem changes only the set here and leaves it to
 * onAdded to carry the change further.
 */
#include "model/InventoryManager.h"

#include "platform/Log.h"

namespace vendaloo {

void InventoryManager::Init(const platform::Object& owner, const std::vector<std::string>& inventoryKeys,
                            AddedCallback added, const std::vector<std::string>& unLockedKeys,
                            std::unordered_set<std::string> refused) {
  inventory = {inventoryKeys.begin(), inventoryKeys.end()};
  unLockedItems = {unLockedKeys.begin(), unLockedKeys.end()};
  // Blocks start empty with each Init, while the refused keys are handed in by the caller.
  blockedForRewards.clear();
  refusedFromThisReward = std::move(refused);
  onAdded = std::move(added);
  owner_ = platform::Ref<const platform::Object>(owner);
}

bool InventoryManager::CheckReady(const char* operation, const std::string& itemKey) const {
  if (owner_) return true;
  platform::Log::Error(std::string("InventoryManager.") + operation + "(\"" + itemKey +
                       "\") before the shop has filled it for this level; nothing changes");
  return false;
}

void InventoryManager::AddItem(const std::string& itemKey) {
  if (!CheckReady("AddItem", itemKey)) return;
  inventory.insert(itemKey);
  if (onAdded) onAdded(itemKey);
}

// An item qualifies when its key is not empty and it is neither owned, blocked nor refused. Being
// locked does not rule it out here.
bool InventoryManager::CanSetAsReward(const std::string& itemKey) const {
  if (itemKey.empty() || inventory.contains(itemKey) || blockedForRewards.contains(itemKey)) return false;
  return !refusedFromThisReward.contains(itemKey);
}

void InventoryManager::AddAsBlockedForReward(const std::string& itemKey) {
  if (!CheckReady("AddAsBlockedForReward", itemKey)) return;
  blockedForRewards.insert(itemKey);
}

}  // namespace vendaloo
