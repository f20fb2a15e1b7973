#pragma once
// The upgrade buttons' pictures, drawn in code: a heart (ball health), an ink drop, a row of
// bullets (fire rate), a fist (damage), and the video badge's play mark. White, for tinting.
#include <string>

#include "platform/render/Sprite.h"

namespace vendaloo {

// The icon of a name the upgrades file uses ("heart", "drop", "bullets", "fist"); none otherwise.
const platform::Sprite* UpgradeIconSprite(const std::string& name);
bool IsUpgradeIconName(const std::string& name);
const platform::Sprite& VideoBadgeSprite();

}  // namespace vendaloo
