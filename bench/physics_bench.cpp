// One physics step of the fight: two fighters of 150 or 300 balls (ball size 0.5, 0.4 ball sizes
// apart along a looping stroke, every pair within 0.46 ball sizes joined by two fixed joints),
// under gravity, on the ground, pushed into each other. Each fighter's balls sit on their own
// layer, which ignores itself, as the game's ball layers do.
//
// Three ways of solving the joints are compared:
//   welded       unbreakable joints weld their bodies into one Bullet body (the engine's default)
//   constrained  every joint is a Bullet fixed constraint
//   touching     as constrained, with the balls of one fighter also colliding with each other
//   bursting     welded, and every step one ball of each fighter bursts (its joints are destroyed
//                and it leaves), so the welded bodies are split and rebuilt every step
//   piloted      welded, each fighter hanging on a kinematic pilot (as the game's character) that
//                is moved towards the other fighter instead of pushing the balls
// Counters: "median_ms" (median cost of one step), "budget_ratio" (that median over the 20 ms
// frame), "stretch_pct" (largest change of a jointed pair's distance, in percent of the ball size)
// and "bodies" (simulated Bullet bodies).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

constexpr float kBallSize = 0.5f;
constexpr float kSpacing = 0.4f * kBallSize;
constexpr float kJoinDistance = 0.46f * kBallSize;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 100;  // the fighters land and meet
constexpr int kMeasuredSteps = 200;

// Modules run their physics step in the order they were created: these two bracket the world's.
struct StepClock {
  static inline std::chrono::steady_clock::time_point start;
  static inline std::vector<double> costs;  // milliseconds
};
struct StepStart : EngineModule {
  void PhysicsStep(float) override { StepClock::start = std::chrono::steady_clock::now(); }
};
struct StepEnd : EngineModule {
  void PhysicsStep(float) override {
    StepClock::costs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - StepClock::start).count());
  }
};

enum Mode { kWelded, kConstrained, kTouching, kBursting, kPiloted };

struct Fighter {
  Rigidbody* pilot = nullptr;
  std::vector<Rigidbody*> balls;
  std::vector<std::pair<Rigidbody*, Rigidbody*>> pairs;  // jointed, with their distance when joined
  std::vector<float> restDistances;
};

// A coil drawn from left to right: its loops overlap, so strokes cross and join there too.
std::vector<glm::vec3> Stroke(int balls, float startX, float direction) {
  std::vector<glm::vec3> points;
  const float radius = 0.8f;
  const float advance = 0.066f;  // per radian
  glm::vec3 last(startX + direction * radius, 1.6f, 0);
  points.push_back(last);
  for (float t = 0; static_cast<int>(points.size()) < balls; t += 0.001f) {
    const glm::vec3 at(startX + direction * (advance * t + radius * std::cos(t)), 1.6f + radius * std::sin(t), 0);
    if (glm::distance(at, last) < kSpacing) continue;
    points.push_back(at);
    last = at;
  }
  return points;
}

Fighter MakeFighter(int balls, int layer, float startX, float direction) {
  Fighter fighter;
  GameObject& root = CreateGameObject("fighter");
  for (const glm::vec3& at : Stroke(balls, startX, direction)) {
    GameObject& ball = CreateGameObject("ball", &root.transform());
    ball.SetLayer(layer);
    ball.transform().SetPosition(at);
    ball.transform().SetLocalScale(glm::vec3(kBallSize));
    ball.AddComponent<SphereCollider>();
    fighter.balls.push_back(&ball.AddComponent<Rigidbody>());
  }
  // The game's joining pass: every pair within reach, one joint on each side.
  for (size_t i = 0; i < fighter.balls.size(); ++i) {
    for (size_t j = i + 1; j < fighter.balls.size(); ++j) {
      Rigidbody& a = *fighter.balls[i];
      Rigidbody& b = *fighter.balls[j];
      const float distance = glm::distance(a.transform().position(), b.transform().position());
      if (distance > kJoinDistance) continue;
      a.gameObject().AddComponent<FixedJoint>().SetConnectedBody(&b);
      b.gameObject().AddComponent<FixedJoint>().SetConnectedBody(&a);
      fighter.pairs.emplace_back(&a, &b);
      fighter.restDistances.push_back(distance);
    }
  }
  return fighter;
}

// A kinematic pilot in the middle of the stroke, joined to the balls around it.
void AddPilot(Fighter& fighter, int layer) {
  glm::vec3 middle(0.0f);
  for (Rigidbody* ball : fighter.balls) middle += ball->transform().position() / float(fighter.balls.size());
  GameObject& pilot = CreateGameObject("pilot");
  pilot.SetLayer(layer);
  pilot.transform().SetPosition(middle);
  pilot.AddComponent<SphereCollider>().SetRadius(0.3f);
  fighter.pilot = &pilot.AddComponent<Rigidbody>();
  fighter.pilot->SetIsKinematic(true);
  for (Rigidbody* ball : fighter.balls) {
    if (glm::distance(ball->transform().position(), middle) > 1.0f) continue;
    pilot.AddComponent<FixedJoint>().SetConnectedBody(ball);
    ball->gameObject().AddComponent<FixedJoint>().SetConnectedBody(fighter.pilot);
    fighter.pairs.emplace_back(fighter.pilot, ball);
    fighter.restDistances.push_back(glm::distance(ball->transform().position(), middle));
  }
}

void Push(const Fighter& fighter, float direction) {
  if (fighter.pilot) {
    // Like the enemy driver, the pilots close in and then keep their distance.
    if (std::abs(fighter.pilot->transform().position().x) > 3.0f)
      fighter.pilot->transform().Translate({direction * 0.03f, 0, 0});
    return;
  }
  for (Rigidbody* ball : fighter.balls)
    if (ball) ball->AddForce({direction * 4.0f, 0, 0}, ForceMode::Acceleration);
}

// As the game removes a dead ball: both joints of every pair go, then the ball itself.
void Burst(Fighter& fighter, int index) {
  Rigidbody*& ball = fighter.balls[static_cast<size_t>(index)];
  if (!ball) return;
  for (FixedJoint* joint : ball->gameObject().GetComponents<FixedJoint>()) {
    if (Rigidbody* other = joint->connectedBody())
      for (FixedJoint* back : other->gameObject().GetComponents<FixedJoint>())
        if (back->connectedBody() == ball) Destroy(back);
    Destroy(joint);
  }
  for (auto& [a, b] : fighter.pairs)
    if (a == ball || b == ball) a = b = nullptr;
  Destroy(&ball->gameObject());
  ball = nullptr;
}

float Stretch(const Fighter& fighter) {
  float largest = 0;
  for (size_t k = 0; k < fighter.pairs.size(); ++k) {
    const auto [a, b] = fighter.pairs[k];
    if (!a || !b) continue;
    const float distance = glm::distance(a->transform().position(), b->transform().position());
    largest = std::max(largest, std::abs(distance - fighter.restDistances[k]));
  }
  return largest;
}

void BM_FightStep(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  const Mode mode = static_cast<Mode>(state.range(1));
  Engine engine;
  engine.Module<StepStart>();
  PhysicsWorld& world = engine.Module<PhysicsWorld>();
  engine.Module<StepEnd>();
  world.SetWeldsJoints(mode != kConstrained && mode != kTouching);
  if (mode != kTouching) {
    Physics::IgnoreLayerCollision(8, 8);
    Physics::IgnoreLayerCollision(9, 9);
  }
  GameObject& ground = CreateGameObject("ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({200, 1, 20});
  Fighter left = MakeFighter(balls, 8, -7.5f, 1);
  Fighter right = MakeFighter(balls, 9, 7.5f, -1);
  if (mode == kPiloted) {
    AddPilot(left, 8);
    AddPilot(right, 9);
  }
  auto step = [&] {
    Push(left, 1);
    Push(right, -1);
    engine.Tick(kStep);
  };
  for (int i = 0; i < kSettleSteps; ++i) step();

  StepClock::costs.clear();
  float stretch = 0;
  int bursts = 0;
  for (auto _ : state) {
    if (mode == kBursting) {
      const int index = (7 * bursts++) % balls;  // spread over the whole stroke
      Burst(left, index);
      Burst(right, index);
    }
    step();
    stretch = std::max({stretch, Stretch(left), Stretch(right)});
  }
  std::vector<double>& costs = StepClock::costs;
  std::nth_element(costs.begin(), costs.begin() + static_cast<long>(costs.size() / 2), costs.end());
  const double median = costs[costs.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["budget_ratio"] = median / 20.0;
  state.counters["stretch_pct"] = 100.0 * stretch / kBallSize;
  state.counters["bodies"] = world.simulatedBodyCount();
  state.counters["joints"] = static_cast<double>(2 * (left.pairs.size() + right.pairs.size()));
  static const char* names[] = {"welded", "constrained", "touching", "bursting", "piloted"};
  std::printf("2 x %d balls, %-11s: median step %.3f ms = %.3f of the 20 ms frame, stretch %.1f%% of a ball\n", balls,
              names[mode], median, median / 20.0, 100.0 * stretch / kBallSize);
}
BENCHMARK(BM_FightStep)
    ->ArgsProduct({{150, 300}, {kWelded, kConstrained, kTouching, kBursting, kPiloted}})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
