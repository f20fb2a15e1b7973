// The drawing stage drawn by the real binary under Xvfb: the empty plane shows an orange ring
// over every zone of the Default blueprint; after the scripted stroke of
// DrawingFinishedStroke.json every ring has turned into a green tick and balls lie along it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r, g, b;
};

// The zones' screen positions on the 1080 x 1920 canvas, origin top left, as the script uses them.
const std::vector<std::pair<int, int>> kZones{{125, 1058}, {236, 728},  {843, 728},
                                              {719, 1334}, {360, 1334}, {539, 1093}};

class Screenshot {
 public:
  explicit Screenshot(const fs::path& path) {
    unsigned char* data = stbi_load(path.string().c_str(), &width_, &height_, nullptr, 3);
    if (data) pixels_.assign(data, data + static_cast<size_t>(width_) * height_ * 3);
    stbi_image_free(data);
  }
  bool loaded() const { return width_ == 1080 && height_ == 1920; }
  Rgb At(int x, int y) const {  // origin top left
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  // Pixels of a square around (x, y) that match.
  template <class Match>
  int Count(int x, int y, int half, Match match) const {
    int count = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) count += match(At(x + dx, y + dy)) ? 1 : 0;
    return count;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
};

bool Green(Rgb c) { return c.g > 150 && c.r < 140 && c.b < 140; }
bool Orange(Rgb c) { return c.r > 200 && c.g > 120 && c.g < 210 && c.b < 90; }
// The classic ball skin every new player wears: sky blue.
bool BallSkyBlue(Rgb c) { return c.b > 170 && c.g > 120 && c.r < 150 && c.b > c.g; }

class DrawingScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    scratch_ = fs::temp_directory_path() / ("vendaloo-drawing-shot-" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  Screenshot Shoot(const std::string& arguments) const {
    const fs::path png = scratch_ / "shot.png";
    fs::remove_all(scratch_ / "data");
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' '" +
                                std::string(VENDALOO_BINARY) + "' --width 1080 --height 1920 --data-dir '" +
                                (scratch_ / "data").string() + "' --screenshot '" + png.string() + "' " + arguments +
                                " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return Screenshot(png);
  }

  fs::path scratch_;
};

TEST_F(DrawingScreenshotTest, EmptyPlaneShowsARingOverEveryZone) {
  const Screenshot shot = Shoot("--frames 40");
  ASSERT_TRUE(shot.loaded());
  for (const auto& [x, y] : kZones) EXPECT_GT(shot.Count(x, y, 48, Orange), 400) << "ring at " << x << ", " << y;
}

TEST_F(DrawingScreenshotTest, FinishedDrawingTicksEveryZoneAndLaysBallsAlongTheStroke) {
  const std::string script =
      (fs::path(VENDALOO_ASSETS_DIR).parent_path() / "tests/e2e/DrawingFinishedStroke.json").string();
  const Screenshot shot = Shoot("--frames 245 --input '" + script + "'");
  ASSERT_TRUE(shot.loaded());
  for (const auto& [x, y] : kZones) EXPECT_GT(shot.Count(x, y, 44, Green), 1500) << "tick at " << x << ", " << y;
  // Between the two rotors the stroke ran straight: balls all the way.
  for (int x = 330; x <= 750; x += 60) EXPECT_GT(shot.Count(x, 728, 10, BallSkyBlue), 100) << "ball at " << x;
}

}  // namespace
