#pragma once
// InventoryManager: what the player owns, which locked items are unlocked, and which items may
// be offered as a reward now. One instance for the whole run; the shop fills it from each
// load's player record. Writes are refused (an error, nothing changes) until the shop of the
// current load has called Init: the record of an earlier load is gone.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/events/Singleton.h"
#include "platform/Object.h"
#include "platform/Ref.h"

namespace vendaloo {

class InventoryManager : public tovarn::MySingleton<InventoryManager> {
 public:
  using AddedCallback = std::function<void(const std::string&)>;

  // `owner` is the object of this load that filled the managers; writes end with it.
  void Init(const platform::Object& owner, const std::vector<std::string>& inventory, AddedCallback onAdded,
            const std::vector<std::string>& unLockedItems, std::unordered_set<std::string> refusedFromThisReward);

  bool IsUnlocked(const std::string& itemKey) const { return unLockedItems.contains(itemKey); }
  bool HasItem(const std::string& itemKey) const { return inventory.contains(itemKey); }
  const std::unordered_set<std::string>& GetInventory() const { return inventory; }

  // onAdded runs even for a key already owned; callers that must not repeat check HasItem.
  void AddItem(const std::string& itemKey);

  bool CanSetAsReward(const std::string& itemKey) const;
  void AddAsBlockedForReward(const std::string& itemKey);

  bool IsReady() const { return static_cast<bool>(owner_); }

 private:
  bool CheckReady(const char* operation, const std::string& itemKey) const;

  std::unordered_set<std::string> inventory;
  std::unordered_set<std::string> unLockedItems;
  std::unordered_set<std::string> blockedForRewards;
  std::unordered_set<std::string> refusedFromThisReward;
  AddedCallback onAdded;
  platform::Ref<const platform::Object> owner_;
};

}  // namespace vendaloo
