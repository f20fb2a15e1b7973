/*
 * Registers the content checks and a builder for the game scene. Registering builds no scene
 * objects: the builder does that when the scene is loaded, passing one SceneParts from step to
 * step.
 */
#include "scene/GameScene.h"

#include "platform/SceneManager.h"
#include "scene/BluePrintTemplates.h"
#include "scene/DailyMissionsContent.h"
#include "scene/DetailTemplates.h"
#include "scene/DrawingStage.h"
#include "scene/FightSettings.h"
#include "scene/GameConfigAsset.h"
#include "scene/GameStage.h"
#include "scene/InstallersBuilder.h"
#include "scene/KeySettings.h"
#include "scene/LevelContent.h"
#include "scene/LevelStage.h"
#include "scene/MultiplierDialContent.h"
#include "scene/RewardContent.h"
#include "scene/RewardsStage.h"
#include "scene/RewardPanelsContent.h"
#include "scene/ScreensBuilder.h"
#include "scene/ShopCatalogues.h"
#include "scene/StatesBuilder.h"
#include "scene/TuningContent.h"
#include "scene/UpgradesStage.h"

namespace vendaloo {

void RegisterGameScene() {
  // Every content file the scene reads, checked before the first load (app/GameSetup).
  RegisterGameConfigContent();
  RegisterBluePrintContent();
  RegisterDetailsContent();
  RegisterFightContent();
  RegisterShopContent();
  RegisterLevelContent();
  RegisterDailyMissionsContent();
  RegisterMultiplierDialContent();
  RegisterRewardContent();
  RegisterTuningContent();
  RegisterUpgradesContent();
  RegisterKeyContent();
  RegisterRewardPanelsContent();
  platform::SceneManager::RegisterScene(kGameSceneIndex, [](platform::Scene&) {
    // Local to one load, so no references from an earlier scene are carried over.
    SceneParts scene;
    scene.screens = BuildScreens();
    BuildRewardOverlays();
    scene.states = BuildStates();
    scene.installers = BuildInstallers();
    // Needs the states built above.
    BuildLevelLoaders(scene.states);
    // Receives scene with screens, states and installers already filled; its own result goes into
    // scene.drawing, which the two later steps can then use. Moving a step up would hand it empty
    // parts.
    scene.drawing = BuildDrawingStage(scene);
    BuildLevelViews(scene);
    BuildGameStage(scene);
  });
}

}  // namespace vendaloo
