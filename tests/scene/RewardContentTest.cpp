// The reward templates file: bad content is refused naming the file and the field, and the
// shipped file passes and builds the catalogue reward creation reads.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/RewardContent.h"
#include "scene/RewardSprites.h"

namespace vendaloo {
namespace {

// Passes reward lists to CheckRewardTemplates as text for the refusals, then reads the shipped
// catalogue through RewardTemplatesAsset for the positive side. The list is given as bare JSON
// objects joined by commas, and this wrapper puts them under the rewards key.
std::string Templates(const std::string& list) { return R"({"rewards": [)" + list + "]}"; }

// A complete coin reward, used where a case needs the Currency rule met so that another error can
// show. In the unknown type case it takes index 0, so the broken reward is rewards[1].
const std::string kCoins =
    R"({"key": "coins100", "eRewardType": "Currency", "Ammount": 100, "SpriteFill": "Coin", "SpriteOutLine": "CoinOutline"})";
// Good by itself, but a list holding only this one is refused because no reward of type Currency
// is in it.
const std::string kSkin = R"({"key": "skin", "eRewardType": "Skin", "Ammount": 1})";

TEST(RewardContentTest, BadTemplatesAreRefusedNamingTheField) {
  platform::Log::SetQuiet(true);
  struct Case {
    const char* what;
    std::string text;
    const char* entry;
    const char* message;  // the start of it
  };
  const Case cases[] = {
      {"no coin reward", Templates(kSkin), "rewards", "needs a reward of type Currency"},
      {"coins without a picture", Templates(R"({"key": "c", "eRewardType": "Currency"})"), "rewards",
       "the first Currency reward needs its SpriteFill"},
      {"an unknown picture", Templates(R"({"key": "c", "eRewardType": "Currency", "SpriteFill": "Gold"})"),
       "rewards[0].SpriteFill", "unknown picture"},
      {"an unknown type", Templates(kCoins + R"(, {"key": "k", "eRewardType": "Key"})"), "rewards[1].eRewardType",
       "unknown reward type"},
      {"a negative amount",
       Templates(R"({"key": "c", "eRewardType": "Currency", "Ammount": -5, "SpriteFill": "Coin"})"),
       "rewards[0].Ammount", "must be 0 or above"},
      {"no list", "{}", "", ""},
  };
  // The skin stands first on purpose: the coin reward may come anywhere in the list. This also
  // proves both building blocks good before the broken cases rely on them.
  EXPECT_FALSE(CheckContentText(kRewardTemplatesFile, Templates(kSkin + ", " + kCoins), CheckRewardTemplates));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problem = CheckContentText(kRewardTemplatesFile, c.text, CheckRewardTemplates);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, kRewardTemplatesFile);
    // The case without a list gives no entry to compare, so it only requires that a problem exists
    // and names the right file.
    if (*c.entry) {
      EXPECT_EQ(problem->entry, c.entry);
    }
    EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
  }
  platform::Log::SetQuiet(false);
}

TEST(RewardContentTest, TheShippedTemplatesGiveCoinsWithTheirPicturesAndASkin) {
  const DailyMissionsDB& templates = RewardTemplatesAsset();
  // FirstWithReward depends on the order of the shipped file: the first Currency template has to
  // be the one with 100 coins, so putting coins250 ahead of it would fail here.
  const DailyMission* coins = templates.FirstWithReward(tovarn::ERewardType::Currency);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->missionReward.Ammount, 100);
  // The addresses are compared, so the template has to hold the very sprite object that
  // CoinSprite() returns and not merely one that looks the same.
  EXPECT_EQ(coins->missionReward.SpriteFill.get(), &CoinSprite());
  EXPECT_EQ(coins->missionReward.SpriteOutLine.get(), &CoinOutlineSprite());
  EXPECT_NE(templates.FirstWithReward(tovarn::ERewardType::Skin), nullptr);
  DailyMission found;
  EXPECT_TRUE(templates.TryGetElementByKey("coins250", found));
  EXPECT_EQ(found.missionReward.Ammount, 250);
  EXPECT_FALSE(templates.TryGetElementByKey("coins999", found));
}

}  // namespace
}  // namespace vendaloo
