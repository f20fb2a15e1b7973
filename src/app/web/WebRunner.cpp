#include "app/web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/GameSetup.h"
#include "app/web/WebInput.h"
#include "app/web/WebProbe.h"
#include "app/web/WebServices.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/render/GlesRenderBackend.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"
#include "platform/services/Services.h"

namespace vendaloo {

namespace {

// Everything the page keeps between frames; it lives as long as the page.
struct WebGame {
  CommandLine options;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<WebInput> input;
  std::optional<AutoPlayer> player;
  bool started = false;
  double last = 0;
};

WebGame* page = nullptr;

constexpr float kScriptedFrame = 1.0f / 50.0f;

EM_JS(void, ShowMessage, (const char* text), {
  if (Module.showMessage) Module.showMessage(UTF8ToString(text));
});

EM_JS(void, AnnounceStarted, (), {
  if (Module.onGameStarted) Module.onGameStarted();
});

// The canvas is as large as the page shows it, in device pixels, so the picture stays sharp.
void FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int currentWidth = 0, currentHeight = 0;
  emscripten_get_canvas_element_size("#canvas", &currentWidth, &currentHeight);
  if (currentWidth != width || currentHeight != height) emscripten_set_canvas_element_size("#canvas", width, height);
}

void StartOnPage(WebGame& game) {
  game.options.dataDir = kWebSaveFolder;
  if (std::optional<ContentProblem> problem = StartGame(*game.engine, game.options)) {
    ReportContentProblem(*problem);
    return;
  }
  // The file is written by SQLite like any other; IndexedDB keeps it once the folder is synced.
  if (auto* store = dynamic_cast<platform::SqlitePrefsStore*>(&platform::Prefs::Store()))
    store->OnWritten(PersistStore);
  const bool vibrates = platform::Services::Haptics().enabled();
  platform::Services::Install(std::make_unique<WebHaptics>()).SetEnabled(vibrates);
  platform::Services::Install(std::make_unique<WebUrlOpener>());
  // The scripted player plays alone, on the fixed step and as fast as the page can draw, so that
  // its frames compare with the window build's.
  if (game.options.autoplay) {
    game.player.emplace();
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
  } else {
    game.input = std::make_unique<WebInput>();
  }
}

void Frame() {
  WebGame& game = *page;
  if (!game.started) {
    if (!StoreLoaded()) return;
    game.started = true;
    StartOnPage(game);
    game.last = game.window->Now();
    AnnounceStarted();
  }
  FitCanvas();
  game.window->PollEvents();
  if (game.player) game.player->BeforeFrame();
  const double now = game.window->Now();
  game.engine->Tick(game.player ? kScriptedFrame : static_cast<float>(now - game.last));
  game.last = now;
  CountFrame();
  game.window->SwapBuffers();
}

}  // namespace

int RunWeb(const CommandLine& options) {
  page = new WebGame{.options = options};
  std::string error;
  page->window = platform::Window::Open(platform::WindowOptions{}, error);
  std::unique_ptr<platform::GlesRenderBackend> backend;
  if (page->window) {
    page->engine = std::make_unique<platform::Engine>(platform::EngineOptions{.headless = false});
    backend = platform::GlesRenderBackend::Create(error);
  }
  if (!backend) {
    std::cerr << "vendaloo: " << error << "\n";
    ShowMessage(("This browser cannot show the game (it needs WebGL 2): " + error).c_str());
    return 1;
  }
  page->engine->Module<platform::RenderModule>().UseBackend(std::move(backend));
  MountStore();
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}

}  // namespace vendaloo
