/*
 * Checks how the end of drawing is noticed. Each OnSpawnInk event makes the system look at the
 * zone flags and at the ink used, both held in the game data, so a test sets those values and
 * raises the event by hand. Connecting all zones raises its event once, whereas running out of ink
 * is reported each time.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "drawing/FinishDrawingSystem.h"

namespace vendaloo {
namespace {

class DrawingFinishTest : public testing::DrawingTest {
 protected:
  void SetUp() override {
    finish = &AddSystem<FinishDrawingSystem>();
    Frames(1);
    finish->OnInit();
    events->OnAllDetailsConnected.Add([this] { ++allConnectedRaised; });
    game->OnInkOut.Add([this] { ++inkOutRaised; });
  }

  FinishDrawingSystem* finish = nullptr;
  int allConnectedRaised = 0;
  int inkOutRaised = 0;
};

// One unset flag among three is enough to hold the finish back. The event is raised once more
// after the finish to show that it is not announced twice.
TEST_F(DrawingFinishTest, FinishesOnceWhenEveryZoneIsReached) {
  game->objectsConnections = {true, false, true};
  events->OnSpawnInk.Invoke();
  EXPECT_EQ(allConnectedRaised, 0);
  EXPECT_FALSE(game->allDetailsWereConnected);

  game->objectsConnections[1] = true;
  events->OnSpawnInk.Invoke();
  events->OnSpawnInk.Invoke();
  EXPECT_EQ(allConnectedRaised, 1);
  EXPECT_TRUE(game->allDetailsWereConnected);
  EXPECT_TRUE(finish->invokedAllConnected);
}

// Two flags with different lifetimes are at work: allDetailsWereConnected is cleared with a new
// blueprint and set again, while the announcement is made once for the system and is not repeated.
TEST_F(DrawingFinishTest, ZonesOfASwappedBlueprintFinishAgainWithoutASecondEvent) {
  game->objectsConnections = {true};
  events->OnSpawnInk.Invoke();
  // Another blueprint: new zones, not reached yet.
  game->objectsConnections = {false, false};
  game->allDetailsWereConnected = false;
  events->OnSpawnInk.Invoke();
  EXPECT_FALSE(game->allDetailsWereConnected);
  game->objectsConnections = {true, true};
  events->OnSpawnInk.Invoke();
  EXPECT_TRUE(game->allDetailsWereConnected);
  EXPECT_EQ(allConnectedRaised, 1);
}

// With an empty list there is no zone left to reach, so the first check already counts as
// finished.
TEST_F(DrawingFinishTest, BlueprintWithoutZonesIsFinishedAtTheFirstInkEvent) {
  game->objectsConnections.clear();
  events->OnSpawnInk.Invoke();
  EXPECT_EQ(allConnectedRaised, 1);
  EXPECT_TRUE(game->allDetailsWereConnected);
}

// The limit is inclusive: 99 of 100 reports nothing, while 100 and 130 report once each, which
// makes two. The unset zone keeps the finish of the drawing out of this test.
TEST_F(DrawingFinishTest, InkOutIsReportedOnEveryEventAtOrOverTheBudget) {
  game->objectsConnections = {false};
  game->availableBallsCount = 100;
  game->inkWillPaint = 99;
  events->OnSpawnInk.Invoke();
  EXPECT_EQ(inkOutRaised, 0);
  game->inkWillPaint = 100;
  events->OnSpawnInk.Invoke();
  game->inkWillPaint = 130;
  events->OnSpawnInk.Invoke();
  EXPECT_EQ(inkOutRaised, 2);
}

}  // namespace
}  // namespace vendaloo
