#pragma once
// The configuration asset, read once per run from assets/config/GameConfig.json.
#include <memory>

#include "framework/records/GameConfig.h"

namespace vendaloo {

// The same asset for the whole run, so changes to its working values survive scene loads.
std::shared_ptr<tovarn::GameConfig> GameConfigAsset();

}  // namespace vendaloo
