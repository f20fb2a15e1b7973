// Granting: coins credited and saved on arrival with the counter only drawing the ten steps,
// items added once, the skin reward chosen at load, extra-enemy coins and the claim panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/CharacterComponent.h"
#include "model/RewardCreator.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "rewards/ClaimRewardCompositePanel.h"
#include "rewards/InitPlayerRewardSystem.h"
#include "rewards/RewardGetterSystem.h"
#include "rewards/RewardsSceneFixture.h"
#include "rewards/SpawnMoneySystem.h"

namespace vendaloo {
namespace {

using tovarn::ERewardType;

// Adds a started RewardGetterSystem to the shared scene. The tests compare two things that move at
// different speeds: the balance and its save, which change during the GrantAsync call, and the
// shown counter, which catches up over later frames.
class RewardGrantTest : public testing::RewardsSceneTest {
 protected:
  RewardGrantTest() {
    getter = &Make<RewardGetterSystem>();
    getter->coinPrefab = coinTemplate;
    getter->OnInit();
  }
  // The counter's value at each frame it changed, with the frame.
  std::vector<std::pair<int, int>> Watch(int frames) {
    // Entry 0 is read before any tick, so a step drawn during the preceding call is included. A
    // grant in ten steps therefore gives ten entries and not eleven: its first step is already on
    // show here.
    std::vector<std::pair<int, int>> changes{{0, Shown()}};
    for (int frame = 1; frame <= frames; ++frame) {
      Frames(1);
      if (Shown() != changes.back().second) changes.emplace_back(frame, Shown());
    }
    return changes;
  }
  RewardGetterSystem* getter = nullptr;
};

TEST_F(RewardGrantTest, TheWholeAmountIsCreditedAndSavedAtOnceAndTheCounterClimbsInTenSteps) {
  player->Currencies.Money(40);
  // Emptied so that the list holds just the saves made by the grant itself.
  savedMoney.clear();
  getter->GrantAsync(150);
  EXPECT_EQ(player->Currencies.Money(), 190);
  EXPECT_EQ(savedMoney, std::vector<int>{190});
  // 100 frames are 2 s. The nine gaps of 140 ms between ten steps take 1.26 s, which leaves time
  // for the closing Return trigger.
  const auto changes = Watch(100);
  ASSERT_EQ(changes.size(), 10u);
  for (size_t step = 0; step < changes.size(); ++step) {
    // Ten steps of 150 are 15 each: from 40 the counter shows 55, then 70, and ends at 190.
    EXPECT_EQ(changes[step].second, 40 + 15 * static_cast<int>(step + 1)) << step;
    if (step > 0) {
      // 140 ms at 20 ms a frame is 7 frames. The leeway of one frame covers a step that lands just
      // beside a frame's edge.
      EXPECT_NEAR(changes[step].first - changes[step - 1].first, 7, 1) << "140 ms apart";
    }
  }
  // The counter comes in once and leaves once for the whole count, not once per step.
  EXPECT_EQ(triggers, (std::vector<std::string>{"Show", "Return"}));
  EXPECT_EQ(moneyText->text, "190");
}

TEST_F(RewardGrantTest, AnAmountIsPaidWholeOrNotAtAll) {
  struct Case {
    int ammount;
    int paid;
    bool saved;
  };
  // 125 doesn't divide evenly by ten and 1 is smaller than ten steps can share, yet the counter
  // must still end on the exact sum. Zero does nothing and logs no refusal; a negative amount does
  // nothing and logs an error.
  const Case cases[] = {{150, 150, true}, {125, 125, true}, {1, 1, true}, {0, 0, false}, {-5, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ammount);
    // Starting from 1000 makes a wrongly applied -5 visible as 995.
    player->Currencies.Money(1000);
    savedMoney.clear();
    triggers.clear();
    platform::LogCapture log;
    getter->GrantAsync(c.ammount);
    EXPECT_EQ(player->Currencies.Money(), 1000 + c.paid);
    EXPECT_EQ(savedMoney.size(), c.saved ? 1u : 0u);
    Frames(100);
    EXPECT_EQ(Shown(), 1000 + c.paid);  // the steps add up to the amount
    EXPECT_EQ(triggers.size(), c.saved ? 2u : 0u);
    const bool refused = std::any_of(log.lines().begin(), log.lines().end(), [](const platform::LogLine& line) {
      return line.level == platform::LogLevel::Error && line.text.find("refused") != std::string::npos;
    });
    EXPECT_EQ(refused, c.ammount < 0);
  }
}

TEST_F(RewardGrantTest, AReloadDuringTheCountKeepsTheGrant) {
  player->Currencies.Money(0);
  savedMoney.clear();
  getter->GrantAsync(150);
  // 15 frames are 300 ms. Steps fall at 0, 140 and 280 ms, so 3 times 15 gives 45.
  Frames(15);  // three steps drawn
  EXPECT_EQ(Shown(), 45);
  // The scene goes; what was saved is what the next load reads.
  platform::Destroy(canvas);
  platform::Destroy(&getter->gameObject());
  // Seven steps were still to come when the counter and the getter were destroyed. These frames
  // give a leftover step the chance to run, and the single save of 150 must remain the whole
  // story.
  Frames(20);
  EXPECT_EQ(savedMoney, std::vector<int>{150});
}

TEST_F(RewardGrantTest, WithoutAMoneyCounterTheCoinsAreStillCreditedAndSaved) {
  overlay->moneyAnimator.Reset();
  // The holder is emptied along with the animator, so the check after OnInit shows that getter2
  // found nothing to put there.
  game->MoneyHolder.Reset();  // a new load's record
  platform::LogCapture log;
  // A second getter is needed because the fixture's own was started while the counter still
  // existed.
  auto& getter2 = Make<RewardGetterSystem>();
  getter2.coinPrefab = coinTemplate;
  getter2.OnInit();
  EXPECT_FALSE(game->MoneyHolder);
  // Counts afresh over the growing log at each call, so the totals add up: one error from OnInit,
  // none from the grant, and a second from the burst.
  const auto errors = [&] {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [](const platform::LogLine& line) { return line.level == platform::LogLevel::Error; });
  };
  EXPECT_EQ(errors(), 1);
  player->Currencies.Money(0);
  savedMoney.clear();
  getter2.GrantAsync(100);
  EXPECT_EQ(player->Currencies.Money(), 100);
  EXPECT_EQ(savedMoney, std::vector<int>{100});
  // The burst that would go with it: one error, no coins.
  CoinsSpawner::SpawnToMoneyHolder(*game, &canvas->transform());
  EXPECT_EQ(errors(), 2);
  Frames(200);
  EXPECT_TRUE(CoinsSpawner::freeCoins.empty());
}

TEST_F(RewardGrantTest, TwoGrantsAtOnceEachClimbTheirOwnSteps) {
  player->Currencies.Money(0);
  getter->GrantAsync(100);
  // After three frames the first grant is still before its second step at frame 7, so the two
  // counts overlap. Ten steps of 10 and ten of 5 must together reach 150.
  Frames(3);
  getter->GrantAsync(50);
  Frames(100);
  EXPECT_EQ(player->Currencies.Money(), 150);
  EXPECT_EQ(Shown(), 150);
}

TEST_F(RewardGrantTest, ASkinRewardIsGrantedOnceWornAndSaved) {
  auto& init = Make<InitPlayerRewardSystem>();
  init.ballSkinsDB = &balls;
  init.charSkinsDB = &balls;
  init.dailyMissionsDB = &missions;
  // Owning ball0 and ball2 leaves ball1 as the one skin to draw, so the result doesn't depend on
  // chance.
  LoadManagers({"ball0", "ball2"});
  init.InitPlayerReward();
  ASSERT_EQ(player->rewardInfo.SkinReward.Key, "ball1");
  ASSERT_TRUE(game->LevelRewardInfo.SkinRewardCallback.HasHandlers());
  savedMoney.clear();
  game->LevelRewardInfo.SkinRewardCallback.Invoke(nullptr, {});
  // The repeated call must change nothing: one ball1 in the added list, not two.
  game->LevelRewardInfo.SkinRewardCallback.Invoke(nullptr, {});
  EXPECT_EQ(added, std::vector<std::string>{"ball1"});
  EXPECT_EQ(worn[0], "ball1");
  EXPECT_FALSE(savedMoney.empty());
}

TEST_F(RewardGrantTest, TheSkinRewardIsKeptAcrossLoadsUntilOwnedAndAnUnknownKeyIsDrawnAnew) {
  auto& init = Make<InitPlayerRewardSystem>();
  init.ballSkinsDB = &balls;
  init.charSkinsDB = &balls;
  init.dailyMissionsDB = &missions;
  struct Case {
    const char* stored;
    std::vector<std::string> owned;
    std::vector<std::string> allowed;
  };
  const Case cases[] = {
      {"ball2", {"ball0"}, {"ball2"}},               // still lacking: kept
      {"ball2", {"ball0", "ball2"}, {"ball1"}},      // bought meanwhile: a new draw
      {"ballGone", {"ball0"}, {"ball1", "ball2"}},   // no longer in the catalogue: a new draw
      {"ball1", {"ball0", "ball1", "ball2"}, {""}},  // nothing left: coins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The whole reward is cleared before the key is set, so neither its type nor another field
    // carries over from the previous case.
    player->rewardInfo.SkinReward = {};
    player->rewardInfo.SkinReward.Key = c.stored;
    LoadManagers(c.owned);
    init.InitPlayerReward();
    const tovarn::MissionReward& chosen = player->rewardInfo.SkinReward;
    // A new draw may pick any skin that is still lacking, so the check asks for membership in a
    // list and prints the key on failure.
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), chosen.Key), c.allowed.end()) << chosen.Key;
    const bool coins = chosen.eRewardType == ERewardType::Currency;
    EXPECT_EQ(coins, c.allowed.front().empty());
    // With coins only the level keeps the callback; the stored one is gone.
    EXPECT_EQ(player->rewardInfo.SkinRewardCallback.HasHandlers(), !coins);
    EXPECT_TRUE(game->LevelRewardInfo.SkinRewardCallback.HasHandlers());
    EXPECT_EQ(game->LevelRewardInfo.SkinReward.Key, chosen.Key);
  }
}

// Adds the system that pays 50 coins for an exploded extra enemy. Explosions go through the
// EventManager and not straight to the system, so its subscription is tested as well.
class SpawnMoneyTest : public RewardGrantTest {
 protected:
  SpawnMoneyTest() {
    game->CoinPrefab = coinTemplate;
    spawner = &Make<SpawnMoneySystem>();
    spawner->charSkinsDB = &balls;
    spawner->dailyMissionsDB = &missions;
    spawner->coinPrefab = coinTemplate;
    spawner->coinsToSpawn = 50;
    spawner->OnInit();
  }
  CharacterComponent& Character(int planeIndex) {
    auto& character = platform::CreateGameObject("Character").AddComponent<CharacterComponent>();
    // The plane index is what tells the characters apart: in the test below 0 and 1 bring nothing,
    // while 2 and 3 bring coins.
    character.SetPlaneIndex(planeIndex);
    return character;
  }
  void Explode(CharacterComponent& character, tovarn::EVFXType type = tovarn::EVFXType::Explosion) {
    tovarn::EventManager::Instance()->SpawnVFX(&character.transform(), type, false);
  }
  SpawnMoneySystem* spawner = nullptr;
};

TEST_F(SpawnMoneyTest, OnlyAnExtraEnemysCharacterPaysAndOnlyOnce) {
  player->Currencies.Money(0);
  CharacterComponent& player0 = Character(0);
  CharacterComponent& enemy1 = Character(1);
  CharacterComponent& enemy2 = Character(2);
  CharacterComponent& enemy3 = Character(3);
  Explode(player0);
  Explode(enemy1);
  // Right character, wrong effect: a hit pays nothing, and it must not use up this enemy's payment
  // either, since its explosion further down still pays.
  Explode(enemy2, tovarn::EVFXType::EnemieHit);
  EXPECT_EQ(player->Currencies.Money(), 0);
  for (int i = 0; i < 3; ++i) Explode(enemy2);  // one crunch, many explosions
  EXPECT_EQ(player->Currencies.Money(), 50);
  // A different character still pays after enemy2 has, so payment is remembered per character and
  // not by one flag for the fight.
  Explode(enemy3);
  EXPECT_EQ(player->Currencies.Money(), 100);
  EXPECT_GE(std::count(triggers.begin(), triggers.end(), "Show"), 2);
}

TEST_F(SpawnMoneyTest, TheCounterSlidesAwayAfterTheFightStarts) {
  triggers.clear();
  // The wait runs from OnInit, the constructor's last step: 90 frames (1.8 s) bring no trigger,
  // and by 105 frames (2.1 s) Return must have come.
  Frames(90);
  EXPECT_TRUE(triggers.empty());
  Frames(15);
  EXPECT_EQ(triggers, std::vector<std::string>{"Return"});
}

// A chain of one claim panel below a win panel. ActivateNext on the root opens the claim, and
// ended counts how often the root reports that no panel is left.
class ClaimPanelTest : public RewardGrantTest {
 protected:
  ClaimPanelTest() {
    game->CoinPrefab = coinTemplate;
    // The burst needs this target: without a holder SpawnToMoneyHolder logs an error and makes no
    // coins.
    game->MoneyHolder = platform::Ref<platform::Transform>(overlay->moneyAnimator->transform());
    platform::GameObject& screen = platform::CreateGameObject("ResultScreen", &canvas->transform());
    platform::GameObject& win = platform::CreateGameObject("WinPanel", &screen.transform());
    platform::DeferredAwake deferred(engine.scene());
    root = &win.AddComponent<CompositePanel>();
    platform::GameObject& object = platform::CreateGameObject("ClaimPanel", &win.transform());
    claim = &object.AddComponent<ClaimRewardCompositePanel>();
    claim->amountText = platform::Ref<platform::Text>(
        platform::CreateGameObject("Amount", &object.transform()).AddComponent<platform::Text>());
    claim->ClaimBtn = platform::Ref<platform::Button>(
        platform::CreateGameObject("Claim", &object.transform()).AddComponent<platform::Button>());
    claim->dailyMissionsDB = &missions;
    claim->charSkinDB = &balls;
    // Comes after the text, button and catalogues are assigned, so the deferral covers the whole
    // set-up of the claim panel.
    deferred.Close(win);
    root->OnTryActivateNextIfNoneLeft.Add([this](platform::Object*) { ++ended; });
    root->InsertTovarnData(*player, *game);
  }
  CompositePanel* root = nullptr;
  ClaimRewardCompositePanel* claim = nullptr;
  int ended = 0;
};

TEST_F(ClaimPanelTest, TheClaimPaysTheWaitingCoinsAndTheChainMovesOnThreeSecondsLater) {
  player->Currencies.Money(40);
  player->rewardInfo.Money = 250;
  root->ActivateNext();
  EXPECT_EQ(claim->amountText->text, "+250");
  EXPECT_FALSE(claim->ClaimBtn->gameObject().activeSelf());
  // 48 frames are 0.96 s and the next 4 make 1.04 s, so the button has to appear at about one
  // second.
  Frames(48);
  EXPECT_FALSE(claim->ClaimBtn->gameObject().activeSelf());
  Frames(4);  // past 1 s
  ASSERT_TRUE(claim->ClaimBtn->gameObject().activeSelf());
  savedMoney.clear();
  std::vector<int> bankedAtSave;
  // Notes the waiting amount at the moment of saving. It must be 0 by then: a record saved with
  // 250 still in it could be claimed again after a reload.
  tovarn::Bootstrap::OnSaveEvent.Add([&] { bankedAtSave.push_back(player->rewardInfo.Money); });
  claim->ClaimBtn->onClick.Invoke();
  // The second press pays nothing more: 40 plus 250 is 290, while a double payment would give 540.
  claim->ClaimBtn->onClick.Invoke();
  EXPECT_EQ(player->Currencies.Money(), 290);
  EXPECT_EQ(savedMoney, std::vector<int>{290});  // one save: the coins with the emptied record
  EXPECT_EQ(bankedAtSave, std::vector<int>{0});
  EXPECT_FALSE(claim->ClaimBtn->gameObject().activeSelf());
  EXPECT_EQ(CoinsSpawner::freeCoins.size(), 0u);
  const auto changes = Watch(148);  // 2.96 s
  EXPECT_EQ(changes.size(), 10u);
  EXPECT_EQ(Shown(), 290);
  EXPECT_EQ(ended, 0);
  Frames(4);  // past 3 s
  EXPECT_EQ(ended, 1);
  // The list was empty right after the claim, and the whole burst is parked in it by the time the
  // chain has moved on.
  EXPECT_EQ(CoinsSpawner::freeCoins.size(), static_cast<size_t>(CoinsSpawner::kBurstCoins));
}

}  // namespace
}  // namespace vendaloo
