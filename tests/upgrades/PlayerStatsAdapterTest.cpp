// The stat registry of the real scene: base values from the tuning defaults, one modifier per
// upgrade, swaps that leave one modifier, bonuses, and unknown keys.
#include <gtest/gtest.h>

#include "framework/events/GameSignals.h"
#include "platform/Signals.h"
#include "upgrades/UpgradesSceneFixture.h"

namespace vendaloo::testing {
namespace {

// Loads the real level with chosen upgrade levels and checks how the stat registry combines base
// values with modifiers. Stats live in an int and a float dictionary, and a key belongs to one of
// them; the current value is the base times the product of the modifiers. Tests start the level
// first and call CountSaves afterwards, so saves made while loading stay out of the count.
class PlayerStatsAdapterTest : public UpgradesSceneTest {
 protected:
  void CountSaves() {
    tovarn::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
  }
  int saves = 0;
};

TEST_F(PlayerStatsAdapterTest, EveryUpgradeHasAStatWithItsTuningDefaultAndItsMultiplier) {
  // A multiplier is 1 plus level times the upgrade's step: ballHp at level 4 gives 1.4 and 100
  // becomes 140, while dmg at level 3 gives 1 + 3 * 0.08 = 1.24.
  StartLevel(Record(1, 0, {{"ballHp", 4}, {"ink", 1}, {"ss", 2}, {"dmg", 3}}));
  const PlayerStatsAdapter& stats = Stats();
  EXPECT_EQ(stats.dictInt.at("ballHp").baseValue, 100);
  EXPECT_EQ(stats.dictInt.at("ink").baseValue, 150);
  EXPECT_FLOAT_EQ(stats.dictFloat.at("ss").baseValue, 1);
  EXPECT_FLOAT_EQ(stats.dictFloat.at("dmg").baseValue, 1);
  EXPECT_FALSE(stats.dictFloat.contains("ink"));
  EXPECT_EQ(stats.dictInt.at("ballHp").modifiers, std::vector<float>{1.4f});
  EXPECT_EQ(stats.dictInt.at("ballHp").GetCurrentValue(), 140);
  EXPECT_EQ(stats.dictInt.at("ink").GetCurrentValue(), 157);
  EXPECT_EQ(stats.dictFloat.at("ss").modifiers, std::vector<float>{1.1f});
  EXPECT_FLOAT_EQ(stats.OverAllModifier("dmg"), 1.24f);
  EXPECT_FLOAT_EQ(stats.OverAllModifier("spd"), 1) << "no stat: a product of 1";
}

TEST_F(PlayerStatsAdapterTest, ChangeModifierLeavesExactlyTheNewOne) {
  StartLevel(Record(1, 0));
  // The old value must match the modifier already present, which is 1.1 for ballHp at level 1.
  Stats().ChangeModifier("ballHp", 1.1f, 1.2f);
  EXPECT_EQ(Stats().dictInt.at("ballHp").modifiers, std::vector<float>{1.2f});
}

TEST_F(PlayerStatsAdapterTest, AnUnknownKeyIsAnErrorAndChangesNothingButAnAddStillSaves) {
  StartLevel(Record(1, 0));
  CountSaves();
  platform::LogCapture log;
  Stats().AddModifier("rocket", 2);
  EXPECT_TRUE(log.Contains("ID: rocket WAS NOT IN ANY OF THE DICTS", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Adding modifier: 2, id: ROCKET", platform::LogLevel::Info));
  EXPECT_EQ(saves, 1);
  Stats().RemoveModifier("rocket", 2);
  EXPECT_EQ(log.Count("ID: rocket WAS NOT IN ANY OF THE DICTS"), 2);
  EXPECT_EQ(saves, 1) << "a removal does not save";
  // Two int and two float stats: the unknown key has not created an entry in either dictionary.
  EXPECT_EQ(Stats().dictInt.size() + Stats().dictFloat.size(), 4u);
}

TEST_F(PlayerStatsAdapterTest, ABonusOfAKnownKeyAddsAModifierAndSavesAndOfAnUnknownOneDoesNothing) {
  StartLevel(Record(1, 0));
  CountSaves();
  platform::LogCapture log;
  // Unlike a direct AddModifier with an unknown key, the signal is dropped before anything is
  // logged or saved.
  platform::SignalHub::Get<tovarn::ApplyBonusSignal>().Dispatch("spd", 2);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(saves, 0);
  platform::SignalHub::Get<tovarn::ApplyBonusSignal>().Dispatch("dmg", 2);
  EXPECT_EQ(Stats().dictFloat.at("dmg").modifiers, (std::vector<float>{1.08f, 2}));
  EXPECT_EQ(saves, 1);
  // The bonus ends.
  static_cast<IPlayerStats&>(Stats()).RemoveModifier("dmg", 2);
  // Removal goes by value, so the upgrade's own 1.08 survives the end of the bonus.
  EXPECT_FLOAT_EQ(Stats().OverAllModifier("dmg"), 1.08f);
}

}  // namespace
}  // namespace vendaloo::testing
