// The chest's and the skin panel's content: each broken number names its field.
#include <gtest/gtest.h>

#include <string>

#include "scene/ContentChecker.h"
#include "scene/RewardPanelsContent.h"

namespace {

// The shipped chest with one field replaced.
std::string Chest(const std::string& field, const std::string& value) {
  // The text must keep one space after each colon and no comma or closing brace inside a value,
  // because the code below finds a value by those marks.
  std::string text = R"({"chests": 6, "columns": 3, "keySlots": 3, "skinsPerGrid": 1, "minGold": 50, "maxGold": 400,
    "percision": 50, "keyForChest": 3, "fillAmmountDuration": 0.4, "fillAmmountPause": 0.25, "charSkinsDB": "bodies"})";
  const size_t at = text.find("\"" + field + "\": ");
  // The 4 covers two quotes, the colon and the space. For chests the name's opening quote is at 1,
  // so the value starts at 1 + 6 + 4 = 11.
  const size_t from = at + field.size() + 4;
  // A value ends at the next comma, or at the closing brace for the last field. The new value goes
  // in as raw JSON, so a text value has to bring its own quotes, as "hats" does below.
  const size_t to = text.find_first_of(",}", from);
  return text.replace(from, to - from, value);
}

TEST(RewardPanelsContentTest, TheChestNamesItsBrokenField) {
  struct Case {
    const char* field;
    const char* value;
    const char* message;
  };
  // Several limits depend on a second field of the base text: 2 key slots are below keyForChest 3,
  // 7 skin chests exceed 6 chests, and a maxGold of 50 is refused because it must exceed minGold,
  // not just equal it.
  const Case cases[] = {
      {"chests", "0", "must be 1 or more"},
      {"keySlots", "2", "fewer key slots than keyForChest (3)"},
      {"maxGold", "50", "must be above minGold (50)"},
      {"maxGold", "20", "must be above minGold (50)"},
      {"percision", "0", "must be 1 or more"},
      {"skinsPerGrid", "7", "more skin chests than chests"},
      {"fillAmmountDuration", "-1", "must not be below 0"},
      {"charSkinsDB", "\"hats\"", "no shop catalogue has the key \"hats\""},
      {"minGold", "\"fifty\"", "expected a whole number"},
  };
  for (const Case& c : cases) {
    const std::string text = Chest(c.field, c.value);
    const auto problem = vendaloo::CheckContentText(vendaloo::kChestSettingsFile, text, vendaloo::CheckChestContent);
    ASSERT_TRUE(problem.has_value()) << text;
    EXPECT_EQ(problem->entry, c.field) << text;
    EXPECT_EQ(problem->message, c.message) << text;
  }
  // Replacing 6 by 6 gives the base text back, which shows that the cases above fail through their
  // one changed field alone.
  EXPECT_FALSE(
      vendaloo::CheckContentText(vendaloo::kChestSettingsFile, Chest("chests", "6"), vendaloo::CheckChestContent));
  const auto missing =
      vendaloo::CheckContentText(vendaloo::kChestSettingsFile, R"({"chests": 6})", vendaloo::CheckChestContent);
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->message, "missing");
}

// Zero, a negative number and a missing duration are all refused under the same entry; only the
// entry is compared, since the messages may differ.
TEST(RewardPanelsContentTest, TheSkinFillMustTakeTime) {
  for (const char* text : {R"({"duration": 0})", R"({"duration": -0.5})", R"({})"}) {
    const auto problem =
        vendaloo::CheckContentText(vendaloo::kSkinPanelSettingsFile, text, vendaloo::CheckSkinPanelContent);
    ASSERT_TRUE(problem.has_value()) << text;
    EXPECT_EQ(problem->entry, "duration");
  }
  EXPECT_FALSE(vendaloo::CheckContentText(vendaloo::kSkinPanelSettingsFile, R"({"duration": 1})",
                                          vendaloo::CheckSkinPanelContent));
}

}  // namespace
