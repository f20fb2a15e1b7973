// The upgrade row and the tuning panel drawn by the window build under Xvfb: level 2's buttons on
// coin plates or video badges, the character's punch after a purchase, and the panel after a row
// was moved. The pictures stay in the scratch folder's place for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Json.h"
#include "platform/Prefs.h"
#include "support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using screenshots::Picture;
using screenshots::Rgb;

// The buttons' plates: 60 pixels up, 16 into the button, 90 high; buttons 260 apart.
constexpr float kPlateY = 121;
constexpr float kPlateX[] = {150, 410, 670, 930};

bool Purple(Rgb c) { return c.r > 110 && c.r < 190 && c.g < 130 && c.b > 190; }
bool Navy(Rgb c) { return c.r < 70 && c.g < 80 && c.b > 50 && c.b < 110; }
// The pilot's overalls and the burst's sparks.
bool Orangeish(Rgb c) { return c.r > 200 && c.g > 90 && c.g < 200 && c.b < 100; }
bool HandleYellow(Rgb c) { return c.r > 220 && c.g > 140 && c.g < 210 && c.b < 90; }

class UpgradesScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screenshots::XvfbInstalled()) GTEST_SKIP() << "xvfb-run is not installed";
  }

  // The window build's picture at `frames` of a player past level 1 with `money` coins.
  Picture Shoot(const std::string& name, int money, const std::string& arguments, int frames) {
    const fs::path data = scratch / (name + "-data");
    fs::create_directories(data);
    {
      platform::SqlitePrefsStore store(data / "prefs.sqlite");
      store.Set("saveKey", platform::json::Json{{"levelCount", 1},
                                                {"completedLevelCount", 1},
                                                {"Currencies", {{"money", money}}}}
                               .dump());
    }
    const fs::path png = scratch / (name + ".png");
    const screenshots::Run run =
        screenshots::Game("--width 1080 --height 1920 --seed 5 --data-dir '" + data.string() + "' --screenshot '" +
                          png.string() + "' --frames " + std::to_string(frames) + " " + arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    std::printf("picture: %s\n", png.string().c_str());
    return Picture::Read(png);
  }
  static std::string Script(const std::string& file) {
    return "--input '" + (fs::path(VENDALOO_ASSETS_DIR).parent_path() / "tests/e2e" / file).string() + "'";
  }

  screenshots::ScratchFolder scratch{"upgrades-shots"};
};

TEST_F(UpgradesScreenshotTest, LevelTwoShowsCoinPlatesWhileTheCoinsLastAndVideoBadgesWhenTheyDoNot) {
  const Picture rich = Shoot("coins", 400, "", 40);
  const Picture poor = Shoot("videos", 0, "", 40);
  ASSERT_FALSE(rich.empty());
  ASSERT_FALSE(poor.empty());
  for (float x : kPlateX) {
    const platform::UiRect plate = screenshots::Square({x, kPlateY}, 30);
    EXPECT_GT(rich.Count(plate, Navy), 2000) << "coin plate at " << x;
    EXPECT_EQ(rich.Count(plate, Purple), 0) << "coin plate at " << x;
    EXPECT_GT(poor.Count(plate, Purple), 2000) << "video badge at " << x;
  }
}

TEST_F(UpgradesScreenshotTest, APurchasePunchesTheCharacterAmidSparks) {
  const Picture still = Shoot("still", 400, "", 36);
  const Picture bought = Shoot("punch", 400, Script("UpgradeBallHealthBought.json"), 36);
  ASSERT_FALSE(still.empty());
  ASSERT_FALSE(bought.empty());
  const platform::UiRect around{380, 700, 320, 520};
  const int before = still.Count(around, Orangeish);
  const int after = bought.Count(around, Orangeish);
  EXPECT_GT(before, 1000) << "the pilot shows";
  EXPECT_GT(after, before * 5 / 4) << "a bigger pilot and the sparks";
}

TEST_F(UpgradesScreenshotTest, TheTuningPanelShowsTheMovedRowOffCentreAndTheOthersCentred) {
  const Picture panel = Shoot("tuning", 400, "--tuning " + Script("TuningInkRowMoved.json"), 40);
  ASSERT_FALSE(panel.empty());
  // Ink's handle went to three quarters of its track; Ball HP's stays at the centre.
  EXPECT_GT(panel.Count(screenshots::Square({620, 1345}, 15), HandleYellow), 600);
  EXPECT_LT(panel.Count(screenshots::Square({440, 1345}, 15), HandleYellow), 100);
  EXPECT_GT(panel.Count(screenshots::Square({440, 1192}, 15), HandleYellow), 600);
}

}  // namespace
