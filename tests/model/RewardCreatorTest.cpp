// Reward creation: which skin is drawn, when coins stand in, and what the callback grants.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "model/RewardCreator.h"
#include "model/RewardsFixture.h"
#include "platform/Random.h"

namespace vendaloo {
namespace {

using tovarn::ERewardType;
using tovarn::MissionReward;

class RewardCreatorTest : public testing::RewardsTest {
 protected:
  // The outcome arrives in two parts: the drawn reward is left in final, replacing that of an
  // earlier call, and the returned callback does the granting. Calling this alone grants nothing.
  RewardCreator::RewardCallback Create(std::shared_ptr<MissionReward> reward, ERewardType type, int ammount) {
    return RewardCreator::GetRewardCallback(std::move(reward), balls, missions, type, final, ammount);
  }
  // A key given here plays the part of a skin stored by an earlier load, which the creator keeps
  // as long as it can.
  std::shared_ptr<MissionReward> SkinTemplate(const std::string& key = "") {
    auto reward = std::make_shared<MissionReward>();
    reward->eRewardType = ERewardType::Skin;
    reward->Ammount = 1;
    reward->Key = key;
    return reward;
  }

  std::shared_ptr<MissionReward> final;
};

TEST_F(RewardCreatorTest, TheOnlyEligibleSkinIsDrawnWithItsPicturesAndReserved) {
  // With two of the three balls owned, one candidate is left and the result doesn't depend on the
  // random seed.
  LoadManagers({"ball0", "ball1"});
  const auto grant = Create(SkinTemplate(), ERewardType::Skin, 1);
  ASSERT_TRUE(grant);
  EXPECT_EQ(final->Key, "ball2");
  EXPECT_EQ(final->dbKey, "balls");
  EXPECT_EQ(final->SpriteFill.get(), balls.elementsList[2].RewardFill);
  EXPECT_EQ(final->SpriteOutLine.get(), &skinOutline);
  EXPECT_EQ(final->Icon.get(), balls.elementsList[2].sprite);
  EXPECT_FALSE(InventoryManager::GetInstance().CanSetAsReward("ball2"));
}

TEST_F(RewardCreatorTest, ThreeEligibleSkinsAreEachDrawnAboutAThirdOfTheTime) {
  // The fixed seed makes the run repeatable. Each skin is expected 900 / 3 = 300 times, and the
  // bounds of 240 and 360 allow 60 either way, about four standard deviations (the square root of
  // 900 x 1/3 x 2/3 is about 14).
  platform::Random::InitState(7);
  std::map<std::string, int> drawn;
  constexpr int kDraws = 900;
  for (int i = 0; i < kDraws; ++i) {
    // A draw reserves its skin, so the managers must be loaded anew each time. Without this, three
    // draws would use up the balls and the fourth would turn into coins.
    LoadManagers({});
    Create(SkinTemplate(), ERewardType::Skin, 1);
    drawn[final->Key] += 1;
  }
  ASSERT_EQ(drawn.size(), 3u);
  for (const auto& [key, count] : drawn) {
    EXPECT_GT(count, 240) << key;
    EXPECT_LT(count, 360) << key;
  }
}

TEST_F(RewardCreatorTest, WithEverySkinOwnedOrReservedTheRewardIsCoins) {
  LoadManagers({"ball0", "ball1"});
  // Ownership rules out ball0 and ball1, and the reservation rules out ball2, so both reasons for
  // refusing a skin are at work in one draw.
  InventoryManager::GetInstance().AddAsBlockedForReward("ball2");
  const auto grant = Create(SkinTemplate(), ERewardType::Skin, 250);
  ASSERT_TRUE(grant);
  EXPECT_EQ(final->eRewardType, ERewardType::Currency);
  EXPECT_EQ(final->Ammount, 250);
  EXPECT_EQ(final->SpriteFill.get(), &coinFill);  // the first coin mission's, not the second's
  EXPECT_EQ(final->SpriteOutLine.get(), &coinOutline);
  grant(nullptr, {});
  EXPECT_EQ(currencyGrants, std::vector<int>{250});
  EXPECT_TRUE(itemGrants.empty());
}

TEST_F(RewardCreatorTest, AStoredSkinStaysTheRewardUntilItIsOwned) {
  platform::Random::InitState(3);
  // Five loads in a row make a lucky draw unlikely to pass: picking among three skins at random
  // would give ball1 each time in 1 of 243 runs.
  for (int load = 0; load < 5; ++load) {
    LoadManagers({});
    Create(SkinTemplate("ball1"), ERewardType::Skin, 1);
    EXPECT_EQ(final->Key, "ball1");
    EXPECT_EQ(final->SpriteFill.get(), balls.elementsList[1].RewardFill);
  }
  // Once ball1 is owned, the stored key no longer holds and the draw is between ball0 and ball2.
  LoadManagers({"ball1"});
  Create(SkinTemplate("ball1"), ERewardType::Skin, 1);
  EXPECT_NE(final->Key, "ball1");
}

TEST_F(RewardCreatorTest, WithoutASkinMissionAStoredSkinIsDrawnAnew) {
  // The first entry is win3, the fixture's one skin mission. Its absence alone makes the creator
  // ignore the stored key, since ball1 is still unowned in each load.
  missions.elementsList.erase(missions.elementsList.begin());
  platform::Random::InitState(5);
  std::map<std::string, int> drawn;
  for (int load = 0; load < 30; ++load) {
    LoadManagers({});
    Create(SkinTemplate("ball1"), ERewardType::Skin, 1);
    drawn[final->Key] += 1;
  }
  EXPECT_EQ(drawn.size(), 3u);
}

// The slot name comes from the catalogue's dbKey, "balls", and the equipment manager writes
// through to the fixture's worn array, which moves from ball0 to ball1.
TEST_F(RewardCreatorTest, ASkinCallbackGrantsTheItemAndWearsItInItsCataloguesSlot) {
  LoadManagers({"ball0", "ball2"});
  const auto grant = Create(SkinTemplate(), ERewardType::Skin, 1);
  grant(nullptr, {});
  EXPECT_EQ(itemGrants, std::vector<std::string>{"ball1"});
  EXPECT_EQ(equipped, std::vector<std::string>{"balls:ball1"});
  EXPECT_EQ(worn[0], "ball1");
  EXPECT_TRUE(currencyGrants.empty());
}

// The callback shares the final record and doesn't keep the amount of 100 it was made with.
// Copying the amount at creation would grant 100 here instead of 300.
TEST_F(RewardCreatorTest, TheCallbackReadsTheFinalRecordWhenInvoked) {
  auto coins = std::make_shared<MissionReward>();
  coins->Ammount = 100;
  const auto grant = Create(coins, ERewardType::Currency, 100);
  ASSERT_EQ(final->eRewardType, ERewardType::Currency);
  final->Ammount = 300;  // the chest changes it after the draw
  grant(nullptr, {});
  EXPECT_EQ(currencyGrants, std::vector<int>{300});
}

TEST_F(RewardCreatorTest, AMissionListWithoutACoinRewardIsABrokenConfiguration) {
  LoadManagers({"ball0", "ball1", "ball2"});
  // Both coin missions go, which leaves no source for the coin pictures. The creator throws in
  // this case and doesn't hand back a reward without them.
  std::erase_if(missions.elementsList,
                [](const DailyMission& m) { return m.missionReward.eRewardType == ERewardType::Currency; });
  EXPECT_THROW(Create(std::make_shared<MissionReward>(), ERewardType::Currency, 100), std::logic_error);
}

}  // namespace
}  // namespace vendaloo
