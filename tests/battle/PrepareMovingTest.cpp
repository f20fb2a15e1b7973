// Numbering the fighters at fight start.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/PrepareMovingSystem.h"

namespace vendaloo::testing {
namespace {

// Builds a player and two enemies by hand, runs the numbering once and checks the result. The
// player gets 0 and the enemies follow in the order they were added, while characters and enemy
// balls report the number of the fighter they belong to.
TEST_F(BattleTest, FightersAreNumberedWithTheirPartsAndGetOneInputEach) {
  PlaneComponent& playerPlane = Fighter("Player");
  GiveBluePrint(playerPlane);
  PropellerComponent& playerRotor = Rotor(playerPlane, {0, 1, 0}, false);
  CharacterComponent& playerCharacter = Character(playerPlane, {0, 0, 0});
  BallComponent& drawn = Ball(playerPlane, {1, 0, 0});
  std::vector<PlaneComponent*> enemies = {&Fighter("First", {14, 0, 0}), &Fighter("Second", {20, 0, 0})};
  // Numbers left over from an earlier level must not count.
  for (PlaneComponent* enemy : enemies) enemy->planeIndex = 7;
  std::vector<BallComponent*> enemyBalls = {&Ball(*enemies[0], {}), &Ball(*enemies[1], {})};
  CharacterComponent& enemyCharacter = Character(*enemies[1], {0, 1, 0});
  // One leftover input for three fighters: the run has to grow the list to 3 and also clear the
  // slot that was already there, or the old (1, 1) would survive.
  game->MoveDirectionArr = {glm::vec2(1, 1)};

  AddSystem<PrepareMovingSystem>().OnInit();

  ASSERT_EQ(game->MoveDirectionArr.size(), 3u);
  for (const glm::vec2& input : game->MoveDirectionArr) EXPECT_EQ(input, glm::vec2(0));
  EXPECT_EQ(playerPlane.planeIndex, 0);
  EXPECT_EQ(playerRotor.Plane(), &playerPlane);
  EXPECT_EQ(playerCharacter.PlaneIndex(), 0);
  EXPECT_EQ(drawn.Plane(), nullptr) << "drawn balls lie outside the player's element set";
  // Slot 0 is the player's, so enemy i has number i + 1: the second enemy (i = 1) and its ball get
  // 2.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(enemies[i]->planeIndex, i + 1);
    EXPECT_EQ(enemyBalls[i]->PlaneIndex(), i + 1);
    EXPECT_EQ(enemyBalls[i]->Plane(), enemies[i]);
  }
  EXPECT_EQ(enemyCharacter.PlaneIndex(), 2);
  EXPECT_EQ(enemyCharacter.Plane(), enemies[1]);
}

}  // namespace
}  // namespace vendaloo::testing
