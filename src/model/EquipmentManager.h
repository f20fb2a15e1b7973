#pragma once
// EquipmentManager: the item worn in each equipment slot. Slots are named by keys, and several
// keys may name one slot (an epic catalogue shares its common twin's). The worn keys are the
// player record's own array, so equipping writes the record. One instance for the whole run;
// writes are refused (an error, nothing changes) until the shop of the current load has called
// Init.
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/Singleton.h"
#include "platform/Object.h"
#include "platform/Ref.h"

namespace vendaloo {

class EquipmentManager : public tovarn::MySingleton<EquipmentManager> {
 public:
  using EquippedCallback = std::function<void(const std::string& slotKey, const std::string& itemKey)>;
  using UnEquipCallback = std::function<void()>;

  // `Equipment` has one entry per slot key and must outlive `owner`.
  void Init(const platform::Object& owner, const std::vector<std::string>& EquipmentSlotsKeys,
            EquippedCallback onEquipped, std::span<std::string> Equipment);
  void LinqSlots(const std::string& slotInHere, const std::string& newSlotToLinq);

  void Equip(const std::string& EquipmentKey, const std::string& EquipmentSlotKey, UnEquipCallback onUnEquip);
  void UnEquip(int id);
  // 0, the first slot, for a key that names no slot.
  int GetEquipmentID(const std::string& EquipmentSlotKey) const;
  std::string EquippedAtSlot(const std::string& dbKey) const;

  bool IsReady() const { return static_cast<bool>(owner_); }

 private:
  bool CheckReady(const char* operation, const std::string& what) const;

  std::unordered_map<std::string, int> slotToIDDict;
  std::span<std::string> EquipmentNames;
  std::vector<UnEquipCallback> unEquipCallbacks;
  EquippedCallback onEquipped;
  platform::Ref<const platform::Object> owner_;
};

}  // namespace vendaloo
