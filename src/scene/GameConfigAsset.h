#pragma once
// The configuration asset, read once per run from assets/config/GameConfig.json.
#include <memory>

#include "framework/records/GameConfig.h"

namespace vendaloo {

class ContentNode;

// Registers the file with the start-up content check: a field of the wrong type is an error, and
// so is a ball health of 0 or less.
void RegisterGameConfigContent();
void CheckGameConfigContent(const ContentNode& root);

// The same asset for the whole run, so changes to its working values survive scene loads.
std::shared_ptr<tovarn::GameConfig> GameConfigAsset();

}  // namespace vendaloo
