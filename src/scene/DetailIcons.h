#pragma once
// The details menu's icons, drawn in code from a detail's look: its shapes seen from the front,
// in their colours, with a dark rim so they read on any slot.
#include <memory>

#include "platform/Json.h"
#include "platform/render/Sprite.h"

namespace vendaloo {

// `shapes` as the detail file writes them; the picture frames x 0..length and the thickest part.
std::shared_ptr<const platform::Sprite> PaintDetailIcon(const platform::json::Json& shapes, float length);

}  // namespace vendaloo
