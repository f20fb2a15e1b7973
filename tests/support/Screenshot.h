#pragma once
// Screenshot tests: run the window build (or this test program again) in a virtual display, read
// back what it drew and look at its pixels.
//   TEST(FooUnderXvfb, PassesInAVirtualDisplay) { screenshots::ExpectPassesInVirtualDisplay("FooTest.*"); }
//   const screenshots::Run run = screenshots::Game("--frames 40 --screenshot '" + png + "'");
//   const screenshots::Picture shot = screenshots::Picture::Read(png);
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiRect.h"

namespace screenshots {

struct Rgb {
  float r = 0, g = 0, b = 0;
  float Luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};
// How far apart two colours are: the sum of the channels' differences.
float Distance(Rgb a, Rgb b);

// A frame the engine drew, or a PNG file read back. Points are screen pixels with the origin
// bottom left, as the engine and the UI use them.
class Picture {
 public:
  explicit Picture(const platform::Texture& frame);
  // An empty picture when the file is missing or not an image.
  static Picture Read(const std::filesystem::path& png);

  bool empty() const { return pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }

  Rgb At(int x, int y) const;  // a point outside is taken at the nearest edge
  Rgb At(glm::vec2 point) const { return At(static_cast<int>(point.x), static_cast<int>(point.y)); }
  // The mean colour of the square of side 2 * half + 1 around a point, as far as it lies inside.
  Rgb Around(glm::vec2 point, int half = 2) const;
  // How many pixels of the rectangle (as far as it lies inside) pass the test.
  int Count(const platform::UiRect& rect, const std::function<bool(Rgb)>& test) const;

 private:
  Picture() = default;

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;  // rows bottom to top, 4 bytes a pixel, like a texture
};

// The square of side 2 * half + 1 around a point, for Picture::Count.
platform::UiRect Square(glm::vec2 centre, int half);

// An engine that draws with the window build's GL renderer into the open window. Its deleter
// takes the renderer away first, while the window's context still holds what it made.
struct DropRendererFirst {
  void operator()(platform::Engine* engine) const;
};
using RenderingEngine = std::unique_ptr<platform::Engine, DropRendererFirst>;
// Null with `error` set when no GL ES 3 renderer can be made (no window open).
RenderingEngine StartRendering(std::string& error);

// Takes what the engine drew last and keeps it as `png` for a person to look at, printing where.
Picture Keep(platform::Engine& engine, const std::filesystem::path& png);

bool HasDisplay();
bool XvfbInstalled();

struct Run {
  int status = -1;     // as std::system returns it: 0 when the command succeeded
  std::string output;  // stdout and stderr
};
// Runs a shell command in a fresh 1080 x 1920 virtual display. The child's leak check is off:
// the GL driver keeps its allocations until exit.
Run InVirtualDisplay(const std::string& command);
// Runs the game's window build with these arguments (already quoted for the shell).
Run Game(const std::string& arguments);

// The whole body of a test that runs this test program again in a virtual display, limited to
// `filter`, and expects at least one test to run there, all to pass and none to skip. Skips when
// a display is present (the filtered tests then run directly) or when xvfb-run is not installed.
void ExpectPassesInVirtualDisplay(const std::string& filter);

// A scratch folder of its own for one test, removed with everything in it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace screenshots
