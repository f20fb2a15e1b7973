#pragma once
// Colours and shared materials of the scene's authored content.
#include <memory>
#include <string>

#include "platform/Color.h"

namespace platform {
class Material;
}

namespace vendaloo {

// "#RRGGBB" or "#RRGGBBAA"; anything else is an error naming the text.
platform::Color ParseHexColor(const std::string& text);

// One lit material per colour, shared by every renderer that asks for that colour.
std::shared_ptr<platform::Material> SharedLitMaterial(const platform::Color& color);

}  // namespace vendaloo
