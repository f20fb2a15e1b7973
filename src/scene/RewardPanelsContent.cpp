/*
 * Holds the rules that the chest and skin panel files must meet, and reads each file once into a
 * settings record. A read goes through the check before any value is taken over, and the same
 * check functions are registered for the files, so both routes apply one set of rules. The records
 * live in function statics, which callers share by const reference.
 */
#include "scene/RewardPanelsContent.h"

#include "model/ShopItemDB.h"
#include "platform/Json.h"
#include "scene/ContentFields.h"
#include "scene/ShopCatalogues.h"

namespace vendaloo {

namespace {

// The match is exact and case-sensitive. The keys come from the loaded catalogues, so checking a
// chest file also asks for the shop's catalogues.
bool IsShopCatalogue(const std::string& key) {
  for (const ShopItemDB* catalogue : LoadShopCatalogues().InTabOrder())
    if (catalogue->DBKey() == key) return true;
  return false;
}

int AtLeast(const ContentNode& root, const char* key, int least) {
  const ContentNode field = root.At(key);
  const int value = field.Integer();
  if (value < least) field.Fail("must be " + std::to_string(least) + " or more");
  return value;
}

float NotBelowZero(const ContentNode& root, const char* key) {
  const ContentNode field = root.At(key);
  const float value = field.Number();
  if (value < 0) field.Fail("must not be below 0");
  return value;
}

}  // namespace

void CheckChestContent(const ContentNode& root) {
  ChestSettings settings;
  CheckRecordTypes(root, settings);
  const int chests = AtLeast(root, "chests", 1);
  AtLeast(root, "columns", 1);
  const int keyForChest = AtLeast(root, "keyForChest", 1);
  const ContentNode slots = root.At("keySlots");
  // No lower limit of its own is needed: keyForChest is at least 1, so passing this test also
  // keeps keySlots at 1 or more.
  if (slots.Integer() < keyForChest)
    slots.Fail("fewer key slots than keyForChest (" + std::to_string(keyForChest) + ")");
  if (AtLeast(root, "skinsPerGrid", 0) > chests) root.At("skinsPerGrid").Fail("more skin chests than chests");
  const int minGold = AtLeast(root, "minGold", 0);
  const ContentNode maxGold = root.At("maxGold");
  // maxGold is excluded from the range, so equal bounds would leave no amount: 50 and 50 fail, 50
  // and 51 leave just 50.
  if (maxGold.Integer() <= minGold) maxGold.Fail("must be above minGold (" + std::to_string(minGold) + ")");
  AtLeast(root, "percision", 1);
  NotBelowZero(root, "fillAmmountDuration");
  NotBelowZero(root, "fillAmmountPause");
  const ContentNode catalogue = root.At("charSkinsDB");
  if (!IsShopCatalogue(catalogue.String()))
    catalogue.Fail("no shop catalogue has the key \"" + catalogue.String() + "\"");
}

void CheckSkinPanelContent(const ContentNode& root) {
  SkinPanelSettings settings;
  CheckRecordTypes(root, settings);
  const ContentNode duration = root.At("duration");
  // Zero fails here, while the chest's fillAmmountDuration may be 0.
  if (duration.Number() <= 0) duration.Fail("must be above 0");
}

const ChestSettings& ChestSettingsAsset() {
  // The lambda runs on the first call; later calls return the same record without touching the
  // file.
  static const ChestSettings settings = [] {
    ChestSettings read;
    ReadContentFile(kChestSettingsFile, [&](const ContentNode& root) {
      CheckChestContent(root);
      platform::json::Override(root.json(), read);
    });
    return read;
  }();
  return settings;
}

const SkinPanelSettings& SkinPanelSettingsAsset() {
  static const SkinPanelSettings settings = [] {
    SkinPanelSettings read;
    ReadContentFile(kSkinPanelSettingsFile, [&](const ContentNode& root) {
      CheckSkinPanelContent(root);
      platform::json::Override(root.json(), read);
    });
    return read;
  }();
  return settings;
}

void RegisterRewardPanelsContent() {
  RegisterContentFile(kChestSettingsFile, CheckChestContent);
  RegisterContentFile(kSkinPanelSettingsFile, CheckSkinPanelContent);
}

}  // namespace vendaloo
