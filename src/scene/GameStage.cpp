/*
 * Fills the Game and Result states with the systems of the fight and hands them their scene
 * values. BuildGameStage is the entry: it builds the fight rig once, then passes the rig, the
 * shared settings and the haptics on to helpers, which append to whichever state they are given.
 * AddSystem returns the new system, so its fields are set right after it joins the state. Systems
 * join in the order of the calls, and that order matters, so a new system needs a chosen place
 * rather than simply the end of a list.
 */
#include "scene/GameStage.h"

#include <memory>
#include <string>

#include "battle/AddHeealthToBallsnearItemsSystem.h"
#include "battle/BallAttackCooldownSystem.h"
#include "battle/BallBreakingSystem.h"
#include "battle/BallCollisionImpactSystem.h"
#include "battle/BallColoringSystem.h"
#include "battle/BallDestroySystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/CameraMovingSystem.h"
#include "battle/CameraMultiTargetingSystem.h"
#include "battle/CharactersCollisionsSystem.h"
#include "battle/CheckBallsConnectionToRotorsSystem.h"
#include "battle/EnemieTargetingSystem.h"
#include "battle/MovingBaseSystem.h"
#include "battle/MovingEnemieSystem.h"
#include "battle/MovingPlayerPlaneSystem.h"
#include "battle/PlayerInputSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "battle/RotatingEnemiePlaneSystem.h"
#include "battle/RotatingPlayerPlaneSystem.h"
#include "battle/ShootingSystem.h"
#include "framework/states/GameStateSetuper.h"
#include "model/ArenaLayout.h"
#include "model/HapticManager.h"
#include "model/VFXSpawn.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "rewards/SaveResultDataSystem.h"
#include "rewards/ShowResultSystem.h"
#include "rewards/SpawnMoneySystem.h"
#include "scene/BallTemplate.h"
#include "scene/BreakingBallTemplate.h"
#include "scene/FightSettings.h"
#include "scene/FightStage.h"
#include "scene/RewardsStage.h"
#include "scene/KeysStage.h"
#include "scene/SceneBuilding.h"
#include "scene/WinConfetti.h"

namespace vendaloo {

namespace {

// A ball at no health is an ember about to go out.
const platform::Color kZeroHPColor{0.35f, 0.06f, 0.04f, 1.0f};
const platform::Color kEnemyFragmentColor = platform::Color::FromBytes(214, 62, 52);
constexpr int kFragmentSetsPerFighter = 6;
constexpr float kMinBurstSpeed = 3;  // velocity change of each fragment, metres per second
constexpr float kMaxBurstSpeed = 6;

void AddBallBreaking(tovarn::GameStateSetuper& state) {
  auto& breaking = AddSystem<BallBreakingSystem>(state);
  breaking._breakingBallPrefab = &RegisterBreakingBallTemplate();
  breaking._count = kFragmentSetsPerFighter;
  breaking._playerMallMat = BallTemplateMaterial();
  // Static, so the material is made on the first call and later calls share it instead of creating
  // another.
  static const auto enemyMaterial =
      std::make_shared<platform::Material>(platform::Shaders::kStandard, kEnemyFragmentColor);
  breaking._enemieBallMat = enemyMaterial;
  breaking._minExplosionValue = kMinBurstSpeed;
  breaking._maxExplosionValue = kMaxBurstSpeed;
  // VelocityChange leaves mass out, so the two burst values act directly as speeds: a fragment
  // gains 3 to 6 metres per second, however heavy it is.
  breaking._forceMode = platform::ForceMode::VelocityChange;
}

// Appends player input ahead of player movement, and the two camera systems behind the movement,
// rotation and shooting systems. The enemy's own movement is not among them, since AddEnemyDriver
// adds it later.
void AddFightSystems(tovarn::GameStateSetuper& state, const FightRig& rig, const FightSettings& settings,
                     const platform::Ref<HapticManager>& haptics) {
  AddSystem<PlayerInputSystem>(state);
  auto& moving = AddSystem<MovingPlayerSystem>(state);
  moving.dstToGroundToNotMoveDown = settings.dstToGroundToNotMoveDown;
  moving.groundYPosition = kGroundYPosition;
  AddSystem<RotatingPlayerPlaneSystem>(state).returningToZeroAngleSpeed = 3;
  AddSystem<RotatingEnemiePlaneSystem>(state);
  auto& targeting = AddSystem<EnemieTargetingSystem>(state);
  targeting.offset = {0, 0.5f, 0};
  // The targeting, collision and multi-targeting systems here and the hover of the Result state
  // are all given the rig's one multi-target, so swapping it for a single system would split them
  // apart.
  targeting._cameraMultiTarget = rig.multiTarget;
  AddSystem<CharactersCollisionsSystem>(state)._mainCamMultiTarget = rig.multiTarget;
  auto& shooting = AddSystem<ShootingSystem>(state);
  shooting.enemiesMat = EnemyBulletMaterial();
  shooting.hapticManager = haptics;
  auto& camera = AddSystem<CameraMovingSystem>(state);
  camera.cameraAnimator = rig.cameraAnimator;
  camera.bothCamera = rig.bothCamera;
  camera.playerCamera = rig.playerCamera;
  camera.explosion = rig.explosion;
  AddSystem<CameraMultiTargetingSystem>(state)._cameraMultiTarget = rig.multiTarget;
}

// Called after the money system has been added, so enemy movement joins the Game state later than
// the player's.
void AddEnemyDriver(tovarn::GameStateSetuper& state, const FightSettings& settings) {
  auto& enemies = AddSystem<MovingEnemieSystem>(state);
  enemies.enemieChangeSpeedCurve = settings.Curves();
  enemies.timeOnCurve = settings.timeOnCurve;
  enemies.timeForAI = settings.timeForAI;
  enemies.closeHorisontalDisntace = settings.closeHorisontalDisntace;
  enemies.farVerticalDisntace = settings.farVerticalDisntace;
}

// Here the state is Result, not the Game state that the other helpers fill. The rig is still the
// one from the fight, so the hover works with the same multi-target the fight used.
void BuildResultSystems(tovarn::GameStateSetuper& state, const FightRig& rig, const FightSettings& settings,
                        const platform::Ref<HapticManager>& haptics, platform::Camera& camera) {
  // Saved and counted first: the result is reported under the number the level started with.
  AddSystem<SaveResultDataSystem>(state);
  auto& show = AddSystem<ShowResultSystem>(state);
  show.hapticManager = haptics;
  show.VFXSpawn = BuildWinConfetti(camera);
  auto& hover = AddSystem<MovingPlayerPlaneSystem>(state);
  hover._cameraMultiTarget = rig.multiTarget;
  hover.amplitude = settings.hoverAmplitude;
  hover.period = settings.hoverPeriod;
}

}  // namespace

// The Game and Result states and the main camera must already be set in the scene parts, because
// they are dereferenced here.
void BuildGameStage(const SceneParts& scene) {
  const FightRig rig = BuildFightRig(scene);
  const FightSettings& settings = FightSettingsAsset();
  const platform::Ref<HapticManager>& haptics = scene.drawing.haptics;
  tovarn::GameStateSetuper& state = *scene.states.game;
  // Numbers the fighters before anything reads an index.
  AddSystem<PrepareMovingSystem>(state);
  AddSystem<BallSignalsInjectionSystem>(state);
  AddSystem<AddHeealthToBallsnearItemsSystem>(state);
  AddSystem<BallAttackCooldownSystem>(state);
  AddSystem<BallColoringSystem>(state).zeroHPColor = kZeroHPColor;
  AddSystem<BallCollisionImpactSystem>(state).hapticManager = haptics;
  AddSystem<BallDestroySystem>(state);
  AddBallBreaking(state);
  AddFightSystems(state, rig, settings, haptics);
  ConfigureSpawnMoney(AddSystem<SpawnMoneySystem>(state));
  AddEnemyDriver(state, settings);
  // The walk comes last, after everything that moves, drives or bursts.
  AddSystem<CheckBallsConnectionToRotorsSystem>(state);
  // The key systems follow even the walk, so they are the last to join the Game state.
  BuildKeySystems(state);
  BuildResultSystems(*scene.states.result, rig, settings, haptics, *scene.installers.mainCamera);
}

}  // namespace vendaloo
