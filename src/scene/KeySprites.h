#pragma once
// The key's and the chest's pictures, drawn in code: a gold key (the one in the fight and a held
// key in the counters), the grey outline of a key not yet found, and a closed chest. Square, one
// world unit across.
#include <memory>

#include "platform/render/Sprite.h"

namespace vendaloo {

// Shared with the sprite renderers that show them.
const std::shared_ptr<platform::Sprite>& GoldKeySprite();
const std::shared_ptr<platform::Sprite>& KeyOutlineSprite();
const std::shared_ptr<platform::Sprite>& ClosedChestSprite();

}  // namespace vendaloo
