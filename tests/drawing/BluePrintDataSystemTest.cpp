/*
 * Checks the system that keeps the player's blueprint record between sessions. OnInit reads the
 * record from the preferences, repairs it where needed and shares it with the game data; after
 * that each unlock or selection signal changes it and saves it. A test that wants a stored record
 * must write the key before calling Start.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "drawing/BluePrintDataSystem.h"
#include "framework/events/GameSignals.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vendaloo {
namespace {

class BluePrintDataSystemTest : public testing::DrawingTest {
 protected:
  BluePrintDataSystem& Start() {
    auto& system = AddSystem<BluePrintDataSystem>();
    system.OnInit();
    return system;
  }
  // Returns the saved text itself, so the tests see what was written and not just what is in
  // memory.
  static std::string Stored() { return platform::Prefs::GetString("bluePrintDataKey"); }
};

TEST_F(BluePrintDataSystemTest, NewPlayerGetsTheDefaultAndTheLevelSeesTheRecord) {
  auto& system = Start();
  ASSERT_TRUE(game->BluePrintData);
  // Both must refer to one and the same record, so that a later unlock is seen by the level
  // without being copied over.
  EXPECT_EQ(game->BluePrintData, system.bluePrintData);
  EXPECT_EQ(game->BluePrintData->unlockedBluePrints, std::vector<std::string>{"Default"});
  EXPECT_EQ(game->BluePrintData->selectedBluePrint, "Default");
}

TEST_F(BluePrintDataSystemTest, UnlockAndSelectionAreSavedAtOnce) {
  Start();
  platform::SignalHub::Get<tovarn::AddBluePrintSignal>().Dispatch("Pirate");
  EXPECT_EQ(Stored(), R"({"unlockedBluePrints":["Default","Pirate"],"selectedBluePrint":"Pirate"})");
  platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().Dispatch("Default");
  EXPECT_EQ(Stored(), R"({"unlockedBluePrints":["Default","Pirate"],"selectedBluePrint":"Default"})");
  // "War" was never unlocked, so the signal changes nothing and the earlier choice stays.
  platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().Dispatch("War");
  EXPECT_EQ(game->BluePrintData->selectedBluePrint, "Default");
}

TEST_F(BluePrintDataSystemTest, StoredRecordIsLoaded) {
  platform::Prefs::SetString("bluePrintDataKey",
                             R"({"unlockedBluePrints":["Default","Ufo"],"selectedBluePrint":"Ufo"})");
  Start();
  EXPECT_EQ(game->BluePrintData->unlockedBluePrints, (std::vector<std::string>{"Default", "Ufo"}));
  EXPECT_EQ(game->BluePrintData->selectedBluePrint, "Ufo");
  EXPECT_TRUE(game->BluePrintData->IsOpened("Ufo"));
}

// The missing default is appended after "Ufo", and unlocking it also selects it. The stored choice
// is therefore replaced even though "Ufo" is still unlocked.
TEST_F(BluePrintDataSystemTest, StoredRecordWithoutTheDefaultGetsItBackAndSelected) {
  platform::Prefs::SetString("bluePrintDataKey", R"({"unlockedBluePrints":["Ufo"],"selectedBluePrint":"Ufo"})");
  Start();
  EXPECT_EQ(game->BluePrintData->unlockedBluePrints, (std::vector<std::string>{"Ufo", "Default"}));
  EXPECT_EQ(game->BluePrintData->selectedBluePrint, "Default");
}

TEST_F(BluePrintDataSystemTest, StoredChoiceOfALockedBlueprintFallsBackToTheDefault) {
  // The capture starts before Start, because the warning is logged while the record is being
  // loaded.
  platform::LogCapture log;
  platform::Prefs::SetString("bluePrintDataKey", R"({"unlockedBluePrints":["Default"],"selectedBluePrint":"War"})");
  Start();
  EXPECT_EQ(game->BluePrintData->selectedBluePrint, "Default");
  EXPECT_TRUE(
      log.Contains("Selected blueprint \"War\" is not unlocked; using \"Default\"", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace vendaloo
