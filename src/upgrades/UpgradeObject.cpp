#include "upgrades/UpgradeObject.h"

#include <limits>

namespace vendaloo {

void UpgradeObject::InitData(tovarn::UpgradeData& data) const {
  data.Key = key;
  data.Level = 1;
  RefreshData(data);
}

void UpgradeObject::RefreshData(tovarn::UpgradeData& data) const {
  // The shown name is content like the prices: a renamed upgrade, or a record stored without a
  // name, shows the definition's.
  data.Name = displayName;
  data.Icon = icon;
  // Stored and never read for a price; held below the int limit so a long career cannot wrap it.
  data.basePrice = data.basePrice > std::numeric_limits<int>::max() - startPrice ? std::numeric_limits<int>::max()
                                                                                 : data.basePrice + startPrice;
  data.StatPerLevel = statsMultPerLevel;
  data.PricePerLevel = priceAddPerLevel;
}

}  // namespace vendaloo
