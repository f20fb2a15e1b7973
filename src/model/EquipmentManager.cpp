/*
 * Maps slot keys to indices into two parallel arrays: the worn item keys and the callbacks run
 * when an item comes off. Equip empties an occupied slot through UnEquip, then stores the new key
 * and its callback and reports to onEquipped. Init sizes the callbacks and rebuilds the map, so
 * LinqSlots has to be called again after each Init.
 */
#include "model/EquipmentManager.h"

#include <cassert>

#include "platform/Log.h"

namespace vendaloo {

void EquipmentManager::Init(const platform::Object& owner, const std::vector<std::string>& slotKeys,
                            EquippedCallback equipped, std::span<std::string> equipment) {
  assert(equipment.size() >= slotKeys.size() && "one worn key per slot");
  slotToIDDict.clear();
  for (size_t i = 0; i < slotKeys.size(); ++i) slotToIDDict[slotKeys[i]] = static_cast<int>(i);
  EquipmentNames = equipment;
  // Keys already in the record stay worn but have no callback yet; taking such an item off just
  // clears its key.
  unEquipCallbacks.assign(slotKeys.size(), nullptr);
  onEquipped = std::move(equipped);
  owner_ = platform::Ref<const platform::Object>(owner);
}

void EquipmentManager::LinqSlots(const std::string& slotInHere, const std::string& newSlotToLinq) {
  // If slotInHere is unknown, the new key is linked to slot 0, the fallback of GetEquipmentID.
  slotToIDDict[newSlotToLinq] = GetEquipmentID(slotInHere);
}

bool EquipmentManager::CheckReady(const char* operation, const std::string& what) const {
  if (owner_) return true;
  platform::Log::Error(std::string("EquipmentManager.") + operation + "(" + what +
                       ") before the shop has filled it for this level; nothing changes");
  return false;
}

int EquipmentManager::GetEquipmentID(const std::string& slotKey) const {
  auto found = slotToIDDict.find(slotKey);
  return found == slotToIDDict.end() ? 0 : found->second;
}

std::string EquipmentManager::EquippedAtSlot(const std::string& dbKey) const {
  const int id = GetEquipmentID(dbKey);
  // The fallback id 0 is out of range while the array is empty, and the owner is tested before the
  // array is read because the view may not outlive it.
  if (id >= static_cast<int>(EquipmentNames.size()) || !owner_) return "";
  return EquipmentNames[static_cast<size_t>(id)];
}

void EquipmentManager::Equip(const std::string& itemKey, const std::string& slotKey, UnEquipCallback onUnEquip) {
  if (!CheckReady("Equip", "\"" + itemKey + "\", \"" + slotKey + "\"")) return;
  const int id = GetEquipmentID(slotKey);
  // Replacing "hat" with "cap" clears the slot, runs the callback of "hat", and only then writes
  // "cap".
  if (!EquipmentNames[static_cast<size_t>(id)].empty()) UnEquip(id);
  EquipmentNames[static_cast<size_t>(id)] = itemKey;
  unEquipCallbacks[static_cast<size_t>(id)] = std::move(onUnEquip);
  // Gets the key the caller used, which may be a linked one.
  if (onEquipped) onEquipped(slotKey, itemKey);
}

void EquipmentManager::UnEquip(int id) {
  if (!CheckReady("UnEquip", std::to_string(id))) return;
  assert(id >= 0 && id < static_cast<int>(unEquipCallbacks.size()));
  EquipmentNames[static_cast<size_t>(id)].clear();
  // Taken out first: the callback may equip again.
  UnEquipCallback callback = std::move(unEquipCallbacks[static_cast<size_t>(id)]);
  unEquipCallbacks[static_cast<size_t>(id)] = nullptr;
  if (callback) callback();
}

}  // namespace vendaloo
