// The drawing stage drawn by the real binary under Xvfb: the empty plane shows an orange ring
// over every zone of the Default blueprint; after the scripted stroke of
// DrawingFinishedStroke.json every ring has turned into a green tick and balls lie along it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Screenshot.h"

namespace fs = std::filesystem;

namespace {

using screenshots::Picture;
using screenshots::Rgb;

// The zones' centres on the 1080 x 1920 canvas, as the script uses them: origin top left.
const std::vector<std::pair<int, int>> kZones{{125, 1058}, {236, 728},  {843, 728},
                                              {719, 1334}, {360, 1334}, {539, 1093}};

bool Green(Rgb c) { return c.g > 150 && c.r < 140 && c.b < 140; }
bool Orange(Rgb c) { return c.r > 200 && c.g > 120 && c.g < 210 && c.b < 90; }
// The classic ball skin every new player wears: sky blue.
bool BallSkyBlue(Rgb c) { return c.b > 170 && c.g > 120 && c.r < 150 && c.b > c.g; }

class DrawingScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screenshots::XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed";
  }

  // The window build's last frame after `arguments`, on a fresh player's records.
  Picture Shoot(const std::string& arguments) const {
    const fs::path png = scratch_ / "shot.png";
    fs::remove_all(scratch_ / "data");
    const screenshots::Run run =
        screenshots::Game("--width 1080 --height 1920 --data-dir '" + (scratch_ / "data").string() +
                          "' --screenshot '" + png.string() + "' " + arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    return Picture::Read(png);
  }
  // Pixels of the square around a zone's point that match.
  static int Count(const Picture& shot, int x, int yFromTop, int half, bool (*match)(Rgb)) {
    return shot.Count(screenshots::Square(glm::vec2(x, shot.height() - 1 - yFromTop), half), match);
  }

  screenshots::ScratchFolder scratch_{"drawing-shot"};
};

TEST_F(DrawingScreenshotTest, EmptyPlaneShowsARingOverEveryZone) {
  const Picture shot = Shoot("--frames 40");
  ASSERT_EQ(shot.width(), 1080);
  ASSERT_EQ(shot.height(), 1920);
  for (const auto& [x, y] : kZones) EXPECT_GT(Count(shot, x, y, 48, Orange), 400) << "ring at " << x << ", " << y;
}

TEST_F(DrawingScreenshotTest, FinishedDrawingTicksEveryZoneAndLaysBallsAlongTheStroke) {
  const std::string script =
      (fs::path(VENDALOO_ASSETS_DIR).parent_path() / "tests/e2e/DrawingFinishedStroke.json").string();
  const Picture shot = Shoot("--frames 245 --input '" + script + "'");
  ASSERT_EQ(shot.width(), 1080);
  ASSERT_EQ(shot.height(), 1920);
  for (const auto& [x, y] : kZones) EXPECT_GT(Count(shot, x, y, 44, Green), 1500) << "tick at " << x << ", " << y;
  // Between the two rotors the stroke ran straight: balls all the way.
  for (int x = 330; x <= 750; x += 60) EXPECT_GT(Count(shot, x, 728, 10, BallSkyBlue), 100) << "ball at " << x;
}

}  // namespace
