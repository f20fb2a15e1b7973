// The demo drawn by the real binary under Xvfb (Mesa's software renderer), checked by looking at
// its screenshot: the lit hero ball shows red where the camera puts its centre, the sky above is
// blue, the UI's picture of the second camera's view shows the hero too, and the dragged pointer
// leaves its dark stroke on the ground.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/DemoScene.h"
#include "app/DemoUi.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r, g, b;
};

class Image {
 public:
  explicit Image(const fs::path& path) {
    unsigned char* data = stbi_load(path.string().c_str(), &width_, &height_, nullptr, 3);
    if (data) pixels_.assign(data, data + static_cast<size_t>(width_) * height_ * 3);
    stbi_image_free(data);
  }
  bool loaded() const { return !pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // x, y in screen pixels, origin bottom left like the engine's.
  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
};

bool XvfbAvailable() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

class DemoScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed, so no X server can be started";
    scratch_ = fs::temp_directory_path() / ("vendaloo-shot-" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  // Runs the window build; the sanitizers' leak check is off for the child because the GL
  // driver keeps allocations until exit.
  int Shoot(const std::string& arguments, const fs::path& png) const {
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' '" +
                                std::string(VENDALOO_BINARY) + "' --demo --screenshot '" + png.string() + "' " +
                                arguments + " >'" + (scratch_ / "log").string() + "' 2>&1";
    return std::system(command.c_str());
  }
  std::string Log() const {
    std::ifstream file(scratch_ / "log");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // Where the camera of the demo puts a world point on a screen of the image's size.
  static glm::vec3 OnScreen(const glm::vec3& world, int width, int height) {
    platform::Engine engine;
    const int savedWidth = platform::Screen::width, savedHeight = platform::Screen::height;
    platform::Screen::width = width;
    platform::Screen::height = height;
    vendaloo::StartDemo(engine, vendaloo::CommandLine{});
    const glm::vec3 point = platform::Camera::main()->WorldToScreenPoint(world);
    platform::Screen::width = savedWidth;
    platform::Screen::height = savedHeight;
    return point;
  }

  fs::path scratch_;
};

TEST_F(DemoScreenshotTest, LitBallStandsInFrontOfTheSky) {
  const fs::path png = scratch_ / "demo.png";
  ASSERT_EQ(Shoot("--frames 20", png), 0) << Log();
  const Image image(png);
  ASSERT_TRUE(image.loaded()) << Log();
  EXPECT_EQ(image.width(), 540);
  EXPECT_EQ(image.height(), 960);

  const glm::vec3 hero = OnScreen(vendaloo::kDemoHeroPosition, image.width(), image.height());
  const Rgb ball = image.At(static_cast<int>(hero.x), static_cast<int>(hero.y));
  EXPECT_GT(ball.r, 150);
  EXPECT_GT(ball.r, ball.g + 70);
  EXPECT_GT(ball.r, ball.b + 70);

  const Rgb sky = image.At(image.width() / 2, image.height() - 10);
  EXPECT_GT(sky.b, 150);
  EXPECT_GT(sky.b, sky.r + 20);

  // Light falls from the upper left: the ball's upper left is brighter than its lower right.
  const int offset = image.height() / 20;
  const Rgb lit = image.At(static_cast<int>(hero.x) - offset, static_cast<int>(hero.y) + offset);
  const Rgb shade = image.At(static_cast<int>(hero.x) + offset, static_cast<int>(hero.y) - offset);
  EXPECT_GT(lit.r + lit.g + lit.b, shade.r + shade.g + shade.b + 40);

  // The preview camera looks straight at the hero, so the middle of its picture is the ball.
  const float scale = image.width() / 1080.0f;
  const Rgb picture = image.At(static_cast<int>(vendaloo::kDemoPreviewCenterX * scale),
                               static_cast<int>(vendaloo::kDemoPreviewCenterY * scale));
  EXPECT_GT(picture.r, 120);
  EXPECT_GT(picture.r, picture.g + 60);
  EXPECT_GT(picture.r, picture.b + 60);
}

TEST_F(DemoScreenshotTest, DraggedPointerLeavesAStroke) {
  // A level drag across the lower screen, in reference pixels with the origin top left.
  const fs::path script = scratch_ / "drag.json";
  std::ofstream(script) << R"([{"frame": 2, "type": "press", "x": 200, "y": 1330},
    {"frame": 4, "type": "move", "x": 400, "y": 1330}, {"frame": 6, "type": "move", "x": 600, "y": 1330},
    {"frame": 8, "type": "move", "x": 880, "y": 1330}, {"frame": 9, "type": "release", "x": 880, "y": 1330}])";
  const fs::path png = scratch_ / "stroke.png";
  ASSERT_EQ(Shoot("--frames 12 --input '" + script.string() + "'", png), 0) << Log();
  const Image image(png);
  ASSERT_TRUE(image.loaded()) << Log();
  // Half way along the drag the pale ground turns to the pen's dark blue.
  const int x = image.width() / 2, y = image.height() - 1330 * image.height() / 1920;
  const Rgb stroke = image.At(x, y);
  EXPECT_LT(stroke.r + stroke.g + stroke.b, 300) << stroke.r << " " << stroke.g << " " << stroke.b;
  EXPECT_GT(stroke.b, stroke.r);
}

}  // namespace
