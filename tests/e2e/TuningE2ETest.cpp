// The tuning panel of the real scene: rows bound to the player's fighter and the working
// Properties, tuned values that last through restarts, and Reset back to the authored values.
#include <gtest/gtest.h>

#include "framework/records/GameConfig.h"
#include "model/PlaneComponent.h"
#include "tuning/ParametersTuningSystem.h"
#include "upgrades/UpgradesSceneFixture.h"

namespace vendaloo::testing {
namespace {

// Moves the panel's sliders through Row and reads the effect on the fighters, the Properties and
// the row's own text.
class TuningE2ETest : public UpgradesSceneTest {
 protected:
  static ParametersTuningSystem& Tuning() { return tovarn::Bootstrap::GetSystem<ParametersTuningSystem>(); }
  // Searches the whole-number rows first, then the fractional ones, as one tab can have rows in
  // both lists. Restart reloads the scene, so the tests look rows up again instead of keeping the
  // reference.
  static ScrollUIElement& Row(const std::string& tab, const std::string& name) {
    ParametersTuningSystem& tuning = Tuning();
    for (auto& list : tuning.inGameIntParameters)
      if (list.Name == tab)
        for (auto& parameter : list.elementsList)
          if (parameter.NameToDisplay == name) return const_cast<ScrollUIElement&>(*parameter.Row());
    for (auto& list : tuning.inGameFloatParameters)
      if (list.Name == tab)
        for (auto& parameter : list.elementsList)
          if (parameter.NameToDisplay == name) return const_cast<ScrollUIElement&>(*parameter.Row());
    throw std::logic_error("no row " + name + " in tab " + tab);
  }
  static tovarn::Properties& Properties() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* config = dynamic_cast<tovarn::GameConfig*>(item.get())) return config->Properties();
    throw std::logic_error("no configuration");
  }
  // A failed assertion here leaves only this helper; the calling test carries on.
  void Restart() {
    tovarn::Bootstrap::GameRestart(kGameSceneIndex);
    for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kFrame);
    ASSERT_TRUE(Ready());
    engine.Ticks(5, kFrame);
  }
};

TEST_F(TuningE2ETest, TunedSpeedAndInkLastThroughRestartsAndResetRestoresTheAuthoredValues) {
  StartLevel(Record(1, 0));
  EXPECT_EQ(Properties().InkBallsCount(), 150);
  Row("Player", "Speed").Scrollbar->SetValue(1);
  // The slider takes a share of the row's range, not a value: 0.75 gives 225 here against the
  // authored 150. It applies at once, with no frame in between.
  Row("Player", "Ink").Scrollbar->SetValue(0.75f);
  EXPECT_FLOAT_EQ(Game().playerPlane->planeSpeedMultiplier, 3);
  EXPECT_EQ(Row("Player", "Ink").displayTxt->text, "Ink: 225");

  // The second round catches tuning that is applied on top of itself, which a single restart could
  // miss.
  for (int restart = 1; restart <= 2; ++restart) {
    SCOPED_TRACE("restart " + std::to_string(restart));
    Restart();
    EXPECT_EQ(Properties().InkBallsCount(), 225);
    // 225 * 1.05 is 236.25, and the fraction is dropped.
    EXPECT_EQ(Game().availableBallsCount, 236) << "225 ink and the ink upgrade at level 1";
    EXPECT_FLOAT_EQ(Game().playerPlane->planeSpeedMultiplier, 3);
    EXPECT_EQ(Row("Player", "Speed").displayTxt->text, "Speed: 3");
    // The stats take the authored values as their base, whatever was tuned.
    EXPECT_EQ(Stats().dictInt.at("ink").baseValue, 150);
  }

  // Reset must act at once, and the restart below then shows that the tuned values do not come
  // back from the store.
  Row("Player", "Ink").ResetBtn->onClick.Invoke();
  Row("Player", "Speed").ResetBtn->onClick.Invoke();
  EXPECT_EQ(Properties().InkBallsCount(), 150);
  EXPECT_FLOAT_EQ(Game().playerPlane->planeSpeedMultiplier, 1);
  Restart();
  EXPECT_EQ(Properties().InkBallsCount(), 150);
  // The authored 150 with the same upgrade: 150 * 1.05 is 157.5, cut to 157.
  EXPECT_EQ(Game().availableBallsCount, 157);
}

TEST_F(TuningE2ETest, TheFirstEnemysRowsTuneItAndWithOneEnemyTheThirdTabBindsNoFighter) {
  StartLevel(Record(1, 0));
  ASSERT_EQ(Game().enemiesPlanes.size(), 1u);
  PlaneComponent& enemy = *Game().enemiesPlanes[0];
  // Read before the slider moves, as the expected value is relative to it.
  const float authored = enemy.bulletDamageMultiplier;
  Row("Enemy 1", "Damage").Scrollbar->SetValue(1);
  // The slider's end lies 2 above the authored value, as with the player's speed, which goes from
  // 1 to 3.
  EXPECT_FLOAT_EQ(enemy.bulletDamageMultiplier, authored + 2);
  EXPECT_FLOAT_EQ(Game().playerPlane->bulletDamageMultiplier, 1);
  // With a single enemy this tab has no fighter to bind, yet its row still exists and says so.
  EXPECT_EQ(Row("Enemies 2+", "Damage").displayTxt->text, "Damage: no fighter");
}

}  // namespace
}  // namespace vendaloo::testing
