// The demo drawn by the real binary under Xvfb (Mesa's software renderer), checked by looking at
// its screenshot: the lit hero ball shows red where the camera puts its centre, the sky above is
// blue, the UI's picture of the second camera's view shows the hero too, and the dragged pointer
// leaves its dark stroke on the ground.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DemoScene.h"
#include "app/DemoUi.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "support/Screenshot.h"

namespace fs = std::filesystem;

namespace {

using screenshots::Picture;
using screenshots::Rgb;

class DemoScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screenshots::XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed, so no X server can be started";
  }

  screenshots::Run Shoot(const std::string& arguments, const fs::path& png) const {
    return screenshots::Game("--demo --screenshot '" + png.string() + "' " + arguments);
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

  screenshots::ScratchFolder scratch_{"demo-shot"};
};

TEST_F(DemoScreenshotTest, LitBallStandsInFrontOfTheSky) {
  const fs::path png = scratch_ / "demo.png";
  const screenshots::Run run = Shoot("--frames 20", png);
  ASSERT_EQ(run.status, 0) << run.output;
  const Picture image = Picture::Read(png);
  ASSERT_FALSE(image.empty()) << run.output;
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
  const screenshots::Run run = Shoot("--frames 12 --input '" + script.string() + "'", png);
  ASSERT_EQ(run.status, 0) << run.output;
  const Picture image = Picture::Read(png);
  ASSERT_FALSE(image.empty()) << run.output;
  // Half way along the drag the pale ground turns to the pen's dark blue.
  const int x = image.width() / 2, y = image.height() - 1330 * image.height() / 1920;
  const Rgb stroke = image.At(x, y);
  EXPECT_LT(stroke.r + stroke.g + stroke.b, 300) << stroke.r << " " << stroke.g << " " << stroke.b;
  EXPECT_GT(stroke.b, stroke.r);
}

}  // namespace
