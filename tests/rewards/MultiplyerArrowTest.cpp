// The multiplier dial: the sector under the arrow, its text, and the pendulum swing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "rewards/MultiplyerArrow.h"
#include "scene/SceneBuilding.h"

namespace vendaloo {
namespace {

TEST(MultiplyerArrowTest, TheSectorUnderTheArrow) {
  struct Case {
    std::vector<float> angles, mults;
    float deviation, expected;
  };
  const std::vector<float> example{15, 35, 60}, exampleMults{3, 2, 1.5f};
  const std::vector<float> ours{10, 28, 48, 70}, ourMults{4, 3, 2, 1.5f};
  const Case cases[] = {
      {example, exampleMults, 10, 3}, {example, exampleMults, 20, 2}, {example, exampleMults, 60, 1.5f},
      {example, exampleMults, 61, 3},  // above every bound: the first multiplier
      {ours, ourMults, 0, 4},         {ours, ourMults, 10, 4},        {ours, ourMults, 10.01f, 3},
      {ours, ourMults, 28, 3},        {ours, ourMults, 48, 2},        {ours, ourMults, 48.5f, 1.5f},
      {ours, ourMults, 70, 1.5f},
  };
  platform::Log::SetQuiet(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviation);
    EXPECT_EQ(MultiplyerArrow::MultiplierAt(c.angles, c.mults, c.deviation), c.expected);
  }
  platform::Log::SetQuiet(false);
}

TEST(MultiplyerArrowTest, TheMultiplierTextIsShortest) {
  EXPECT_EQ(MultiplyerArrow::MultiplierText(2), "x2");
  EXPECT_EQ(MultiplyerArrow::MultiplierText(1.5f), "x1.5");
  EXPECT_EQ(MultiplyerArrow::MultiplierText(4), "x4");
}

class ArrowSwingTest : public ::testing::Test {
 protected:
  ArrowSwingTest() {
    platform::Log::SetQuiet(true);
    tovarn::ResetRunStatics();
    platform::GameObject& dial = platform::CreateGameObject("Dial");
    platform::GameObject& arrowObject = platform::CreateGameObject("Arrow", &dial.transform());
    arrow = &AddConfigured<MultiplyerArrow>(dial, [&](MultiplyerArrow& a) {
      a.angles = angles;
      a.multiplyeers = {4, 3, 2, 1.5f};
      a.arrowTransformForRot = arrowObject.transform();
      a.easingPowerToCenter = 1.6f;
      a.arrowPeriod = 1.8f;
    });
    rotation = &arrowObject.transform();
  }
  ~ArrowSwingTest() override {
    tovarn::ResetRunStatics();
    platform::Log::SetQuiet(false);
  }
  void Seconds(float s) { engine.Ticks(static_cast<int>(std::lround(s * 50)), 0.02f); }
  float Turned() const {
    const float z = rotation->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  const std::vector<float> angles{10, 28, 48, 70};
  platform::Engine engine;
  MultiplyerArrow* arrow = nullptr;
  platform::Transform* rotation = nullptr;
};

// Resting on the border the arrow reads the outer sector; a rotation read back as 70.00001
// degrees would have fallen through to the first multiplier.
TEST_F(ArrowSwingTest, RestsAtThePositiveBorderAndReadsItsSector) {
  EXPECT_EQ(arrow->maxAngleAbs, 70);
  EXPECT_EQ(arrow->SignedAngle(), 70);
  EXPECT_NEAR(Turned(), 70, 1e-3);
  EXPECT_EQ(arrow->GetCurMult(), 1.5f);
  // Frozen exactly on any bound, on either side, it reads that bound's sector.
  const float mults[] = {4, 3, 2, 1.5f};
  for (size_t i = 0; i < angles.size(); ++i)
    for (const float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(side * angles[i]);
      arrow->SetAngle(side * angles[i]);
      EXPECT_EQ(arrow->GetCurMult(), mults[i]);
    }
}

TEST_F(ArrowSwingTest, SwingsThroughTheCentreToTheOtherBorderAndBack) {
  arrow->Launch();
  float least = 0, most = 0;
  for (int frame = 0; frame < 90; ++frame) {  // one period
    engine.Tick(0.02f);
    least = std::min(least, arrow->SignedAngle());
    most = std::max(most, arrow->SignedAngle());
    EXPECT_NEAR(Turned(), arrow->SignedAngle(), 1e-3);
  }
  EXPECT_LT(least, -65);
  EXPECT_GT(most, 65);
  // A quarter period in, the arrow passes the centre going negative.
  arrow->StopMoving();
  arrow->SetAngle(70);
  arrow->Launch();
  Seconds(0.46f);
  EXPECT_LT(std::fabs(arrow->SignedAngle()), 5);
  Seconds(0.1f);
  EXPECT_LT(arrow->SignedAngle(), 0);
}

TEST_F(ArrowSwingTest, StoppedOnTheNegativeSideItRestartsAtTheNegativeBorder) {
  arrow->Launch();
  Seconds(0.7f);  // past the centre, on the negative side
  arrow->StopMoving();
  const float stopped = arrow->SignedAngle();
  ASSERT_LT(stopped, 0);
  Seconds(0.2f);
  EXPECT_EQ(arrow->SignedAngle(), stopped);  // frozen
  arrow->Launch();
  EXPECT_NEAR(arrow->SignedAngle(), -70, 1e-3);
  engine.Tick(0.02f);
  const float next = arrow->SignedAngle();
  EXPECT_GT(next, -70);  // towards the centre
  engine.Tick(0.02f);
  EXPECT_GT(arrow->SignedAngle(), next);
}

}  // namespace
}  // namespace vendaloo
