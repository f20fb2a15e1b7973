#pragma once
// The emoji faces shown over the enemy's pilot after a match, drawn in code.
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace vendaloo {

// A grin, a laugh, sunglasses and a wink: the enemy won.
const std::vector<std::shared_ptr<platform::Sprite>>& WinningEmojis();
// A frown, tears, dizzy eyes and anger: the enemy lost.
const std::vector<std::shared_ptr<platform::Sprite>>& LosingEmojis();

}  // namespace vendaloo
