#pragma once
// Small helpers for laying out the scene's widgets, in 1080 x 1920 reference pixels.
#include <glm/glm.hpp>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo::ui {

// A widget covering its parent.
platform::GameObject& Stretched(const std::string& name, platform::Transform& parent);
// A widget of `size` whose pivot sits at `anchoredPosition` from the parent's `anchor` point.
platform::GameObject& Placed(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                             glm::vec2 anchoredPosition, glm::vec2 size);
platform::Image& AddImage(platform::GameObject& object, platform::Color color,
                          const platform::Sprite* sprite = nullptr);
platform::Text& AddText(platform::GameObject& object, const std::string& text, int fontSize, platform::Color color,
                        platform::TextAnchor alignment);

inline constexpr platform::Color kPanelColor{0.08f, 0.09f, 0.16f, 0.55f};
inline constexpr platform::Color kCoinColor{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr platform::Color kTextColor{1, 1, 1, 1};

}  // namespace vendaloo::ui
