#pragma once
// The detail sets of the levels: per level the player's details and the enemy's, and per theme the
// boss enemy's. The scene fills them from assets/details/Sets.json.
#include <vector>

#include "model/ThemeType.h"
#include "platform/Prefab.h"

namespace vendaloo {

struct ItemsPrefabsVariation {
  std::vector<const platform::Prefab*> playerItemsPrefabs;
  std::vector<const platform::Prefab*> baseBotPrefabs;
};

struct ItemsBossPrefabsVariation {
  ThemeType themeType{};
  std::vector<const platform::Prefab*> bossItemPrefabs;
};

}  // namespace vendaloo
