// The fight of BattleRun drawn by the window build under Xvfb: balls at several health levels, a
// burst with the cut-off spur falling, and the enemy's character dropping. The pictures are kept in
// battle-shots/ under the working directory for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "BattleRun.h"
#include "model/BallHealthComponent.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/render/Window.h"
#include "support/Screenshot.h"

namespace vendaloo::e2e {
namespace {

using screenshots::Distance;
using screenshots::Picture;
using screenshots::Rgb;

// The enemy's blue parts; the sky is a lighter, greener blue.
bool PilotBlue(Rgb c) { return c.b > 110 && c.r < 110 && c.g < 140; }

class BattleScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screenshots::HasDisplay()) GTEST_SKIP() << "needs a display; BattleScreenshotUnderXvfb runs it";
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    std::string error;
    window_ = platform::Window::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window_, nullptr) << error;
    engine_ = screenshots::StartRendering(error);
    ASSERT_NE(engine_, nullptr) << error;
    run_ = std::make_unique<BattleRun>(*engine_);
    run_->StartLevel();
  }
  void TearDown() override {
    run_.reset();
    engine_.reset();
    window_.reset();
  }

  // Draws one more frame and keeps it as battle-shots/<name>.png.
  Picture Take(const std::string& name) {
    engine_->Tick(kFrame);
    return screenshots::Keep(*engine_, std::string(kShots) + "/" + name + ".png");
  }

  // Holds the main camera still, framing the box from in front of the fight, so the pictures do
  // not depend on where the fight's camera has got to.
  static void PinCamera(glm::vec3 low, glm::vec3 high) {
    platform::Camera* camera = platform::Camera::main();
    for (const auto& component : camera->gameObject().components())
      if (component.get() != camera && component->enabled()) component->SetEnabled(false);
    const glm::vec3 centre = (low + high) * 0.5f;
    const float halfHeight =
        std::max((high.y - low.y) * 0.5f, (high.x - low.x) * 0.5f * platform::Screen::height / platform::Screen::width);
    const float distance = halfHeight / std::tan(glm::radians(camera->fieldOfView * 0.5f));
    camera->transform().SetPositionAndRotation(centre - glm::vec3(0, 0, distance), glm::quat(1, 0, 0, 0));
  }

  static constexpr const char* kShots = "battle-shots";
  std::unique_ptr<platform::Window> window_;
  screenshots::RenderingEngine engine_;
  std::unique_ptr<BattleRun> run_;
};

TEST_F(BattleScreenshotTest, DamageTintsBurstsThrowFragmentsAndCutPiecesFall) {
  BattleRun& run = *run_;
  BattleRun::NeckEnemy enemy = run.BuildNeckEnemy();
  BattleRun::BuildGround();
  run.DrawFighterWithSpur();
  std::vector<platform::Ref<BallComponent>> joining;
  run.Launch([&] {
    joining = run.JoiningBalls();
    if (joining.size() == 2) run.DropDetail(*joining[0]);
    // No gunfire: a bullet would tint or burst the balls these pictures compare.
    for (const auto& plane : BattleRun::Game().allPlanes)
      if (plane) plane->shootingComponents.clear();
  });
  ASSERT_EQ(joining.size(), 2u);
  run.Seconds(0.5f);
  PinCamera(kPlayerSpawnPoint + glm::vec3(-2.2f, -2.2f, 0), kPlayerSpawnPoint + glm::vec3(2.2f, 2.6f, 0));

  // Four balls of the line between the rotors, left of the spur, from unhurt to nearly gone.
  const float lineY = BattleRun::Player().propellerComponents[0]->transform().position().y;
  std::vector<platform::Ref<BallComponent>> line;
  for (const auto& ball : BattleRun::Player().ballsComponents) {
    const glm::vec3 at = ball->transform().position();
    if (std::abs(at.y - lineY) < 0.05f && at.x > -1.0f && at.x < -0.2f) line.push_back(ball);
  }
  ASSERT_GE(line.size(), 7u);
  const float lost[] = {0, 0.35f, 0.7f, 0.95f};
  std::vector<platform::Ref<BallComponent>> tinted;
  for (int i = 0; i < 4; ++i) {
    BallComponent& ball = *line[static_cast<size_t>(i) * 2];
    ball.AddDamage(static_cast<int>(lost[i] * ball.health->MaxHP()));
    tinted.emplace_back(ball);
  }
  const Picture health = Take("1-health-levels");
  auto at = [](const platform::Ref<BallComponent>& ball) { return BattleRun::OnScreen(ball->transform().position()); };
  for (int i = 1; i < 4; ++i)
    EXPECT_LT(health.Around(at(tinted[i])).Luma(), health.Around(at(tinted[i - 1])).Luma() - 15) << "ball " << i;
  const Rgb dying = health.Around(at(tinted[3]));
  EXPECT_GT(dying.r, dying.g * 2) << "nearly ember";

  // The spur's two joining balls burst; a walk later the spur drops away from the fighter.
  const glm::vec3 tipAt = run.Spur().back()->transform().position();
  const Rgb tipBefore = health.Around(BattleRun::OnScreen(tipAt));
  const Rgb holdBefore = health.Around(at(tinted[0]));
  for (const auto& ball : joining) ball->AddDamage(1000);
  run.Seconds(0.3f + 0.3f);
  const Picture burst = Take("2-burst-and-falling-spur");
  EXPECT_GT(Distance(burst.Around(BattleRun::OnScreen(tipAt)), tipBefore), 60) << "the spur's tip has fallen away";
  EXPECT_LT(Distance(burst.Around(at(tinted[0])), holdBefore), 20) << "the fighter holds";
  EXPECT_EQ(BattleRun::ActiveFragmentSets(0), 2);

  // The enemy, from above its rotor down to the ground (its driver has been moving it); its neck
  // bursts.
  const glm::vec3 rotorBefore = enemy.rotor->transform().position();
  PinCamera({rotorBefore.x - 2.2f, kGroundYPosition - 0.3f, 0}, {rotorBefore.x + 2.2f, rotorBefore.y + 2.0f, 0});
  const Picture before = Take("3-enemy-before");
  EXPECT_TRUE(PilotBlue(before.Around(BattleRun::OnScreen(enemy.character->transform().position()))));
  enemy.neck[1]->AddDamage(1000);
  run.Seconds(0.3f + 0.4f);
  const glm::vec3 rotorAt = enemy.rotor->transform().position();
  const glm::vec3 pilotAt = enemy.character->transform().position();
  ASSERT_LT(pilotAt.y, rotorAt.y - 1.2f) << "hung 0.7 below its rotor, now well below";
  const Picture dropping = Take("4-enemy-dropping");
  EXPECT_TRUE(PilotBlue(dropping.Around(BattleRun::OnScreen(pilotAt))));
  EXPECT_FALSE(PilotBlue(dropping.Around(BattleRun::OnScreen(rotorAt - glm::vec3(0, 0.7f, 0))))) << "its seat is empty";
  run.Seconds(1.5f);
  Take("5-enemy-down");
}

// Runs the screenshots in a virtual display. Skips only when no X server can be started.
TEST(BattleScreenshotUnderXvfb, PassesInAVirtualDisplay) {
  screenshots::ExpectPassesInVirtualDisplay("BattleScreenshotTest.*");
}

}  // namespace
}  // namespace vendaloo::e2e
