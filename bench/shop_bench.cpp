// The shop's initialisation (managers, four tabbed panels with their cells, the worn skins put
// on) with the real catalogues and with four of 100 items each, against the 20 ms frame. The
// last lines print both ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "FrameBudget.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "scene/ScreensBuilder.h"
#include "scene/ShopCatalogues.h"
#include "scene/ShopStage.h"
#include "shop/ShopLoaderSystem.h"

using namespace vendaloo;
using platform::json::Json;

namespace {

constexpr int kShopSceneIndex = 7;

// An `itemsEach` of 0 returns the four catalogue files unchanged. Any other count builds enlarged
// catalogues of exactly that size, in the order of `kShopCatalogueFiles`, and a file that can't be
// read ends the run with an exception.
std::array<std::string, 4> CatalogueTexts(int itemsEach) {
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto text = platform::Resources::ReadText(kShopCatalogueFiles[i].path);
    if (!text) throw std::runtime_error("no catalogue");
    if (itemsEach == 0) {
      texts[i] = *text;
      continue;
    }
    // The authored items over and over under new keys; the free one stays first and alone.
    Json file = Json::parse(*text);
    const Json authored = file["items"];
    // The new keys keep the first characters of the first authored key: four for the catalogues at
    // even positions, five for those at odd ones.
    const std::string prefix = authored[0]["key"].get<std::string>().substr(0, i % 2 ? 5 : 4);
    Json items = Json::array();
    for (int n = 0; n < itemsEach; ++n) {
      // The index wraps round: with 12 authored items, n = 12 copies item 0 again.
      Json item = authored[static_cast<size_t>(n) % authored.size()];
      if (n > 0 && item["defaultStatus"] == "Equiped") item["defaultStatus"] = "NotBought";
      // The running number keeps the keys distinct within a catalogue even where the same authored
      // item is copied several times.
      item["key"] = prefix + std::to_string(n);
      items.push_back(item);
    }
    file["items"] = items;
    texts[i] = file.dump();
  }
  return texts;
}

// Times `OnInit` alone: each iteration loads the stage afresh and wires a new loader while the
// clock is paused.
void BM_ShopInit(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
  platform::Engine engine;
  ShopStageParts parts;
  // The builder runs on each load and overwrites `parts`, so the loop must read `parts` only after
  // `LoadSceneNow`.
  platform::SceneManager::RegisterScene(kShopSceneIndex,
                                        [&parts](platform::Scene&) { parts = BuildShopStage(BuildScreens()); });
  const ShopCatalogues catalogues = BuildShopCatalogues(CatalogueTexts(static_cast<int>(state.range(0))));
  // Held outside the loop because the loader is injected with raw pointers; the previous
  // iteration's data is replaced only after the next scene has loaded.
  std::shared_ptr<tovarn::PlayerData> player;
  auto config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game;
  double measured = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadSceneNow(kShopSceneIndex);
    player = std::make_shared<tovarn::PlayerData>();  // a new player each time
    game = std::make_shared<tovarn::GameData>();
    auto& shop = platform::CreateGameObject("ShopLoaderSystem").AddComponent<ShopLoaderSystem>();
    ShopLoaderSystem& loader = shop;
    loader.ballSkinDB = catalogues.balls.get();
    loader.epicBallSkinDB = catalogues.epicBalls.get();
    loader.characterSkinDB = catalogues.pilots.get();
    loader.epicCharacterSkinDB = catalogues.epicPilots.get();
    for (ShopItemDB* catalogue : catalogues.InTabOrder()) loader.AllShopDBs.push_back(catalogue);
    loader.shakeBtnAnimator = parts.shopButtonAnimator;
    loader.ShiningMat = parts.shiningMat;
    loader.shopUIFactory = parts.factory;
    tovarn::InjectionsInstaller::Inject({&loader}, {player.get(), config.get(), game.get()});
    engine.Tick(0.02f);  // its screen is looked up on start
    // A second clock beside the library's: this one feeds `budget_pct`, while the library's time
    // reaches the reporter and the printed lines.
    const auto start = FrameBudget::Start();
    state.ResumeTiming();

    loader.OnInit();

    state.PauseTiming();
    measured += start.Seconds();
    state.ResumeTiming();
  }
  // Mean seconds per iteration over the frame: 10 iterations taking 0.05 s in total give 0.005 s
  // each, or 25 percent.
  state.counters["budget_pct"] = 100.0 * measured / static_cast<double>(state.iterations()) / FrameBudget::kSeconds;
  tovarn::Bootstrap::ResetStateEvents();
}
// The argument becomes part of the run's name, which `main` looks up, and `main` divides by 20 on
// the assumption that the unit is milliseconds.
BENCHMARK(BM_ShopInit)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// Keeps each run's time by name for `main`, and still prints the usual console table.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;  // in the benchmark's unit, milliseconds
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [name, label] :
       {std::pair{"BM_ShopInit/0", "real catalogues"}, std::pair{"BM_ShopInit/100", "four of 100 items"}}) {
    const auto found = reporter.times.find(name);
    // A run left out by a command-line filter has no entry, so its line is skipped.
    if (found == reporter.times.end()) continue;
    std::printf("shop initialisation, %s: %.3f of the 20 ms frame\n", label, found->second / 20.0);
  }
  benchmark::Shutdown();
  return 0;
}
