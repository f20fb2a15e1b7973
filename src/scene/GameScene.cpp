#include "scene/GameScene.h"

#include "platform/SceneManager.h"
#include "scene/DrawingStage.h"
#include "scene/InstallersBuilder.h"
#include "scene/ScreensBuilder.h"
#include "scene/StatesBuilder.h"

namespace vendaloo {

void RegisterGameScene() {
  platform::SceneManager::RegisterScene(kGameSceneIndex, [](platform::Scene&) {
    BuildScreens();
    BuildStates();
    BuildInstallers();
    BuildDrawingStage();
  });
}

}  // namespace vendaloo
