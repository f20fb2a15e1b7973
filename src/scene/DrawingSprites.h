#pragma once
// Pictures of the drawing stage, drawn in code: the zone marker's connected tick and the
// graph paper behind the fighter.
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace vendaloo {

const platform::Sprite& TickSprite();
// Square cells, `columns` by `rows` of them, a thicker line every fourth.
std::shared_ptr<platform::Texture> GraphPaperTexture(int columns, int rows);

}  // namespace vendaloo
