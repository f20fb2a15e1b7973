#pragma once
// The one game scene: what an editor would hold, built in code.
namespace vendaloo {

constexpr int kGameSceneIndex = 0;

// Registers the scene builder and the templates with the engine's registries.
void RegisterGameScene();

}  // namespace vendaloo
