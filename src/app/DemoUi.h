#pragma once
// The demo's UI: a title, a slider for the sunlight and a button that bounces the hero ball.
namespace platform {
class GameObject;
class Light;
}  // namespace platform

namespace vendaloo {

void BuildDemoUi(platform::GameObject& hero, platform::Light& sun);

}  // namespace vendaloo
