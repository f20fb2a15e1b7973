// A burst on a fighter of 150 and 300 balls joined by the real joining passes: per iteration one
// ball reaches zero health and goes the whole destroy path (leaving the fighter and the joint
// graph, the fragment burst, the walk's wait), then the rotor walk of the fighter runs at once.
// The fighter is rebuilt outside the timing. The last lines print the 300-ball cost against the
// 20 ms frame and the 300/150 ratio: about 2 when the walk and its clearing grow with elements
// and joints.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "battle/BallBreakingSystem.h"
#include "battle/BallDestroySystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/CheckBallsConnectionToRotorsSystem.h"
#include "drawing/JoiningPasses.h"
#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BallTemplate.h"
#include "scene/BreakingBallTemplate.h"
#include "scene/Layers.h"

using namespace vendaloo;

namespace {

constexpr float kRadiusMult = 0.4f;
constexpr float kCloseStep = 0.15f;
constexpr float kSpacing = kRadiusMult * kBallSize;
constexpr int kPerRow = 25;

glm::vec3 BallPosition(int i) {
  const int row = i / kPerRow;
  const int column = row % 2 == 0 ? i % kPerRow : kPerRow - 1 - i % kPerRow;
  return {column * kSpacing, row * kSpacing * 1.05f, 0.0f};
}

template <class Part>
Part& AddPart(PlaneComponent& plane, const char* name, glm::vec3 position) {
  platform::GameObject& object = platform::CreateGameObject(name, &plane.transform());
  object.SetLayer(kSpawningObjectsLayer);
  object.transform().SetPosition(position);
  auto& body = object.AddComponent<platform::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  object.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(0.2f));
  auto& part = object.AddComponent<Part>();
  part.pointToCheckConnections = object.transform();
  part.ZoneToConnect = glm::vec3(0.2f);
  plane.spawningObjectComponents.emplace_back(part);
  return part;
}

// A zigzag drawing with a vertical rotor at its first ball and the character at its last.
PlaneComponent& BuildFighter(int balls, const platform::Prefab& ballTemplate) {
  auto& plane = platform::CreateGameObject("Fighter").AddComponent<PlaneComponent>();
  for (int i = 0; i < balls; ++i)
    plane.ballsComponents.emplace_back(
        platform::Instantiate(ballTemplate, &plane.transform(), BallPosition(i)).GetComponent<BallComponent>());
  plane.propellerComponents.emplace_back(&AddPart<PropellerComponent>(plane, "Rotor", BallPosition(0)));
  plane.characterComponent = &AddPart<CharacterComponent>(plane, "Character", BallPosition(balls - 1));
  platform::Physics::SyncTransforms();
  JoinBalls(plane, kRadiusMult, kCloseStep);
  JoinSpawningObjects(plane);
  return plane;
}

template <class S>
S& AddSystem(tovarn::PlayerData& player, tovarn::GameConfig& config, tovarn::GameData& game) {
  S& system = platform::CreateGameObject(typeid(S).name()).AddComponent<S>();
  tovarn::InjectionsInstaller::Inject({&system}, {&player, &config, &game});
  return system;
}

void BM_BurstAndWalk(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  SetUpLayers();
  platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
  const platform::Prefab& ballTemplate = RegisterBallTemplate();
  tovarn::PlayerData player;
  tovarn::GameConfig config;
  config.Properties().PlayerBallHP(100);
  tovarn::GameData game;
  const int balls = static_cast<int>(state.range(0));
  game.playerPlane = BuildFighter(balls, ballTemplate);
  game.allPlanes = {game.playerPlane};
  auto& wiring = AddSystem<BallSignalsInjectionSystem>(player, config, game);
  AddSystem<BallDestroySystem>(player, config, game).OnInit();
  auto& breaking = AddSystem<BallBreakingSystem>(player, config, game);
  breaking._breakingBallPrefab = &RegisterBreakingBallTemplate();
  breaking._count = 6;
  breaking._minExplosionValue = 3;
  breaking._maxExplosionValue = 6;
  breaking.OnInit();
  auto& walk = AddSystem<CheckBallsConnectionToRotorsSystem>(player, config, game);
  walk.OnInit();
  engine.Tick(0.02f);

  double measured = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Destroy(&game.playerPlane->gameObject());
    engine.Tick(0.02f);  // frees the old fighter
    PlaneComponent& plane = BuildFighter(balls, ballTemplate);
    game.playerPlane = plane;
    game.allPlanes = {game.playerPlane};
    wiring.OnInit();
    engine.Tick(0.02f);  // the physics world welds the new joints at its next step
    BallComponent& victim = *plane.ballsComponents[static_cast<size_t>(balls / 2)];
    const auto meter = FrameBudget::Start();
    state.ResumeTiming();

    victim.AddDamage(1000);
    walk.CheckBalls(plane);

    state.PauseTiming();
    measured += meter.Seconds();
    state.ResumeTiming();
  }
  FrameBudget::Report(state, measured);
}
BENCHMARK(BM_BurstAndWalk)->Arg(150)->Arg(300);

// The walk alone, on an unchanged fighter: clearing the marks, the two walks and the gravity pass.
void BM_Walk(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  SetUpLayers();
  platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
  tovarn::PlayerData player;
  tovarn::GameConfig config;
  tovarn::GameData game;
  game.playerPlane = BuildFighter(static_cast<int>(state.range(0)), RegisterBallTemplate());
  auto& walk = AddSystem<CheckBallsConnectionToRotorsSystem>(player, config, game);
  walk.OnInit();
  const auto meter = FrameBudget::Start();
  for (auto _ : state) walk.CheckBalls(*game.playerPlane);
  FrameBudget::Report(state, meter.Seconds());
}
BENCHMARK(BM_Walk)->Arg(150)->Arg(300);

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime() * 1e-9;  // seconds
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

void PrintRatios(const RecordingReporter& reporter, const std::string& name) {
  const auto small = reporter.times.find(name + "/150");
  const auto large = reporter.times.find(name + "/300");
  if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) return;
  std::printf("%s: 300 balls = %.4f of the 20 ms frame; 300 balls / 150 balls = %.2f\n", name.c_str(),
              large->second / FrameBudget::kSeconds, large->second / small->second);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter, "BM_BurstAndWalk");
  PrintRatios(reporter, "BM_Walk");
  benchmark::Shutdown();
  return 0;
}
