// The level set-up drawn by the window build under Xvfb: the drawing screen of a first, a middle
// and a boss level, and each theme's environment with both fighters as the launch shows them. The
// pictures are kept in level-shots/ under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "BattleRun.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "levels/ThemeConfig.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/render/Window.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scene/ThemeTemplates.h"
#include "support/Screenshot.h"

namespace vendaloo::e2e {
namespace {

using screenshots::Distance;
using screenshots::Picture;
using screenshots::Rgb;

Rgb Of(const platform::Color& c) { return {c.r * 255, c.g * 255, c.b * 255}; }

// The enemy's red balls, even through a theme's haze.
bool EnemyRed(Rgb c) { return c.r > c.g + 35 && c.r > c.b + 35; }

class LevelScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screenshots::HasDisplay()) GTEST_SKIP() << "needs a display; LevelScreenshotUnderXvfb runs it";
    platform::Log::SetQuiet(true);
    std::string error;
    window_ = platform::Window::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window_, nullptr) << error;
  }
  void TearDown() override {
    run_.reset();
    engine_.reset();
    window_.reset();
  }

  // A player who has won `level` levels, at the drawing of the next one.
  void StartAt(int level) {
    run_.reset();
    engine_.reset();
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Prefs::SetString("saveKey", "{\"levelCount\":" + std::to_string(level) +
                                              ",\"completedLevelCount\":" + std::to_string(level) + "}");
    // The missions screen has been seen, so it does not open over the drawing by itself.
    platform::Prefs::SetString("dailyMissionsKey", R"({"isMissionsUnlocked": true})");
    std::string error;
    engine_ = screenshots::StartRendering(error);
    ASSERT_NE(engine_, nullptr) << error;
    run_ = std::make_unique<BattleRun>(*engine_);
    run_->StartLevel();
    run_->Frames(10);
  }

  // Draws one more frame and keeps it as level-shots/<name>.png.
  Picture Take(const std::string& name) {
    engine_->Tick(1.0f / 50.0f);
    return screenshots::Keep(*engine_, std::string(kShots) + "/" + name + ".png");
  }

  static const ThemeConfig& Theme(ThemeType theme) {
    for (const ThemeConfig* config : platform::Resources::LoadAll<ThemeConfig>(kThemesFolder))
      if (config->ThemeType == theme) return *config;
    throw std::logic_error("no theme");
  }
  static platform::UiRect PreviewRect() {
    auto& screen = tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>();
    return platform::RectTransform::Of(screen.EnemieRawImage()->gameObject()).ScreenRect();
  }

  static constexpr const char* kShots = "level-shots";
  std::unique_ptr<platform::Window> window_;
  screenshots::RenderingEngine engine_;
  std::unique_ptr<BattleRun> run_;
};

TEST_F(LevelScreenshotTest, TheDrawingScreenShowsTheLoopAndTheArmedEnemyOnItsSky) {
  struct Case {
    int level;
    const char* name;
    ThemeType theme;
  };
  for (const Case c : {Case{0, "drawing-L0", ThemeType::Default}, Case{7, "drawing-L7", ThemeType::Pirate},
                       Case{19, "drawing-L19-ufo-boss", ThemeType::Ufo}}) {
    SCOPED_TRACE(c.name);
    StartAt(c.level);
    const Picture shot = Take(c.name);
    const platform::UiRect preview = PreviewRect();
    // The enemy's picture: its sky at a corner, its balls inside.
    const Rgb corner = shot.At(int(preview.x + 6), int(preview.y + preview.height - 6));
    const Rgb skyTop = Of(Theme(c.theme).SkyBox->GetColor("_TopColor"));
    const Rgb skyHorizon = Of(Theme(c.theme).SkyBox->GetColor("_HorizonColor"));
    EXPECT_LT(std::min(Distance(corner, skyTop), Distance(corner, skyHorizon)), 150) << "the theme's sky";
    const int enemy = shot.Count(preview, [&](Rgb p) { return Distance(p, corner) > 90; });
    EXPECT_GT(enemy, int(preview.width * preview.height * 0.05f)) << "the enemy fills part of its picture";
    // The loop's cells from the second level on: the done ones green.
    auto& screen = tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>();
    const platform::UiRect cells = platform::RectTransform::Of(screen.levelProgressPanel->gameObject()).ScreenRect();
    const int green = shot.Count(cells, [](Rgb p) { return p.g > 150 && p.g > p.r * 1.4f && p.g > p.b * 1.4f; });
    if (c.level == 0)
      EXPECT_EQ(green, 0) << "no progress on the very first level";
    else
      EXPECT_GT(green, 200) << "finished levels of the loop";
  }
}

TEST_F(LevelScreenshotTest, EachEnvironmentShowsWithBothFightersAsTheLaunchWill) {
  struct Case {
    int level;
    const char* name;
    ThemeType theme;
  };
  for (const Case c : {Case{0, "arena-default", ThemeType::Default}, Case{5, "arena-pirate", ThemeType::Pirate},
                       Case{10, "arena-war", ThemeType::War}, Case{15, "arena-ufo", ThemeType::Ufo}}) {
    SCOPED_TRACE(c.name);
    StartAt(c.level);
    // What the launch does to the scene: the drawing screen closed, the environment up, the
    // drawing plane down.
    tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>().screen->SetActive(false);
    BattleRun::Game().Environment->SetActive(true);
    BattleRun::Game().PlaneToDrawing->gameObject().SetActive(false);
    // Both fighters and the ground in view, from in front of the fight.
    platform::Camera* camera = platform::Camera::main();
    for (const auto& component : camera->gameObject().components())
      if (component.get() != camera && component->enabled()) component->SetEnabled(false);
    const float halfWidth = kSpawnEnemyPoint.x / 2 + 3.5f;
    const float distance = halfWidth / (std::tan(glm::radians(camera->fieldOfView / 2)) * camera->aspect());
    const glm::vec3 centre{kSpawnEnemyPoint.x / 2, -1, 0};
    camera->transform().SetPositionAndRotation(centre + glm::vec3(0, 3, -distance),
                                               glm::quat(glm::vec3(glm::radians(5.0f), 0, 0)));
    const Picture shot = Take(c.name);

    // Above the horizon the sky runs from its horizon colour towards its top colour.
    const Rgb top = Of(Theme(c.theme).SkyBox->GetColor("_TopColor"));
    const Rgb horizon = Of(Theme(c.theme).SkyBox->GetColor("_HorizonColor"));
    const Rgb seen = shot.At(shot.width() / 2, shot.height() - 4);
    float nearest = 1e9f;
    for (float t = 0; t <= 1; t += 0.1f)
      nearest =
          std::min(nearest, Distance(seen, {horizon.r + (top.r - horizon.r) * t, horizon.g + (top.g - horizon.g) * t,
                                            horizon.b + (top.b - horizon.b) * t}));
    EXPECT_LT(nearest, 60) << "the theme's sky at the top";
    const glm::vec2 ground = BattleRun::OnScreen({kSpawnEnemyPoint.x / 2, kGroundYPosition - 0.1f, -3});
    EXPECT_GT(Distance(shot.At(ground), shot.At(shot.width() / 2, shot.height() - 4)), 60) << "ground, not sky";
    const glm::vec2 enemyAt = BattleRun::OnScreen(kSpawnEnemyPoint);
    const platform::UiRect around{enemyAt.x - 80, enemyAt.y - 80, 160, 160};
    EXPECT_GT(shot.Count(around, EnemyRed), 30) << "the enemy's balls around " << enemyAt.x << "," << enemyAt.y;
  }
}

// Runs the screenshots in a virtual display. Skips only when no X server can be started.
TEST(LevelScreenshotUnderXvfb, PassesInAVirtualDisplay) {
  screenshots::ExpectPassesInVirtualDisplay("LevelScreenshotTest.*");
}

}  // namespace
}  // namespace vendaloo::e2e
