#pragma once
// UpgradeObject: the definition of one upgrade (name, key, icon, multiplier and price per level).
#include <string>

#include "framework/records/UpgradeData.h"
#include "platform/Resources.h"
#include "platform/render/Sprite.h"

namespace vendaloo {

class UpgradeObject : public platform::Asset {
 public:
  std::string displayName;
  std::string key;
  const platform::Sprite* icon = nullptr;
  float statsMultPerLevel = 0;
  int startPrice = 0;
  int priceAddPerLevel = 0;

  const std::string& Key() const { return key; }
  // A record seen for the first time: level 1 and this definition's key, then RefreshData.
  void InitData(tovarn::UpgradeData& data) const;
  // Name, prices and multipliers always follow the current definition, whatever was saved.
  void RefreshData(tovarn::UpgradeData& data) const;
};

}  // namespace vendaloo
