// The fight's key check beside two fighters of 300 balls each: one physics step's test of the
// player's balls within reach of the key (a sphere query on the player's ball layer), the key
// out of reach between the fighters as it hangs for most of a fight. The last line prints its
// cost against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "FrameBudget.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "rewards/ActivateKeySystem.h"
#include "rewards/KeyComponent.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

using namespace vendaloo;

namespace {

constexpr int kBalls = 300;
constexpr int kPerRow = 20;

double secondsPerCheck = 0;  // of the last run

// A block of balls 0.4 ball sizes apart, as a stroke lays them, from `origin` up and to the right.
void BuildFighter(const platform::Prefab& ballTemplate, glm::vec3 origin, int layer) {
  platform::GameObject& fighter = platform::CreateGameObject("Fighter");
  for (int i = 0; i < kBalls; ++i) {
    const glm::vec3 at = origin + glm::vec3(i % kPerRow, i / kPerRow, 0) * (0.4f * kBallSize);
    platform::Instantiate(ballTemplate, &fighter.transform(), at).SetLayer(layer);
  }
}

void BM_KeyCheck(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  SetUpLayers();
  const platform::Prefab& ballTemplate = RegisterBallTemplate();
  BuildFighter(ballTemplate, {-1.2f, -1, 0}, kPlayerBallLayer);
  BuildFighter(ballTemplate, {12.8f, -1, 0}, kEnemyBallLayer);
  platform::GameObject& keyObject = platform::CreateGameObject("Key");
  keyObject.transform().SetPosition({4, 0, 0});
  auto& key = keyObject.AddComponent<KeyComponent>();
  auto& system = platform::CreateGameObject("ActivateKeySystem").AddComponent<ActivateKeySystem>();
  system._playerBallLayer = platform::LayerTable::Bit(kPlayerBallLayer);
  system.SetKey(key);
  engine.Tick(0.02f);
  platform::Physics::SyncTransforms();

  const auto meter = FrameBudget::Start();
  for (auto _ : state) system.OnFixedUpdate();
  const double measured = meter.Seconds();
  FrameBudget::Report(state, measured);
  if (state.iterations() > 0) secondsPerCheck = measured / static_cast<double>(state.iterations());
  if (system._wasActivated) state.SkipWithError("the key was within reach");
}
BENCHMARK(BM_KeyCheck);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (secondsPerCheck > 0)
    std::printf("key check beside two 300-ball fighters = %.5f of the 20 ms frame\n",
                secondsPerCheck / FrameBudget::kSeconds);
  benchmark::Shutdown();
  return 0;
}
