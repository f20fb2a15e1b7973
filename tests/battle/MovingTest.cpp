// The fight's movement: numbering, the player's input and flight, the movement step, the tilts
// and the enemies' driver.
#include <gtest/gtest.h>

#include <cmath>

#include "FightFixture.h"
#include "battle/FighterParts.h"
#include "battle/MovingBaseSystem.h"
#include "battle/MovingEnemieSystem.h"
#include "battle/PlayerInputSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "battle/RotatingEnemiePlaneSystem.h"
#include "battle/RotatingPlayerPlaneSystem.h"
#include "platform/input/Input.h"

namespace vendaloo::testing {
namespace {

class MovingTest : public FightTest {
 protected:
  MovingTest() {
    MakeFighter("Player", {0, 0, 0}, false);
    MakeFighter("Enemy", {14, 0, 0}, true);
    AddSystem<PrepareMovingSystem>().OnInit();
  }
  CharacterComponent& PlayerCharacter() { return *game->playerPlane->characterComponent; }
  CharacterComponent& EnemyCharacter() { return *game->enemiesPlanes[0]->characterComponent; }
};

TEST_F(MovingTest, NumbersFightersAndSizesInputs) {
  MakeFighter("Second", {20, 0, 0}, true);
  AddSystem<PrepareMovingSystem>().OnInit();
  ASSERT_EQ(game->MoveDirectionArr.size(), 3u);
  EXPECT_EQ(game->playerPlane->planeIndex, 0);
  EXPECT_EQ(game->enemiesPlanes[1]->planeIndex, 2);
  EXPECT_EQ(game->enemiesPlanes[1]->characterComponent->PlaneIndex(), 2);
  // An enemy's balls sit under the enemy and take its number and its fighter.
  BallComponent& ball = *game->enemiesPlanes[1]->ballsComponents[0];
  EXPECT_EQ(ball.PlaneIndex(), 2);
  EXPECT_EQ(ball.Plane(), game->enemiesPlanes[1].Get());
}

TEST_F(MovingTest, HoldingFliesTheKinematicCharacterReleaseDropsIt) {
  auto& input = AddSystem<PlayerInputSystem>();
  int starts = 0, ends = 0;
  events->OnStartVerticalFly.Add([&](platform::Transform*) { ++starts; });
  events->OnEndVerticalFly.Add([&](platform::Transform*) { ++ends; });
  Frames(1);
  PlayerCharacter().Rb()->SetIsKinematic(false);
  platform::Input::FeedPointerPress({500, 500});
  Frames(1);
  input.OnUpdate();
  input.OnUpdate();
  EXPECT_TRUE(PlayerCharacter().Rb()->isKinematic());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(game->MoveDirectionArr[0], glm::vec2(0));  // no joystick yet: held still
  game->MoveDirectionArr[0] = {1, 1};
  platform::Input::FeedPointerRelease({500, 500});
  Frames(1);
  input.OnUpdate();
  input.OnUpdate();
  EXPECT_FALSE(PlayerCharacter().Rb()->isKinematic());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(game->MoveDirectionArr[0], glm::vec2(0));
}

TEST_F(MovingTest, MovementStepFollowsRotorsGroundAndFinger) {
  struct Case {
    bool vertical, horisontal, pressed;
    float height;
    glm::vec2 input;
    glm::vec2 expectedStep;  // in one 0.02 s step
  };
  const Case cases[] = {
      {true, true, true, 0, {1, 1}, {0.08f, 0.06f}},
      {true, false, true, 0, {1, 1}, {0, 0.06f}},
      {false, true, true, 0, {-1, -1}, {-0.08f, 0}},
      {true, true, false, 0, {1, 1}, {0, 0}},
      // Within 1.5 of the ground a downward input is cut; an upward one still moves.
      {true, true, true, -3.6f, {0, -1}, {0, 0}},
      {true, true, true, -3.6f, {0, 1}, {0, 0.06f}},
  };
  auto& moving = AddSystem<MovingPlayerSystem>();
  for (const Case& c : cases) {
    CharacterComponent& character = PlayerCharacter();
    character.wasCheckedVertical = c.vertical;
    character.wasCheckedHorisontal = c.horisontal;
    character.transform().SetPosition({0, c.height, 0});
    moving.playerPressed = c.pressed;
    game->MoveDirectionArr[0] = c.input;
    moving.OnFixedUpdate();
    const glm::vec3 moved = character.transform().position() - glm::vec3(0, c.height, 0);
    EXPECT_NEAR(moved.x, c.expectedStep.x, 1e-5f) << c.input.x << "," << c.input.y << " at " << c.height;
    EXPECT_NEAR(moved.y, c.expectedStep.y, 1e-5f) << c.input.x << "," << c.input.y << " at " << c.height;
  }
  // The enemy moves without a finger; nothing moves once the match is over.
  game->MoveDirectionArr[1] = {1, 0};
  moving.OnFixedUpdate();
  EXPECT_NEAR(EnemyCharacter().transform().position().x, 14.08f, 1e-5f);
  game->isOver = true;
  moving.OnFixedUpdate();
  EXPECT_NEAR(EnemyCharacter().transform().position().x, 14.08f, 1e-5f);
}

TEST_F(MovingTest, PlayerTiltStaysNearItsLimitAndRightsItself) {
  auto& tilt = AddSystem<RotatingPlayerPlaneSystem>();
  tilt.OnInit();
  platform::Transform& t = PlayerCharacter().transform();
  game->MoveDirectionArr[0] = {-1, 0};  // leftward input rolls counterclockwise
  for (int i = 0; i < 200; ++i) tilt.OnFixedUpdate();
  const float held = RollDegrees(t.right());
  EXPECT_GT(held, 10.0f);
  EXPECT_LT(held, 12.0f);
  // Past the limit and pushed further out, the step turns back towards 11.
  t.SetRotation(ForwardTurn(20));
  tilt.OnFixedUpdate();
  EXPECT_LT(RollDegrees(t.right()), 20.0f);
  game->MoveDirectionArr[0] = {0, 0};
  for (int i = 0; i < 500; ++i) tilt.OnFixedUpdate();
  EXPECT_LE(std::abs(RollDegrees(t.right())), 2.0f + 1e-3f);
  EXPECT_TRUE(
      platform::HasFlag(PlayerCharacter().Rb()->constraints(), platform::RigidbodyConstraints::FreezeRotationZ));
}

TEST_F(MovingTest, EnemyTiltTurnsAboutItsCharacterAndLeavesTheUprightBandAlone) {
  auto& tilt = AddSystem<RotatingEnemiePlaneSystem>();
  platform::Transform& root = game->enemiesPlanes[0]->transform();
  const glm::vec3 pivot = EnemyCharacter().transform().position();
  game->MoveDirectionArr[1] = {0.2f, 0};
  tilt.OnFixedUpdate();
  EXPECT_EQ(root.rotation(), glm::quat(1, 0, 0, 0));
  game->MoveDirectionArr[1] = {1, 0};
  for (int i = 0; i < 50; ++i) tilt.OnFixedUpdate();
  EXPECT_NEAR(glm::degrees(glm::angle(root.rotation())), 15.0f, 0.01f);
  EXPECT_NEAR(glm::distance(EnemyCharacter().transform().position(), pivot), 0.0f, 1e-4f);
  // Without input it drifts back at 2 degrees a second and stops inside the band.
  game->MoveDirectionArr[1] = {0, 0};
  for (int i = 0; i < 1000; ++i) tilt.OnFixedUpdate();
  const float left = glm::degrees(glm::angle(root.rotation()));
  EXPECT_LT(left, 4.0f);
  EXPECT_GT(left, 3.9f);
}

TEST_F(MovingTest, EnemyDriverBobsThenTheFirstEnemyCloses) {
  MakeFighter("Second", {20, 0, 0}, true);
  AddSystem<PrepareMovingSystem>().OnInit();
  auto& driver = AddSystem<MovingEnemieSystem>();
  driver.enemieChangeSpeedCurve = {platform::AnimationCurve({{0, 1}, {1, 1}}, platform::WrapMode::Loop),
                                   platform::AnimationCurve({{0, -1}, {1, -1}}, platform::WrapMode::Loop)};
  driver.OnInit();
  EXPECT_TRUE(EnemyCharacter().Rb()->isKinematic());
  Frames(1);
  driver.OnUpdate();
  EXPECT_EQ(game->MoveDirectionArr[1], glm::vec2(0, 1));
  EXPECT_EQ(game->MoveDirectionArr[2], glm::vec2(0, -1));
  while (!driver.isAI) {
    Frames(1);
    driver.OnUpdate();
  }
  // Reacting: far to the right of the player, at the same height, it closes in at half input.
  Frames(1);
  driver.OnUpdate();
  EXPECT_FLOAT_EQ(game->MoveDirectionArr[1].x, -0.5f);
  EXPECT_FLOAT_EQ(game->MoveDirectionArr[1].y, 1);  // dy 0: all curve
  EXPECT_EQ(game->MoveDirectionArr[2], glm::vec2(0, -1));
  // Too close: it backs away; well below the player: it climbs at half input.
  EnemyCharacter().transform().SetPosition({3, -6, 0});
  driver.OnUpdate();
  EXPECT_FLOAT_EQ(game->MoveDirectionArr[1].x, 0.5f);
  EXPECT_FLOAT_EQ(game->MoveDirectionArr[1].y, 0.5f);
  EnemyCharacter().transform().SetPosition({5, 0, 0});
  driver.OnUpdate();
  EXPECT_FLOAT_EQ(game->MoveDirectionArr[1].x, 0);
  // The reactive phase ends after timeForAI.
  for (int i = 0; i < 600 && driver.isAI; ++i) {
    Frames(1);
    driver.OnUpdate();
  }
  EXPECT_FALSE(driver.isAI);
}

TEST_F(MovingTest, EnemiesTurnDynamicOnTheResult) {
  auto& driver = AddSystem<MovingEnemieSystem>();
  driver.enemieChangeSpeedCurve = {platform::AnimationCurve({{0, 0}, {1, 0}})};
  driver.OnInit();
  tovarn::Bootstrap::ChangeGameState(tovarn::EGamestate::Result);
  EXPECT_FALSE(EnemyCharacter().Rb()->isKinematic());
}

}  // namespace
}  // namespace vendaloo::testing
