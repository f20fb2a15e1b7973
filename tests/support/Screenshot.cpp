/*
 * Gives tests pixels to examine, from a PNG on disk or from an engine drawing in this process,
 * both held as bottom-up RGBA rows so the same sampling and counting works on either. Shell
 * commands run under xvfb-run through a pipe, and their exit status and merged output come back in
 * a Run. The virtual-display check builds on that by starting this very executable again with a
 * gtest filter and reading the child's printed summary.
 */
#include "support/Screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/render/GlesRenderBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderModule.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace screenshots {

namespace fs = std::filesystem;

float Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Picture::Picture(const platform::Texture& frame) : width_(frame.width), height_(frame.height), pixels_(frame.pixels) {}

Picture Picture::Read(const fs::path& png) {
  Picture picture;
  int width = 0, height = 0;
  // The final 4 makes stb_image deliver four channels whatever the file holds, which the row size
  // below depends on.
  unsigned char* data = stbi_load(png.c_str(), &width, &height, nullptr, 4);
  if (!data) return picture;
  // PNG rows run top to bottom; ours bottom to top.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  picture.pixels_.resize(rowBytes * height);
  for (int row = 0; row < height; ++row)
    std::copy_n(data + rowBytes * (height - 1 - row), rowBytes, picture.pixels_.begin() + rowBytes * row);
  stbi_image_free(data);
  picture.width_ = width;
  picture.height_ = height;
  return picture;
}

// Clamping needs at least one pixel, so check empty() before sampling a picture that was read from
// disk. With width 10, At(12, 2) reads column 9, at byte (2 * 10 + 9) * 4 = 116.
Rgb Picture::At(int x, int y) const {
  const size_t i = (static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)) * 4;
  return {float(pixels_[i]), float(pixels_[i + 1]), float(pixels_[i + 2])};
}

Rgb Picture::Around(glm::vec2 point, int half) const {
  Rgb sum;
  int count = 0;
  for (int y = static_cast<int>(point.y) - half; y <= static_cast<int>(point.y) + half; ++y)
    for (int x = static_cast<int>(point.x) - half; x <= static_cast<int>(point.x) + half; ++x) {
      // Skipped here because At would clamp and count edge pixels repeatedly. Around (0, 0) with
      // half 2, 9 of the 25 positions contribute.
      if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
      const Rgb pixel = At(x, y);
      sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b};
      ++count;
    }
  if (count == 0) return sum;
  return {sum.r / count, sum.g / count, sum.b / count};
}

int Picture::Count(const platform::UiRect& rect, const std::function<bool(Rgb)>& test) const {
  // The right and upper bounds are exclusive: x 8 with width 5 covers columns 8 to 12.
  const int left = std::max(0, static_cast<int>(rect.x)),
            right = std::min(width_, static_cast<int>(rect.x + rect.width));
  const int low = std::max(0, static_cast<int>(rect.y)),
            high = std::min(height_, static_cast<int>(rect.y + rect.height));
  int count = 0;
  for (int y = low; y < high; ++y)
    for (int x = left; x < right; ++x) count += test(At(x, y)) ? 1 : 0;
  return count;
}

platform::UiRect Square(glm::vec2 centre, int half) {
  const float side = 2.0f * half + 1;
  return {std::floor(centre.x) - half, std::floor(centre.y) - half, side, side};
}

void DropRendererFirst::operator()(platform::Engine* engine) const {
  engine->Module<platform::RenderModule>().UseBackend(nullptr);
  delete engine;
}

RenderingEngine StartRendering(std::string& error) {
  RenderingEngine engine(new platform::Engine(platform::EngineOptions{.headless = false}));
  auto backend = platform::GlesRenderBackend::Create(error);
  // Returning null still destroys the engine through DropRendererFirst, which then clears a
  // backend that was never set.
  if (!backend) return nullptr;
  engine->Module<platform::RenderModule>().UseBackend(std::move(backend));
  return engine;
}

Picture Keep(platform::Engine& engine, const fs::path& png) {
  platform::Texture frame;
  // EXPECT rather than ASSERT, since ASSERT needs a void function; after a failed capture the code
  // still goes on to write and return the frame.
  EXPECT_TRUE(engine.Module<platform::RenderModule>().CaptureScreen(frame));
  std::string error;
  if (png.has_parent_path()) fs::create_directories(png.parent_path());
  EXPECT_TRUE(platform::WritePng(frame, png, error)) << error;
  std::cout << "screenshot: " << fs::absolute(png).string() << "\n";
  return Picture(frame);
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

bool XvfbInstalled() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

Run InVirtualDisplay(const std::string& command) {
  // popen reads only stdout, so stderr is merged into it. The -a option lets xvfb-run pick a free
  // display number, so parallel runs do not collide.
  const std::string line = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' " + command + " 2>&1";
  Run run;
  std::FILE* pipe = ::popen(line.c_str(), "r");
  if (!pipe) {
    run.output = "cannot start: " + line;
    return run;
  }
  std::array<char, 4096> chunk;
  // Reads to end of file before pclose, so a talkative child cannot block on a full pipe.
  for (size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
    run.output.append(chunk.data(), read);
  // This is a wait status, not an exit code: a child that exits with 1 gives 256 on Linux.
  run.status = ::pclose(pipe);
  if (run.status != 0) run.output = line + "\n" + run.output;
  return run;
}

Run Game(const std::string& arguments) {
  return InVirtualDisplay("'" + std::string(VENDALOO_BINARY) + "' " + arguments);
}

void ExpectPassesInVirtualDisplay(const std::string& filter) {
  if (HasDisplay()) GTEST_SKIP() << "a display is present: " << filter << " runs directly";
  if (!XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed, so no X server can be started";
  // readlink adds no terminator; the zeroed buffer and the byte held back supply it.
  char self[PATH_MAX] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  // The quotes keep the shell from expanding the filter's asterisks.
  const Run run = InVirtualDisplay("'" + std::string(self) + "' --gtest_filter='" + filter + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  // A filter that matches nothing passes "0 tests".
  const std::string passed = "[  PASSED  ] ";
  const size_t at = run.output.find(passed);
  ASSERT_NE(at, std::string::npos) << run.output;
  EXPECT_GT(std::atoi(run.output.c_str() + at + passed.size()), 0) << run.output;
  EXPECT_EQ(run.output.find("[  FAILED  ]"), std::string::npos) << run.output;
  // Skipped tests leave gtest's exit status at 0, so they have to be found in the text.
  EXPECT_EQ(run.output.find("SKIPPED"), std::string::npos) << run.output;
}

// The process id keeps simultaneous test programs apart, but two folders of the same name within
// one process would share a path.
ScratchFolder::ScratchFolder(const std::string& name)
    : path_(fs::temp_directory_path() / ("vendaloo-" + name + "-" + std::to_string(::getpid()))) {
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace screenshots
