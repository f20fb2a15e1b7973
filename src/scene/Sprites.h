#pragma once
// Sprites drawn in code for the interface: a disc and a rounded rectangle (nine-sliced).
#include "platform/render/Sprite.h"

namespace vendaloo {

const platform::Sprite& CircleSprite();
// Corners of 24 pixels; draw it with ImageType::Sliced.
const platform::Sprite& RoundedRectSprite();

}  // namespace vendaloo
