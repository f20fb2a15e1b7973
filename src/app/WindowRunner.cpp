#include "app/WindowRunner.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/DemoScene.h"
#include "app/GameSetup.h"
#include "app/WindowInputFeed.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/render/GlesRenderBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"

namespace vendaloo {

namespace {

constexpr int kScreenshotFrames = 30;
constexpr float kFixedFrame = 1.0f / 50.0f;

// Sleeps away what is left of the frame when the game asks for a frame rate.
// Without a target the loop runs at 60 frames a second. Vsync paces a real display; under Xvfb
// or with vsync off the swap returns at once, and only this wait keeps the loop from spinning.
constexpr int kDefaultFrameRate = 60;

void WaitForTargetFrameRate(const platform::Window& window, double frameStart) {
  const int rate = platform::Time::targetFrameRate > 0 ? platform::Time::targetFrameRate : kDefaultFrameRate;
  const double frameEnd = frameStart + 1.0 / rate;
  const double left = frameEnd - window.Now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

bool WriteScreenshot(platform::RenderModule& renderer, const std::string& path) {
  platform::Texture frame;
  std::string error;
  if (!renderer.CaptureScreen(frame)) error = "the frame could not be read back";
  if (error.empty() && platform::WritePng(frame, path, error)) return true;
  std::cerr << "vendaloo: screenshot failed: " << error << "\n";
  return false;
}

}  // namespace

int RunWindow(const CommandLine& options) {
  platform::WindowOptions windowOptions;
  windowOptions.width = options.width.value_or(windowOptions.width);
  windowOptions.height = options.height.value_or(windowOptions.height);
  // A screenshot run renders as fast as it can, at a fixed frame time, so that it shows the
  // same picture on any machine.
  const bool screenshot = options.screenshot.has_value();
  windowOptions.vsync = !screenshot;
  std::string error;
  std::unique_ptr<platform::Window> window = platform::Window::Open(windowOptions, error);
  if (!window) {
    std::cerr << "vendaloo: " << error << "\n";
    return 1;
  }
  platform::Engine engine(platform::EngineOptions{.headless = false});
  std::unique_ptr<platform::GlesRenderBackend> backend = platform::GlesRenderBackend::Create(error);
  if (!backend) {
    std::cerr << "vendaloo: " << error << "\n";
    return 1;
  }
  platform::RenderModule& renderer = engine.Module<platform::RenderModule>();
  renderer.UseBackend(std::move(backend));

  std::optional<ContentProblem> problem;
  if (options.demo) {
    StartDemo(engine, options);
  } else {
    problem = StartGame(engine, options);
    if (problem) ReportContentProblem(*problem);
  }
  WindowInputFeed input(*window);
  std::optional<AutoPlayer> player;
  if (options.autoplay && !problem) player.emplace();
  const int frames = options.frames.value_or(screenshot ? kScreenshotFrames : 0);
  double last = window->Now();
  int exitCode = 0;
  bool finished = false;
  for (int frame = 1; !window->ShouldClose(); ++frame) {
    window->PollEvents();
    if (player) {
      player->BeforeFrame();
    } else {
      input.FeedPointer();
    }
    const double now = window->Now();
    engine.Tick(screenshot ? kFixedFrame : static_cast<float>(now - last));
    last = now;
    if (frames > 0 && frame >= frames) {
      finished = true;
      if (screenshot && !WriteScreenshot(renderer, *options.screenshot)) exitCode = 1;
      break;
    }
    window->SwapBuffers();
    if (!screenshot) WaitForTargetFrameRate(*window, now);
  }
  if (screenshot && !finished) {
    std::cerr << "vendaloo: the window closed before frame " << frames << "; no screenshot written\n";
    exitCode = 1;
  }
  if (problem) {
    exitCode = kContentProblemExitCode;
  } else {
    ReportOnExit();
  }
  // The GL objects go while the context still exists.
  renderer.UseBackend(nullptr);
  return exitCode;
}

}  // namespace vendaloo
