#pragma once
// The chest's and the skin progress panel's numbers, read from assets/rewards/Chest.json and
// assets/rewards/SkinProgress.json.
#include <string>

#include "scene/ContentChecker.h"

namespace vendaloo {

struct ChestSettings {
  int chests = 6;
  int columns = 3;
  int keySlots = 3;
  int skinsPerGrid = 1;
  int minGold = 50;
  int maxGold = 400;  // excluded
  int percision = 50;
  int keyForChest = 3;
  float fillAmmountDuration = 0.4f;
  float fillAmmountPause = 0.25f;
  std::string charSkinsDB = "bodies";  // the dbKey of a shop catalogue

  template <class V>
  void Fields(V& v) {
    v("chests", chests);
    v("columns", columns);
    v("keySlots", keySlots);
    v("skinsPerGrid", skinsPerGrid);
    v("minGold", minGold);
    v("maxGold", maxGold);
    v("percision", percision);
    v("keyForChest", keyForChest);
    v("fillAmmountDuration", fillAmmountDuration);
    v("fillAmmountPause", fillAmmountPause);
    v("charSkinsDB", charSkinsDB);
  }
};

struct SkinPanelSettings {
  float duration = 1;

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
  }
};

inline constexpr const char* kChestSettingsFile = "rewards/Chest.json";
inline constexpr const char* kSkinPanelSettingsFile = "rewards/SkinProgress.json";

// As the files give them (read once per run, after the start-up check).
const ChestSettings& ChestSettingsAsset();
const SkinPanelSettings& SkinPanelSettingsAsset();
// The checks: at least one chest and as many key slots as the extra-keys video gives, a coin
// range with room in it, a positive step and a known catalogue; a fill that takes time.
void CheckChestContent(const ContentNode& root);
void CheckSkinPanelContent(const ContentNode& root);
void RegisterRewardPanelsContent();

}  // namespace vendaloo
