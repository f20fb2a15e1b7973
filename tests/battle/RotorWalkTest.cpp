// The rotor walk: what stays joined to a vertical rotor keeps flying, the rest falls; the marks
// say how the character may be driven.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BallDestroySystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/CheckBallsConnectionToRotorsSystem.h"
#include "battle/PrepareMovingSystem.h"

namespace vendaloo::testing {
namespace {

class RotorWalkTest : public BattleTest {
 protected:
  // Numbers and wires the fighters, bursts dead balls and walks, as the fight's start does.
  CheckBallsConnectionToRotorsSystem& StartFight() {
    AddSystem<PrepareMovingSystem>().OnInit();
    AddSystem<BallSignalsInjectionSystem>().OnInit();
    AddSystem<BallDestroySystem>().OnInit();
    auto& walk = AddSystem<CheckBallsConnectionToRotorsSystem>();
    walk.OnInit();
    updating.push_back(&walk);
    return walk;
  }
  static void Burst(BallComponent* ball) { ASSERT_TRUE(ball->AddDamage(1000)); }
};

TEST_F(RotorWalkTest, ACharacterHangingOnItsOnlyVerticalRotorFallsAWaitAfterItsNeckBursts) {
  Fighter("Player");
  NeckEnemy enemy = BuildNeckEnemy({14, 0, 0});
  StartFight();
  EXPECT_TRUE(enemy.character->wasCheckedVertical);
  EXPECT_TRUE(enemy.character->wasCheckedHorisontal);
  EXPECT_TRUE(enemy.rotor->wasCheckedVertical) << "reached through its neighbours";
  Seconds(0.5f);  // past the second walk of the start
  EXPECT_FALSE(Falls(*enemy.character));

  Burst(enemy.neck[1]);
  Seconds(0.26f);
  EXPECT_FALSE(Falls(*enemy.character)) << "the fighter keeps its marks during the wait";
  EXPECT_TRUE(enemy.character->wasCheckedVertical);
  Seconds(0.06f);
  EXPECT_TRUE(Falls(*enemy.character));
  EXPECT_FALSE(enemy.character->wasCheckedVertical);
  EXPECT_TRUE(enemy.character->wasCheckedHorisontal) << "still joined to the thruster";
  EXPECT_TRUE(Falls(*enemy.neck[2]));
  EXPECT_FALSE(Falls(*enemy.neck[0])) << "still on the rotor";
}

TEST_F(RotorWalkTest, ThreeBurstsATenthApartCauseOneWalkAWaitAfterTheLast) {
  Fighter("Player");
  NeckEnemy enemy = BuildNeckEnemy({14, 0, 0});
  std::vector<BallComponent*> wing = Row(*enemy.plane, {-0.9f, 1.5f, 0}, 2);
  Chain({wing[0], wing[1], enemy.rotor});
  StartFight();
  Seconds(0.5f);

  Burst(enemy.neck[2]);
  Seconds(0.1f);
  Burst(wing[0]);
  Seconds(0.1f);
  Burst(wing[1]);
  Seconds(0.16f);  // 0.36 s after the first burst
  EXPECT_FALSE(Falls(*enemy.character)) << "no walk ran for the first burst";
  Seconds(0.16f);  // 0.32 s after the last
  EXPECT_TRUE(Falls(*enemy.character));
}

// A fighter carries every kind of rotor set; the character's marks and fall follow.
TEST_F(RotorWalkTest, RotorKindsDecideWhatFliesAndHowTheCharacterMayMove) {
  struct Case {
    const char* name;
    bool vertical, horizontal;
  };
  for (const Case& c : {Case{"both rotors", true, true}, Case{"a horizontal rotor alone", false, true},
                        Case{"no rotor", false, false}}) {
    game = std::make_shared<tovarn::GameData>();
    Fighter("Player");
    PlaneComponent& enemy = Fighter("Enemy", {14, 0, 0});
    std::vector<BallComponent*> body = Row(enemy, {}, 3);
    CharacterComponent& character = Character(enemy, {0.9f, 0, 0});
    Chain({body[0], body[1], body[2], &character});
    if (c.vertical) Chain({&Rotor(enemy, {-0.3f, 0, 0}, false), body[0]});
    if (c.horizontal) Chain({&character, &Rotor(enemy, {1.2f, 0, 0}, true)});
    StartFight();

    EXPECT_EQ(character.wasCheckedVertical, c.vertical) << c.name;
    EXPECT_EQ(character.wasCheckedHorisontal, c.horizontal) << c.name;
    EXPECT_EQ(Falls(character), !c.vertical) << c.name;
    for (BallComponent* ball : body) EXPECT_EQ(ball->Rb()->useGravity(), !c.vertical) << c.name;
  }
}

TEST_F(RotorWalkTest, ADyingBallIsNotCrossedEvenWithItsJointsRecorded) {
  Fighter("Player");
  NeckEnemy enemy = BuildNeckEnemy({14, 0, 0});
  enemy.neck[1]->goingToRemove = true;
  StartFight();
  EXPECT_TRUE(enemy.neck[0]->wasCheckedVertical);
  EXPECT_FALSE(enemy.neck[1]->wasCheckedVertical);
  EXPECT_FALSE(enemy.character->wasCheckedVertical);
  EXPECT_TRUE(Falls(*enemy.character));
}

// The player's drawn balls and character sit beside its blueprint. Marks left on them by one walk
// must not survive into the next, or cut-off chunks float and the walk stops at stale balls.
TEST_F(RotorWalkTest, EveryWalkOfThePlayerStartsFromCleanMarks) {
  PlaneComponent& playerPlane = Fighter("Player");
  GiveBluePrint(playerPlane);
  PropellerComponent& rotor = Rotor(playerPlane, {-1, 1, 0}, false);
  std::vector<BallComponent*> drawn = Row(playerPlane, {-0.7f, 1, 0}, 4);
  std::vector<BallComponent*> spur = Row(playerPlane, {-0.1f, 1.3f, 0}, 3);
  CharacterComponent& character = Character(playerPlane, {0.6f, 1, 0});
  Chain({&rotor, drawn[0], drawn[1], drawn[2], drawn[3], &character});
  Chain({drawn[2], spur[0], spur[1], spur[2]});
  auto& walk = StartFight();
  const std::vector<PlaneElementComponent*> marked = {drawn[0], spur[2], &character};
  for (PlaneElementComponent* element : marked) EXPECT_TRUE(element->wasCheckedVertical) << element->gameObject().name;

  // Walking again without a change gives the same marks.
  walk.CheckBalls(playerPlane);
  EXPECT_TRUE(drawn[0]->wasCheckedVertical);
  EXPECT_TRUE(character.wasCheckedVertical);

  Burst(spur[0]);
  Seconds(0.4f);
  EXPECT_TRUE(character.wasCheckedVertical) << "the walk got past the marked balls";
  EXPECT_FALSE(Falls(character));
  EXPECT_FALSE(spur[2]->wasCheckedVertical);
  EXPECT_TRUE(spur[2]->Rb()->useGravity()) << "the cut-off chunk falls";
  EXPECT_FALSE(drawn[3]->Rb()->useGravity());

  Burst(drawn[1]);
  Seconds(0.4f);
  EXPECT_FALSE(character.wasCheckedVertical) << "no rotor left to steer by";
  EXPECT_TRUE(Falls(character));
}

TEST_F(RotorWalkTest, ABurstForAnUnknownFighterIsAnErrorAndTheWalksGoOn) {
  Fighter("Player");
  NeckEnemy enemy = BuildNeckEnemy({14, 0, 0});
  auto& walk = StartFight();
  platform::LogCapture log;
  events->CheckBalls(5, {});
  events->CheckBalls(-1, {});
  EXPECT_EQ(Errors(log, "plane index 5"), 1);
  EXPECT_EQ(Errors(log, "plane index -1"), 1);
  Seconds(0.5f);
  Burst(enemy.neck[0]);
  Seconds(0.4f);
  EXPECT_TRUE(Falls(*enemy.character));
  EXPECT_EQ(walk.passedTime.size(), 2u);
}

}  // namespace
}  // namespace vendaloo::testing
