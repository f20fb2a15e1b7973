#include "scene/GameStage.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/AddHeealthToBallsnearItemsSystem.h"
#include "battle/BallAttackCooldownSystem.h"
#include "battle/BallBreakingSystem.h"
#include "battle/BallCollisionImpactSystem.h"
#include "battle/BallColoringSystem.h"
#include "battle/BallDestroySystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/CheckBallsConnectionToRotorsSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "framework/states/GameStateSetuper.h"
#include "model/HapticManager.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "scene/BallTemplate.h"
#include "scene/BreakingBallTemplate.h"

namespace vendaloo {

namespace {

// A ball at no health is an ember about to go out.
const platform::Color kZeroHPColor{0.35f, 0.06f, 0.04f, 1.0f};
const platform::Color kEnemyFragmentColor = platform::Color::FromBytes(214, 62, 52);
constexpr int kFragmentSetsPerFighter = 6;
constexpr float kMinBurstSpeed = 3;  // velocity change of each fragment, metres per second
constexpr float kMaxBurstSpeed = 6;

tovarn::GameStateSetuper& GameState() {
  for (auto* setuper : platform::FindObjectsOfType<tovarn::GameStateSetuper>(true))
    if (setuper->type == tovarn::EGamestate::Game) return *setuper;
  throw std::logic_error("The fight stage needs the Game state");
}

template <class S>
S& AddSystem(tovarn::GameStateSetuper& state) {
  std::string name = typeid(S).name();
  return platform::CreateGameObject(name, &state.transform()).AddComponent<S>();
}

void AddBallBreaking(tovarn::GameStateSetuper& state) {
  auto& breaking = AddSystem<BallBreakingSystem>(state);
  breaking._breakingBallPrefab = &RegisterBreakingBallTemplate();
  breaking._count = kFragmentSetsPerFighter;
  breaking._playerMallMat = BallTemplateMaterial();
  static const auto enemyMaterial =
      std::make_shared<platform::Material>(platform::Shaders::kStandard, kEnemyFragmentColor);
  breaking._enemieBallMat = enemyMaterial;
  breaking._minExplosionValue = kMinBurstSpeed;
  breaking._maxExplosionValue = kMaxBurstSpeed;
  breaking._forceMode = platform::ForceMode::VelocityChange;
}

}  // namespace

void BuildGameStage() {
  tovarn::GameStateSetuper& state = GameState();
  AddSystem<PrepareMovingSystem>(state);
  AddSystem<BallSignalsInjectionSystem>(state);
  AddSystem<AddHeealthToBallsnearItemsSystem>(state);
  AddSystem<BallAttackCooldownSystem>(state);
  AddSystem<BallColoringSystem>(state).zeroHPColor = kZeroHPColor;
  AddSystem<BallCollisionImpactSystem>(state).hapticManager = platform::FindObjectOfType<HapticManager>(true);
  AddSystem<BallDestroySystem>(state);
  AddBallBreaking(state);
  // The walk comes last, after everything that moves, drives or bursts.
  AddSystem<CheckBallsConnectionToRotorsSystem>(state);
}

}  // namespace vendaloo
