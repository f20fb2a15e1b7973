// The loop's progress on the drawing screen: cells done before this level, the arrow over it.
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "levels/LevelProgressPanel.h"
#include "levels/LevelProgressSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vendaloo::testing {
namespace {

// Builds a panel of five cells, each with a filled picture and a label, and an arrow that starts
// as a child of the panel itself, away from the cells.
class LevelProgressTest : public LevelsTest {
 protected:
  LevelProgressTest() {
    platform::GameObject& root = platform::CreateGameObject("Panel", &screen->transform());
    panel = &root.AddComponent<LevelProgressPanel>();
    for (int i = 0; i < 5; ++i) {
      platform::GameObject& cell = platform::CreateGameObject("Cell", &root.transform());
      cell.transform().SetLocalPosition({i * 100.0f, 0, 0});
      platform::GameObject& filled = platform::CreateGameObject("Filled", &cell.transform());
      platform::GameObject& label = platform::CreateGameObject("Text", &cell.transform());
      panel->cells.push_back({label.AddComponent<platform::Text>(), filled});
    }
    platform::GameObject& arrow = platform::CreateGameObject("Arrow", &root.transform());
    arrow.transform().SetLocalPosition({-300, 60, 0});
    panel->arrow = arrow.transform();
    screen->levelProgressPanel = *panel;
  }

  float ArrowY() const { return panel->arrow->localPosition().y; }
  LevelProgressPanel* panel = nullptr;
};

TEST_F(LevelProgressTest, CellsBeforeTheLevelShowDoneAndTheArrowBobsOverIt) {
  // Two levels done fill cells 0 and 1 and leave 2 to 4 open. The labels are hidden on all five
  // cells, done or not.
  panel->SetLevels(2);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(panel->cells[i].text->gameObject().activeSelf()) << i;
    EXPECT_EQ(panel->cells[i].filledImage->activeSelf(), i < 2) << i;
  }
  // The arrow moves under the current cell, beside its filled picture. Its local x of 0 therefore
  // means centred on that cell, 200 to the right in the panel, and no longer the -300 it started
  // with.
  EXPECT_EQ(panel->arrow->parent(), panel->cells[2].filledImage->transform().parent());
  EXPECT_FLOAT_EQ(panel->arrow->localPosition().x, 0);
  const float start = ArrowY();
  // At 0.02 s a frame the checks fall at 0.5, 1, 2 and 3 s: halfway up at 7.5, at the top at 15,
  // back at the start, then at the top again. One full swing takes 2 s, and the tolerance leaves
  // room for a frame's offset.
  Frames(25);
  EXPECT_NEAR(ArrowY(), start + 7.5f, 0.5f);
  Frames(25);
  EXPECT_NEAR(ArrowY(), start + 15, 0.5f);
  Frames(50);
  EXPECT_NEAR(ArrowY(), start, 0.5f) << "back and forth, forever";
  Frames(50);
  EXPECT_NEAR(ArrowY(), start + 15, 0.5f);
}

TEST_F(LevelProgressTest, TheFirstLevelOfALoopHasEveryCellOpen) {
  panel->SetLevels(0);
  for (const auto& cell : panel->cells) EXPECT_FALSE(cell.filledImage->activeSelf());
  EXPECT_EQ(panel->arrow->parent(), panel->cells[0].filledImage->transform().parent());
}

TEST_F(LevelProgressTest, ThePanelShowsFromTheSecondLevelOnUntilTheFirstStroke) {
  struct Case {
    int completed;
    bool shown;
  };
  // The completed count alone decides whether the panel shows, since the place in the loop is 3 in
  // all four rows. That place decides the cells: 0 to 2 filled, 3 open.
  for (const Case c : {Case{0, false}, Case{-2, false}, Case{1, true}, Case{8, true}}) {
    // An earlier pass may have hidden the panel, so it is switched on again before the system
    // decides.
    panel->gameObject().SetActive(true);
    player->completedLevelCount = c.completed;
    game->LevelInfo.LevelInLoop = 3;
    auto& system = AddSystem<LevelProgressSystem>();
    Frames(1);  // finds its screen
    system.OnInit();
    EXPECT_EQ(panel->gameObject().activeSelf(), c.shown) << c.completed;
    if (c.shown) {
      EXPECT_TRUE(panel->cells[2].filledImage->activeSelf());
      EXPECT_FALSE(panel->cells[3].filledImage->activeSelf());
      events->DrawLine();
      EXPECT_FALSE(panel->gameObject().activeSelf()) << "gone at the first stroke";
    }
    // Removes this pass's system, so that the next pass has only its own one working on the shared
    // panel.
    platform::Destroy(&system.gameObject());
  }
}

}  // namespace
}  // namespace vendaloo::testing
