// Whole fights of the real scene drawn by the window build under Xvfb, played by the scripted
// player: mid-fight with the joystick under the finger and the trailed bullets, the edge arrow
// while the enemy is off screen, the loser crumbling, and the win and loss panels. The pictures
// are kept in fight-shots/ under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "battle/ShootingSystem.h"
#include "framework/records/GameData.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/BulletComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "support/Screenshot.h"

namespace vendaloo {
namespace {

using screenshots::Picture;
using screenshots::Rgb;
using tovarn::EGamestate;

constexpr float kFrame = 1.0f / 50.0f;
constexpr const char* kShots = "fight-shots";

// The arrow and the enemies' balls are red.
bool Red(Rgb c) { return c.r > 150 && c.g < 110 && c.b < 110; }
bool Bright(Rgb c) { return c.Luma() > 200; }

glm::vec2 CentreOf(platform::GameObject& object) { return platform::RectTransform::Of(object).ScreenRect().center(); }

class FightScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screenshots::HasDisplay()) GTEST_SKIP() << "needs a display; FightScreenshotUnderXvfb runs it";
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Random::InitState(7);
    std::string error;
    window_ = platform::Window::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window_, nullptr) << error;
    engine_ = screenshots::StartRendering(error);
    ASSERT_NE(engine_, nullptr) << error;
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine_->LoadSceneNow(kGameSceneIndex);
  }
  void TearDown() override {
    tovarn::ResetRunStatics();
    engine_.reset();
    window_.reset();
    platform::Time::timeScale = 1;
    platform::Time::fixedDeltaTime = 0.02f;
  }

  static EGamestate State() {
    return tovarn::Bootstrap::currentState ? tovarn::Bootstrap::GetCurrentGamestate() : EGamestate{};
  }
  static tovarn::GameData& Game() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return *game;
    throw std::logic_error("no level is loaded");
  }
  template <class Done>
  bool PlayUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      player_.BeforeFrame();
      engine_->Tick(kFrame);
    }
    return done();
  }
  // Frames without the scripted player, which would press the panel's button at once.
  void Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->Tick(kFrame);
  }
  // Draws the next frame and keeps it as fight-shots/<name>.png.
  Picture Take(const std::string& name, bool playing = true) {
    if (playing) player_.BeforeFrame();
    engine_->Tick(kFrame);
    return screenshots::Keep(*engine_, std::string(kShots) + "/" + name + ".png");
  }
  static glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec3 point = platform::Camera::main()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }
  static bool Inside(glm::vec2 point, float margin = 0) {
    return point.x >= margin && point.y >= margin && point.x < platform::Screen::width - margin &&
           point.y < platform::Screen::height - margin;
  }
  static tovarn::ResultUIScreen& ResultScreen() { return *platform::FindObjectOfType<tovarn::ResultUIScreen>(true); }
  static tovarn::GameUIScreen& FightScreen() { return *platform::FindObjectOfType<tovarn::GameUIScreen>(true); }

  static platform::GameObject& Part(platform::GameObject& panel, const std::string& name) {
    for (platform::RectTransform* part : panel.GetComponentsInChildren<platform::RectTransform>(true))
      if (part->gameObject().name == name) return part->gameObject();
    throw std::logic_error(panel.name + " has no " + name);
  }
  // Two parts of a panel, one above the other, do not crowd each other: a clear strip of the
  // panel lies between them.
  static void ExpectApart(const Picture& shot, platform::GameObject& upper, platform::GameObject& lower) {
    const platform::UiRect high = platform::RectTransform::Of(upper).ScreenRect();
    const platform::UiRect low = platform::RectTransform::Of(lower).ScreenRect();
    const float gap = high.yMin() - low.yMax();
    EXPECT_GT(gap, 0.02f * platform::Screen::height) << upper.name << " and " << lower.name << " nearly touch";
    if (gap <= 0) return;
    const float y = 0.5f * (high.yMin() + low.yMax());
    const float x = std::min(high.xMin(), low.xMin());
    const Rgb panelColour = shot.Around({x + 4, y}, 0);
    const platform::UiRect strip{x, y - 0.25f * gap, std::max(high.width, low.width), 0.5f * gap};
    EXPECT_EQ(shot.Count(strip, [&](Rgb c) { return screenshots::Distance(c, panelColour) > 40; }), 0)
        << "something lies between " << upper.name << " and " << lower.name;
  }

  std::unique_ptr<platform::Window> window_;
  screenshots::RenderingEngine engine_;
  AutoPlayer player_;
};

TEST_F(FightScreenshotTest, AWonFightShowsBulletsTheJoystickTheArrowTheCrunchAndTheWinPanel) {
  ASSERT_TRUE(PlayUntil([] { return State() == EGamestate::Game; }, 3000)) << "the fight never began";

  // Mid-fight: a bullet of the player on screen, the joystick under the held finger.
  auto& shooting = tovarn::Bootstrap::GetSystem<ShootingSystem>();
  const auto bulletOnScreen = [&]() -> BulletComponent* {
    for (const auto& bullet : shooting.bulletList)
      if (bullet && bullet->planeIndex == 0 && bullet->gameObject().activeInHierarchy() &&
          Inside(OnScreen(bullet->transform().position()), 20))
        return bullet.Get();
    return nullptr;
  };
  // Two seconds in, the two-fighter view has blended in and backed off.
  int frames = 0;
  ASSERT_TRUE(PlayUntil([&] { return ++frames > 100 && bulletOnScreen() && State() == EGamestate::Game; }, 600))
      << "no bullet flew";
  const Picture midFight = Take("mid-fight");
  ASSERT_EQ(State(), EGamestate::Game);
  // The player's bullets wear the look of its balls.
  int lookalike = 0;
  for (const auto& bullet : shooting.bulletList) {
    if (!bullet || bullet->planeIndex != 0 || !bullet->gameObject().activeInHierarchy()) continue;
    const auto* look = bullet->GetComponentInChildren<platform::MeshRenderer>();
    ASSERT_TRUE(look && look->sharedMaterial());
    const platform::Color c = look->sharedMaterial()->color();
    const Rgb expected{255 * c.r, 255 * c.g, 255 * c.b};
    lookalike += midFight.Count(screenshots::Square(OnScreen(bullet->transform().position()), 6),
                                [&](Rgb seen) { return screenshots::Distance(seen, expected) < 120; });
  }
  EXPECT_GT(lookalike, 3) << "no bullet shows where the player's bullets fly";
  const glm::vec3 enemyPilot = Game().enemiesPlanes.front()->characterComponent->transform().position();
  EXPECT_TRUE(Inside(OnScreen(enemyPilot))) << "the two-fighter view lost the enemy";
  platform::Joystick& stick = *FightScreen().Joystick();
  ASSERT_TRUE(stick.handle);
  EXPECT_GT(midFight.Count(screenshots::Square(CentreOf(stick.handle->gameObject()), 4), Bright), 40)
      << "the joystick's handle does not show under the finger";

  // The edge arrow, whole, on the screen, while the enemy is off it: the camera is held close
  // on the player for a moment, as the two-fighter view keeps both in sight.
  platform::Image& arrow = *FightScreen().TargetingImage();
  std::vector<platform::Component*> rig;
  platform::Camera* camera = platform::Camera::main();
  for (const auto& component : camera->gameObject().components())
    if (component.get() != camera && component->enabled()) rig.push_back(component.get());
  for (platform::Component* component : rig) component->SetEnabled(false);
  // Level with the enemy, so that the arrow sits on the right edge, clear of the top bar.
  const glm::vec3 pilot = Game().playerPlane->characterComponent->transform().position();
  const glm::vec3 enemy = Game().enemiesPlanes.front()->characterComponent->transform().position();
  camera->transform().SetPositionAndRotation({pilot.x, enemy.y, pilot.z - 7}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(PlayUntil([&] { return arrow.gameObject().activeInHierarchy() || State() != EGamestate::Game; }, 10));
  ASSERT_TRUE(arrow.gameObject().activeInHierarchy()) << "no arrow while the enemy is off screen";
  const Picture edge = Take("edge-arrow");
  const glm::vec2 centre = CentreOf(arrow.gameObject());
  EXPECT_GT(edge.Count(screenshots::Square(centre, 6), Red), 100) << "no red disc at the arrow";
  for (platform::RectTransform* part : arrow.GetComponentsInChildren<platform::RectTransform>()) {
    glm::vec3 corners[4];
    part->GetWorldCorners(corners);
    for (const glm::vec3& corner : corners)
      EXPECT_TRUE(Inside(glm::vec2(corner), -0.5f)) << part->gameObject().name << " leaves the screen";
  }
  const glm::vec2 tip = CentreOf(FightScreen().RotatingPartTargetingImage()->transform().GetChild(0)->gameObject());
  EXPECT_GT(edge.Count(screenshots::Square(tip, 3), Red), 20) << "no red tip";
  for (platform::Component* component : rig) component->SetEnabled(true);

  // The crunch: slow motion, the loser's balls crumbling.
  ASSERT_TRUE(PlayUntil([] { return State() == EGamestate::Result; }, 180 * 50)) << "undecided";
  ASSERT_TRUE(Game().win);
  Wait(25);
  const Picture crunch = Take("crunch", false);
  int redBalls = 0, shown = 0;
  for (const auto& ball : Game().enemiesPlanes.front()->ballsComponents) {
    if (!ball || !ball->gameObject().activeInHierarchy()) continue;
    const glm::vec2 at = OnScreen(ball->transform().position());
    if (!Inside(at)) continue;
    ++shown;
    if (Red(crunch.Around(at, 1))) ++redBalls;
  }
  EXPECT_GT(shown, 10) << "the loser is out of the picture";
  EXPECT_GT(redBalls, shown / 3) << "the loser's red balls do not show";

  // The win panel at the multiplier, its title clear of the dial.
  for (int frame = 0; frame < 400 && !ResultScreen().winPanel->activeInHierarchy(); ++frame) Wait(1);
  ASSERT_TRUE(ResultScreen().winPanel->activeInHierarchy());
  platform::GameObject& winPanel = *ResultScreen().winPanel;
  Wait(30);  // the panel has come in
  const Picture win = Take("win-panel", false);
  ExpectApart(win, Part(winPanel, "Title"), Part(winPanel, "Dial"));
}

TEST_F(FightScreenshotTest, ALostFightShowsTheLossPanel) {
  // A bare pilot, the finger off and no gun of its own: it idles under the enemy's fire.
  player_.shieldsPilot = false;
  player_.steers = false;
  ASSERT_TRUE(PlayUntil([] { return State() == EGamestate::Game; }, 3000)) << "the fight never began";
  Game().playerPlane->shootingComponents.clear();
  ASSERT_TRUE(PlayUntil([] { return State() == EGamestate::Result; }, 180 * 50)) << "undecided";
  ASSERT_FALSE(Game().win);
  for (int frame = 0; frame < 400 && !ResultScreen().losePanel->activeInHierarchy(); ++frame) Wait(1);
  ASSERT_TRUE(ResultScreen().losePanel->activeInHierarchy());
  Wait(30);
  const Picture loss = Take("loss-panel", false);
  EXPECT_FALSE(ResultScreen().winPanel->activeInHierarchy());
  platform::GameObject& losePanel = *ResultScreen().losePanel;
  ExpectApart(loss, Part(losePanel, "Title"), Part(losePanel, "Hint"));
  ExpectApart(loss, Part(losePanel, "Hint"), ResultScreen().RetryBtn->gameObject());
}

TEST(FightScreenshotUnderXvfb, PassesInAVirtualDisplay) {
  screenshots::ExpectPassesInVirtualDisplay("FightScreenshotTest.*");
}

}  // namespace
}  // namespace vendaloo
