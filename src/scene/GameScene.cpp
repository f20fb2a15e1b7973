#include "scene/GameScene.h"

#include "platform/SceneManager.h"

namespace vendaloo {

void RegisterGameScene() {
  platform::SceneManager::RegisterScene(kGameSceneIndex, [](platform::Scene& scene) {
    scene.CreateGameObject("Game");
  });
}

}  // namespace vendaloo
