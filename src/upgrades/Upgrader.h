#pragma once
// Upgrader: raises an upgrade's stored level by one.
#include "framework/records/UpgradeData.h"

namespace vendaloo {

struct Upgrader {
  static void ModifyUpgradeData(tovarn::UpgradeData& data) { data.Level += 1; }
};

}  // namespace vendaloo
