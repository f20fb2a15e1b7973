#pragma once
// The demo's UI: a title, a picture of what a second camera sees, a slider for the sunlight and
// a button that bounces the hero ball.
#include <memory>

namespace platform {
class GameObject;
class Light;
class Texture;
}  // namespace platform

namespace vendaloo {

void BuildDemoUi(platform::GameObject& hero, platform::Light& sun, std::shared_ptr<platform::Texture> preview);

// Where the picture sits on the reference canvas (centre, size; origin bottom left).
inline constexpr float kDemoPreviewCenterX = 1080 - 40 - 140;
inline constexpr float kDemoPreviewCenterY = 1920 - 400 - 140;

}  // namespace vendaloo
