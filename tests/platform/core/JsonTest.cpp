/*
 * Checks that plain structs can be turned into JSON text and read back. Each struct lists its
 * fields once in a Fields template, and ToText and OverrideFromText both work from that list.
 * Reading overrides an existing object, so whatever the text lacks keeps its present value. The
 * tests compare whole texts, single fields and the written form of floats.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"

using namespace platform;

namespace {

// Enums are written as their number, so Epic appears as 2 in the text.
enum class Rarity { Common, Rare, Epic };

struct Reward {
  int Money = 0;
  float SkinProgress = 0;
  // The visitor gets each name with a reference to the field, so one list serves writing and
  // reading. The order of the calls is the order in the text.
  template <class V>
  void Fields(V& v) {
    v("Money", Money);
    v("SkinProgress", SkinProgress);
  }
};

// Fields deliberately not in alphabetical order.
struct Player {
  int money = 0;
  std::string name = "nobody";
  bool sound = true;
  Rarity best = Rarity::Common;
  std::vector<std::string> owned;
  std::map<std::string, int> levels;
  Reward reward;
  double seconds = 0;
  template <class V>
  void Fields(V& v) {
    v("money", money);
    v("name", name);
    v("sound", sound);
    v("best", best);
    v("owned", owned);
    v("levels", levels);
    v("reward", reward);
    v("seconds", seconds);
  }
};

TEST(JsonTest, RecordIsWrittenCompactInDeclarationOrderAndReadsBack) {
  Player player;
  player.money = 120;
  player.name = "Zoë \"Z\"";
  player.sound = false;
  player.best = Rarity::Epic;
  player.owned = {"hat", "cape"};
  // Given out of order on purpose: std::map sorts its keys, so "dmg" comes before "ink" in the
  // text.
  player.levels = {{"ink", 2}, {"dmg", 1}};
  player.reward = {50, 0.1f};
  player.seconds = 12.5;
  const std::string text = json::ToText(player);
  EXPECT_EQ(text, R"({"money":120,"name":"Zoë \"Z\"","sound":false,"best":2,"owned":["hat","cape"],)"
                  R"("levels":{"dmg":1,"ink":2},"reward":{"Money":50,"SkinProgress":0.1},"seconds":12.5})");

  Player back;
  ASSERT_TRUE(json::OverrideFromText(text, back));
  // Comparing texts covers all fields without needing an equality operator on Player.
  EXPECT_EQ(json::ToText(back), text);
  EXPECT_EQ(back.reward.SkinProgress, 0.1f);
  EXPECT_EQ(back.best, Rarity::Epic);
}

TEST(JsonTest, OverrideKeepsFieldsTheTextLacksOrGetsWrong) {
  Player player;
  player.money = 7;
  // The old entry would show up if the array were extended instead of replaced.
  player.owned = {"old"};
  player.reward.Money = 3;
  // A field of the wrong type and an unknown one do not make the call fail; they are skipped and
  // the rest is applied.
  ASSERT_TRUE(json::OverrideFromText(
      R"({"name":"Ann","sound":"loud","owned":["a","b"],"reward":{"SkinProgress":0.5},"extra":1})", player));
  EXPECT_EQ(player.money, 7);                                     // absent
  EXPECT_EQ(player.name, "Ann");                                  // present
  EXPECT_TRUE(player.sound);                                      // wrong type
  EXPECT_EQ(player.owned, (std::vector<std::string>{"a", "b"}));  // arrays are replaced whole
  EXPECT_EQ(player.reward.Money, 3);                              // nested, absent
  EXPECT_EQ(player.reward.SkinProgress, 0.5f);

  const std::string before = json::ToText(player);
  // Text that cannot be parsed returns false and must leave the object exactly as it was, which
  // the comparison with the earlier text confirms.
  EXPECT_FALSE(json::OverrideFromText("{not json", player));
  EXPECT_FALSE(json::OverrideFromText("", player));
  EXPECT_EQ(json::ToText(player), before);
}

TEST(JsonTest, FloatsAreWrittenInTheirShortestForm) {
  // Widened to double, 0.1f would print as 0.10000000149011612, so floats need their own shortest
  // form. A whole number keeps its ".0".
  const std::vector<std::pair<float, std::string>> cases = {{0.1f, "0.1"},     {1.5f, "1.5"},     {0.3f, "0.3"},
                                                            {100.0f, "100.0"}, {-2.75f, "-2.75"}, {1e-7f, "1e-07"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(json::ToJson(value).dump(), text);
    float back = 0;
    json::Override(json::Json::parse(text), back);
    // Compared exactly, because the short form must still name the same float.
    EXPECT_EQ(back, value);
  }
}

}  // namespace
