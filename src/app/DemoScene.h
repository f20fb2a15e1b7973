#pragma once
// The demo: lit balls on a ground under a soft sky, a trail that follows the mouse while the
// button is held, a comet with its own trail, and sparks. Its screenshot is checked by a test.
#include <glm/glm.hpp>

#include "app/CommandLine.h"
#include "platform/Color.h"
#include "platform/Engine.h"

namespace vendaloo {

constexpr int kDemoSceneIndex = 90;

// The ball in the middle of the front row, which the screenshot test looks at.
inline constexpr glm::vec3 kDemoHeroPosition{0, 0.75f, 0};
inline constexpr platform::Color kDemoHeroColor = platform::Color::FromBytes(232, 62, 62);

void RegisterDemoScene();
// Registers the demo scene, loads it and plays the --input pointer script if there is one.
void StartDemo(platform::Engine& engine, const CommandLine& options);

}  // namespace vendaloo
