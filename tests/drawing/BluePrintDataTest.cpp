/*
 * Checks the rules of the blueprint record by itself, with no system or preferences involved: a
 * new unlock also becomes the choice, a locked blueprint cannot be chosen, and the JSON form holds
 * only the ordered list and the choice.
 */
#include <gtest/gtest.h>

#include "drawing/BluePrintData.h"
#include "platform/Json.h"

using vendaloo::BluePrintData;

namespace {

TEST(BluePrintDataRecord, NewPlayerHasTheDefaultUnlockedAndSelected) {
  BluePrintData data;
  data.AddBluePrint("Default");
  EXPECT_EQ(data.unlockedBluePrints, std::vector<std::string>{"Default"});
  // No SelectBluePrint call is needed here, since adding a new blueprint selects it.
  EXPECT_EQ(data.selectedBluePrint, "Default");
  EXPECT_TRUE(data.IsOpened("Default"));
  EXPECT_FALSE(data.IsOpened("Pirate"));
}

TEST(BluePrintDataRecord, UnlockingSelectsOnceAndSelectionNeedsAnUnlock) {
  BluePrintData data;
  data.AddBluePrint("Default");
  data.AddBluePrint("Pirate");
  EXPECT_EQ(data.unlockedBluePrints, (std::vector<std::string>{"Default", "Pirate"}));
  EXPECT_EQ(data.selectedBluePrint, "Pirate");

  data.SelectBluePrint("Default");
  data.AddBluePrint("Pirate");  // already unlocked: neither appended nor selected again
  EXPECT_EQ(data.unlockedBluePrints.size(), 2u);
  EXPECT_EQ(data.selectedBluePrint, "Default");

  // "Ufo" is not unlocked, so the call is ignored and "Default" stays selected.
  data.SelectBluePrint("Ufo");
  EXPECT_EQ(data.selectedBluePrint, "Default");
}

// The lookup set can be worked out from the list, so it must not appear in the saved text, which
// is compared character by character.
TEST(BluePrintDataRecord, StoredFormKeepsTheListAndChoiceButNotTheSet) {
  BluePrintData data;
  data.AddBluePrint("Default");
  data.AddBluePrint("War");
  data.SelectBluePrint("Default");
  EXPECT_EQ(platform::json::ToText(data), R"({"unlockedBluePrints":["Default","War"],"selectedBluePrint":"Default"})");
}

TEST(BluePrintDataRecord, RecordReadBackAnswersWithoutItsSet) {
  BluePrintData loaded;
  ASSERT_TRUE(platform::json::OverrideFromText(R"({"unlockedBluePrints":["Default","Ufo"],"selectedBluePrint":"Ufo"})",
                                               loaded));
  // Checked before the first IsOpened, so it shows the record just as it was read: without a set,
  // which means the answers below must come from the list.
  EXPECT_FALSE(loaded.bluePrintsMaps.has_value());
  EXPECT_TRUE(loaded.IsOpened("Ufo"));
  EXPECT_FALSE(loaded.IsOpened("Pirate"));
  loaded.SelectBluePrint("Default");
  EXPECT_EQ(loaded.selectedBluePrint, "Default");
}

}  // namespace
