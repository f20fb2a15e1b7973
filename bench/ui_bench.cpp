// The UI's share of a frame on a busy screen: layout, a pointer raycast and painting the draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "FrameBudget.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSprites.h"

using namespace platform;

namespace {

// A shop-like screen: a header, a grid of 24 item cells with icon, price and lock, a row of tabs,
// progress bars and the big buttons, about 300 widgets in all.
void BuildBusyScreen() {
  GameObject& canvasObject = CreateGameObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  Transform& root = canvasObject.transform();
  UiKit::Label(root, "Title", "Shop", {{0.5f, 1}, {0, -120}, {800, 120}}, 96);
  Image& panel = UiKit::Panel(root, "Panel", {{0.5f, 0.5f}, {0, 60}, {1000, 1200}});
  Transform& content = panel.transform();
  auto& grid = UiKit::Node(content, "Grid", {{0.5f, 0.5f}, {0, 0}, {940, 1100}}).AddComponent<GridLayoutGroup>();
  grid.cellSize = {220, 250};
  grid.spacing = {12, 12};
  for (int i = 0; i < 24; ++i) {
    Button& cell = UiKit::TextButton(grid.transform(), "Cell", std::to_string(100 * (i + 1)),
                                     {{0.5f, 0.5f}, {0, 0}, {220, 250}}, UiPalette::kSecondary);
    Image& icon = UiKit::Node(cell.transform(), "Icon", {{0.5f, 0.6f}, {0, 0}, {120, 120}}).AddComponent<Image>();
    icon.sprite = UiSprites::Circle();
    icon.raycastTarget = false;
  }
  auto& tabs = UiKit::Node(root, "Tabs", {{0.5f, 1}, {0, -260}, {1000, 110}}).AddComponent<HorizontalLayoutGroup>();
  tabs.spacing = 10;
  tabs.childControlWidth = tabs.childForceExpandWidth = true;
  for (const char* name : {"Skins", "Balls", "Hats", "Trails"}) UiKit::TextButton(tabs.transform(), name, name, {});
  for (int i = 0; i < 3; ++i)
    UiKit::Bar(root, "Progress", {{0.5f, 0}, {0, 420.0f + 70 * i}, {800, 44}}, UiPalette::kSuccess, false)
        .SetValue(0.3f * i);
  UiKit::TextButton(root, "Buy", "BUY 500", {{0.5f, 0}, {0, 200}, {620, 160}});
}

void BM_UiFrame(benchmark::State& state) {
  Screen::width = 1080;
  Screen::height = 1920;
  Engine engine;
  CreateGameObject("EventSystem").AddComponent<EventSystem>();
  BuildBusyScreen();
  UiModule& ui = engine.Module<UiModule>();
  UiDrawList list;
  ui.Paint(list);  // glyphs baked once, as after the first frame
  size_t vertices = 0;
  auto meter = FrameBudget::Start();
  for (auto _ : state) {
    list.Clear();
    ui.Prepare();
    benchmark::DoNotOptimize(ui.Raycast({540, 900}));
    ui.Paint(list);
    vertices = list.vertices.size();
  }
  FrameBudget::Report(state, meter.Seconds());
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["draw_calls"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
