// Whole fights of the real game scene between two big fighters: the scripted player draws one
// of 150 or 300 balls (its stroke sweeps on over the blueprint until the ink is spent) and fits
// five guns; the enemy is a block of as many balls with its pilot in a hollow, five guns and a
// rotor. The player's finger stays off, so the fights run long: both sides fire, balls burst,
// the rotor walks cut pieces off, the enemy bobs and closes in. After each match the player
// continues or retries, until kFightSeconds of fighting are measured:
//   frame_ratio    median whole frame (one Engine::Tick) over the 20 ms budget
//   physics_ratio  median bare physics step over the same budget
//   copies_early   bullet copies made in the first kSettleSeconds of the fights (a fired copy
//                  comes back to its pool 14 s later, so the pool grows until then)
//   copies_per_min bullet copies made per minute of fighting after that: 0 once settled
//   stretch_pct    largest change of the distance between a kinematic pilot and a body joined to
//                  it, in percent of a ball
// The content is a copy of assets/ with the first level, the ordinary enemy and the ink changed,
// in a temporary folder; each size runs in a child process, as content is read once a run.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "app/AutoPlayer.h"
#include "framework/pooling/PoolingSystem.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BallTemplate.h"
#include "scene/GameScene.h"

using namespace vendaloo;
namespace fs = std::filesystem;
using platform::json::Json;

namespace {

constexpr float kFrame = 0.02f;
constexpr int kGuns = 5;
constexpr int kBlockColumns = 12;
constexpr double kSettleSeconds = 15;
constexpr double kFightSeconds = 90;
constexpr int kMaxFramesBeforeFight = 6000;
constexpr const char* kBulletPool = "Bullet";

// Modules run their physics step in the order they were created: these two bracket the world's.
struct StepClock {
  static inline std::chrono::steady_clock::time_point start;
  static inline std::vector<double> steps;  // seconds
};
struct StepStart : platform::EngineModule {
  void PhysicsStep(float) override { StepClock::start = std::chrono::steady_clock::now(); }
};
struct StepEnd : platform::EngineModule {
  void PhysicsStep(float) override {
    StepClock::steps.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - StepClock::start).count());
  }
};

Json Read(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

void Write(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(1); }

// The enemy: a block of `balls` balls with its pilot in a hollow inside, so that the first
// bullet does not end the fight; a rotor above and the guns down its left side.
Json BlockEnemy(int balls, const Json& rotor) {
  const float spacing = 0.4f * kBallSize;
  const float left = -0.5f * (kBlockColumns - 1) * spacing;
  const glm::vec2 hollowLow{-0.3f, 0.35f}, hollowHigh{0.3f, 1.4f};
  Json positions = Json::array();
  float top = 0;
  for (int i = 0; static_cast<int>(positions.size()) < balls; ++i) {
    const glm::vec2 at{left + (i % kBlockColumns) * spacing, (i / kBlockColumns) * spacing};
    if (glm::all(glm::greaterThan(at, hollowLow)) && glm::all(glm::lessThan(at, hollowHigh))) continue;
    positions.push_back({at.x, at.y});
    top = at.y;
  }
  Json guns = Json::array();
  for (int i = 0; i < kGuns; ++i) guns.push_back({left, top * (i + 0.5f) / kGuns});
  Json enemy;
  enemy["name"] = "Block" + std::to_string(balls);
  enemy["colors"] = {"#D8413A"};
  enemy["positions"] = positions;
  enemy["character"] = {{"position", {0.0f, hollowLow.y + 0.5f * spacing}}};
  Json part = rotor;
  part["position"] = {-left * 0.6f, top + 0.45f};
  enemy["parts"] = Json::array({part});
  enemy["gunPoints"] = guns;
  return enemy;
}

// A copy of the game's content in which the first level pits the player, with ink for `balls`
// balls and five guns, against the block enemy.
fs::path FightContent(int balls) {
  const fs::path source = VENDALOO_ASSETS_DIR;
  const fs::path copy = fs::temp_directory_path() / ("vendaloo_fight_bench_" + std::to_string(balls));
  fs::remove_all(copy);
  fs::copy(source, copy, fs::copy_options::recursive);
  Json rotor;
  for (const auto& entry : fs::directory_iterator(copy / "enemies")) {
    const Json enemy = Read(entry.path());
    if (enemy.contains("boss")) continue;  // every theme keeps its boss
    for (const Json& part : enemy["parts"])
      if (rotor.is_null() && part.value("kind", "") == "rotor" && !part.value("horizontal", false)) rotor = part;
    fs::remove(entry.path());
  }
  Write(copy / "enemies" / "Block.json", BlockEnemy(balls, rotor));
  Json config = Read(copy / "config" / "GameConfig.json");
  config["properties"]["inkBallsCount"] = balls;
  Write(copy / "config" / "GameConfig.json", config);
  Json sets = Read(copy / "details" / "Sets.json");
  const Json guns = Json::array({"Gun", "Gun", "Gun", "Gun", "Gun"});
  sets["levels"] = Json::array({{{"player", guns}, {"bot", guns}}});
  Write(copy / "details" / "Sets.json", sets);
  return copy;
}

tovarn::GameData* FindGame() {
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return game;
  return nullptr;
}

bool Fighting() {
  return tovarn::Bootstrap::currentState && tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Game;
}

size_t BulletCopies() {
  if (!tovarn::PoolingSystem::HasPool(kBulletPool)) return 0;
  return tovarn::PoolingSystem::FreeCount(kBulletPool) + tovarn::PoolingSystem::BusyCount(kBulletPool);
}

int Balls(const PlaneComponent* plane) {
  if (!plane) return 0;
  return static_cast<int>(
      std::count_if(plane->ballsComponents.begin(), plane->ballsComponents.end(),
                    [](const auto& ball) { return ball && ball->gameObject().activeInHierarchy(); }));
}

// The distances of a kinematic pilot's joined bodies, from the first time each is seen.
class PilotStretch {
 public:
  void Observe(const PlaneComponent* plane) {
    const CharacterComponent* pilot = plane ? plane->characterComponent.Get() : nullptr;
    const platform::Rigidbody* body = pilot ? pilot->gameObject().GetComponent<platform::Rigidbody>() : nullptr;
    if (!body || !body->isKinematic()) return;
    const glm::vec3 at = pilot->transform().position();
    for (const platform::FixedJoint* joint : pilot->gameObject().GetComponents<platform::FixedJoint>()) {
      const platform::Rigidbody* other = joint->connectedBody();
      if (!other) continue;
      const float distance = glm::distance(at, other->transform().position());
      const auto [rest, added] = rest_.emplace(other->GetInstanceID(), distance);
      if (!added) largest_ = std::max(largest_, std::abs(distance - rest->second));
    }
  }
  float largest() const { return largest_; }

 private:
  std::map<int, float> rest_;
  float largest_ = 0;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

struct Figures {
  int drawn = 0, enemyBalls = 0, fights = 0;
  double frameRatio = 0, physicsRatio = 0, seconds = 0, settledSeconds = 0, stretch = 0;
  size_t copiesEarly = 0, copiesLate = 0;
  bool began = false;
};

// Fights on the scene of `balls`-ball content until kFightSeconds of fighting are measured.
Figures Fight(int balls) {
  platform::Log::SetQuiet(true);
  platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
  platform::Resources::SetAssetsDirectory(FightContent(balls));
  platform::Random::InitState(11);
  platform::Engine engine(platform::EngineOptions{.headless = true});
  engine.Module<StepStart>();
  engine.Module<platform::PhysicsWorld>();
  engine.Module<StepEnd>();
  RegisterGameScene();
  engine.LoadSceneNow(kGameSceneIndex);
  AutoPlayer player;
  player.fillsInk = true;
  player.steers = false;

  Figures figures;
  std::vector<double> frames, physics;
  PilotStretch stretch;
  // Copies made: every rise of the pool's size, so a pool made anew with a level is counted too.
  size_t copies = BulletCopies();
  double fightSeconds = 0;
  int idle = 0;
  bool wasFighting = false;
  while (figures.seconds < kFightSeconds && idle < kMaxFramesBeforeFight) {
    player.BeforeFrame();
    StepClock::steps.clear();
    const auto start = std::chrono::steady_clock::now();
    engine.Tick(kFrame);
    const double cost = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const size_t now = BulletCopies();
    if (now > copies) (fightSeconds < kSettleSeconds ? figures.copiesEarly : figures.copiesLate) += now - copies;
    copies = now;
    if (!Fighting()) {
      if (wasFighting)
        std::printf("  fight %d: %s after %.1f s\n", figures.fights, FindGame() && FindGame()->win ? "won" : "lost",
                    fightSeconds);
      wasFighting = false;
      fightSeconds = 0;
      ++idle;
      continue;
    }
    idle = 0;
    tovarn::GameData& game = *FindGame();
    if (!wasFighting) {
      wasFighting = true;
      ++figures.fights;
      figures.drawn = Balls(game.playerPlane.Get());
      figures.enemyBalls = game.enemiesPlanes.empty() ? 0 : Balls(game.enemiesPlanes.front().Get());
    }
    frames.push_back(cost);
    physics.insert(physics.end(), StepClock::steps.begin(), StepClock::steps.end());
    figures.seconds += platform::Time::deltaTime;
    fightSeconds += platform::Time::deltaTime;
    if (fightSeconds >= kSettleSeconds) figures.settledSeconds += platform::Time::deltaTime;
    stretch.Observe(game.playerPlane.Get());
    for (const auto& enemy : game.enemiesPlanes) stretch.Observe(enemy.Get());
  }
  figures.began = !frames.empty();
  figures.frameRatio = Median(frames) / FrameBudget::kSeconds;
  figures.physicsRatio = Median(physics) / FrameBudget::kSeconds;
  figures.stretch = 100.0 * stretch.largest() / kBallSize;
  tovarn::ResetRunStatics();
  return figures;
}

// Content is read once a run, so every size fights in a process of its own.
Figures FightInChild(int balls) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const Figures figures = Fight(balls);
    const bool written = write(channel[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    std::fflush(stdout);
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  Figures figures;
  const bool read = child > 0 && ::read(channel[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return read ? figures : Figures{};
}

void BM_Fight(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Figures f = FightInChild(balls);
    if (!f.began) {
      state.SkipWithError("no fight began");
      break;
    }
    const double perMinute = f.settledSeconds > 0 ? static_cast<double>(f.copiesLate) * 60.0 / f.settledSeconds : 0;
    state.counters["frame_ratio"] = f.frameRatio;
    state.counters["physics_ratio"] = f.physicsRatio;
    state.counters["fight_s"] = f.seconds;
    state.counters["fights"] = f.fights;
    state.counters["copies_early"] = static_cast<double>(f.copiesEarly);
    state.counters["copies_per_min"] = perMinute;
    state.counters["stretch_pct"] = f.stretch;
    std::printf(
        "2 x %d balls (drawn %d, enemy %d), %d guns a side, %.1f s of fighting in %d fights: median frame %.4f of "
        "the 20 ms budget, bare physics step %.4f; bullet copies %zu in the first %.0f s of the fights, then %.1f "
        "a minute over %.1f s; pilot stretch %.2f%% of a ball\n",
        balls, f.drawn, f.enemyBalls, kGuns, f.seconds, f.fights, f.frameRatio, f.physicsRatio, f.copiesEarly,
        kSettleSeconds, perMinute, f.settledSeconds, f.stretch);
  }
}
BENCHMARK(BM_Fight)->Arg(150)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
