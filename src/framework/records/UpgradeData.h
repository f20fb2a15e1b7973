/*
 * Carries one upgrade's level, prices and key through the visitor in Fields.
 */
#pragma once
// UpgradeData: the stored level of one upgrade.
#include <string>

#include "framework/records/SpriteRef.h"

namespace tovarn {

struct UpgradeData {
  int Level = 0;
  int basePrice = 0;
  float StatPerLevel = 0;
  int PricePerLevel = 0;
  std::string Key;
  std::string Name;
  SpriteRef Icon;

  template <class V>
  void Fields(V& v) {
    v("Level", Level);
    v("basePrice", basePrice);
    v("StatPerLevel", StatPerLevel);
    v("PricePerLevel", PricePerLevel);
    v("Key", Key);
    v("Name", Name);
    // Written as a run-time number but always read back as no sprite, so it must be assigned again
    // after loading.
    v("Icon", Icon);
  }
};

}  // namespace tovarn
