/*
 * Turns collected keys into chest openings through a chain of callbacks. Activate gathers the
 * chests, gives each a reward and a handler, then passes the keys to SetKeysAmmount, which makes
 * them numberOfTries and calls Show once the slots have filled. Opening a chest runs its handler,
 * which grants the reward and calls UseOneTry; from there the player keeps opening, is offered
 * extra keys or gets the Next button. chestObjects and chestDatas are matched by index, so they
 * must keep the same order.
 */
#include "rewards/ChestCompositePanel.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/RoutineHost.h"
#include "model/CoinsSpawner.h"
#include "model/DailyMissionsDB.h"
#include "model/RewardCreator.h"
#include "model/RewardLoadManager.h"
#include "model/ShopItemDB.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/ChestObject.h"

namespace vendaloo {

namespace {

// Runs on RoutineHost because the panel deactivates itself right after starting it. The Ref is
// tested a frame later, when the panel may be gone.
platform::Routine AskRootNextFrame(platform::Ref<CompositePanel> panel) {
  co_await platform::NextFrame();
  if (panel) panel->getTopParent().ActivateNext();
}

}  // namespace

void ChestCompositePanel::Awake() {
  // Stays hidden until ShowNextOnly ends the panel.
  platform::SetShown(NextBtn, false);
  if (claimExtraKeysBtn) claimExtraKeysBtn->onClick.AddListener(*this, [this] { TryAddExtraKeys(); });
  if (refuseBtn) refuseBtn->onClick.AddListener(*this, [this] { getTopParent().ActivateNext(); });
}

void ChestCompositePanel::Activate() {
  CompositePanel::Activate();
  tovarn::RewardInfo& banked = _playerData->rewardInfo;
  tovarn::RewardInfo& level = _playerData->LevelRewardInfo;
  if (banked.KeysCount + level.KeysCount >= kKeysToOpen) {
    // Their holder stays hidden until the keys have filled: each chest counts by its own flag.
    chestObjects.clear();
    for (ChestObject* chest : GetComponentsInChildren<ChestObject>(true))
      if (chest->gameObject().activeSelf()) chestObjects.emplace_back(chest);
    platform::SetShown(refuseBtn, false);
    // Built before the slots fill, since SetKeysAmmount can call Show before it returns.
    CreateChestGrid();
    platform::SetShown(claimExtraKeysBtn, false);
    const platform::Ref<ChestCompositePanel> self(this);
    SetKeysAmmount(banked.KeysCount, level.KeysCount, [self] {
      if (self) self->Show();
    });
    return;
  }
  // cntr lets the panel bank only once, even if it is activated again. The level's count is
  // cleared with it, or the same key would count twice in the sum above.
  if (cntr == 0) {
    cntr = 1;
    banked.KeysCount += level.KeysCount;
    level.KeysCount = 0;
  }
  nextOneFrameLater();
  Deactivate();
}

void ChestCompositePanel::nextOneFrameLater() {
  tovarn::RoutineHost::Run(AskRootNextFrame(platform::Ref<CompositePanel>(this)));
}

int ChestCompositePanel::CoinAmount() const {
  // A zero percision would divide by zero, and the range needs at least one value.
  assert(percision > 0 && minGold < maxGold);
  // Integer division cuts the amount down: 237 / 50 is 4, giving 200. The defaults draw 50 to 399
  // and so yield 50 to 350. A minGold below percision can yield 0.
  return platform::Random::Range(minGold, maxGold) / percision * percision;
}

void ChestCompositePanel::CreateChestDatas() {
  chestDatas.clear();
  for (size_t i = 0; i < chestObjects.size(); ++i) {
    // Drawn for skin chests as well, so the amount is ready if the reward turns into coins.
    const int coins = CoinAmount();
    std::shared_ptr<tovarn::MissionReward> reward;
    RewardCreator::RewardCallback grant;
    if (static_cast<int>(i) < skinsPerGrid) {
      auto skin = std::make_shared<tovarn::MissionReward>();
      skin->eRewardType = tovarn::ERewardType::Skin;
      grant =
          RewardCreator::GetRewardCallback(skin, *charSkinsDB, *dailyMissionDB, tovarn::ERewardType::Skin, reward, 1);
      // Every skin already owned: the chest holds coins instead.
      if (reward->eRewardType == tovarn::ERewardType::Currency) reward->Ammount = coins;
      if (topRewardImg) {
        topRewardImg->sprite = reward->Icon.get();
        // Without an icon the picture is hidden. With several skins in a grid, the last one
        // decides.
        topRewardImg->gameObject().SetActive(reward->Icon.get() != nullptr);
      }
    } else {
      grant = RewardCreator::GetRewardCallback(std::make_shared<tovarn::MissionReward>(), *charSkinsDB, *dailyMissionDB,
                                               tovarn::ERewardType::Currency, reward, coins);
    }
    const platform::Ref<ChestObject> chest = chestObjects[i];
    const platform::Ref<ChestCompositePanel> self(this);
    // The handler shares ownership of the reward but holds panel and chest only as Refs, tested
    // when the chest is opened. The try is counted last, after the grant, because UseOneTry may
    // end the panel.
    chestDatas.push_back({reward, [self, chest, reward, grant] {
                            if (!self) return;
                            if (grant) grant(self.Get(), tovarn::MissionOverArgs{*reward});
                            tovarn::GameData& game = *self->_game;
                            if (reward->eRewardType == tovarn::ERewardType::Currency && chest && game.MoneyHolder)
                              CoinsSpawner::EezySpawnCoins(game.CoinPrefab, &chest->transform(),
                                                           game.MoneyHolder->position());
                            self->UseOneTry();
                          }});
  }
}

void ChestCompositePanel::CreateChestGrid() {
  // Rewards are drawn before the seed is set, so the seed governs where the chests stand, not the
  // coin amounts.
  CreateChestDatas();
  // The same level count shuffles the same way.
  platform::Random::InitState(static_cast<uint32_t>(_playerData->levelCount));
  const int count = static_cast<int>(chestObjects.size());
  // Only the sibling order in the scene changes; chestObjects keeps its own order and still
  // matches chestDatas.
  for (const auto& chest : chestObjects)
    if (chest) chest->transform().SetSiblingIndex(platform::Random::Range(0, count));
  CreateUIElements(chestDatas);
}

void ChestCompositePanel::CreateUIElements(const std::vector<ChestRewardData>& datas) {
  for (size_t i = 0; i < chestObjects.size() && i < datas.size(); ++i)
    if (chestObjects[i]) chestObjects[i]->SetOpenEvent(datas[i]._missionReward, datas[i]._eventHandler, *this);
}

void ChestCompositePanel::SetKeysAmmount(int activeOnStart, int toAdd, std::function<void()> onLastKeyFilledCallback) {
  platform::SetShown(claimExtraKeysBtn, false);
  platform::Log::Warning(
      platform::Format("ON START KEYS: {0},  TO ADD: {1}", {std::to_string(activeOnStart), std::to_string(toAdd)}));
  const int total = activeOnStart + toAdd;
  // The last slot that fills over time; with every key banked before, or more keys than slots,
  // it is not the last key, and the grid must not wait for a tween that never runs.
  const int lastTweened = std::min(total, static_cast<int>(keysFillImages.size())) - 1;
  bool callbackOnTween = false;
  for (int i = 0; i < static_cast<int>(keysFillImages.size()); ++i) {
    platform::Image* slot = keysFillImages[static_cast<size_t>(i)].Get();
    if (!slot) continue;
    // A fill still running from an earlier call would overwrite the value set below.
    platform::Tween::KillTweensOf(*slot);
    if (i < activeOnStart) {
      slot->fillAmount = 1;
    } else if (i < total) {
      slot->fillAmount = 0;
      // The delay grows with the slot index, so slots fill one after another. With 2 banked keys,
      // 1 new one and three slots, slots 0 and 1 start full and slot 2 fills after 0.5 seconds,
      // then runs the callback.
      auto fill = platform::Tween::Fill(*slot, 1, fillAmmountDuration).SetDelay(fillAmmountPause * i);
      if (i == lastTweened && onLastKeyFilledCallback) {
        fill.OnComplete(onLastKeyFilledCallback);
        callbackOnTween = true;
      }
    } else {
      slot->fillAmount = 0;
    }
  }
  platform::Log::Info(platform::Format("keys ammount: {0}", {std::to_string(total)}));
  // The keys now live on as tries; clearing both stored counts keeps them from being spent again.
  _playerData->LevelRewardInfo.KeysCount = 0;
  _playerData->rewardInfo.KeysCount = 0;
  numberOfTries = total;
  // Comes last, so the callback finds numberOfTries already set.
  if (!callbackOnTween && onLastKeyFilledCallback) onLastKeyFilledCallback();
}

void ChestCompositePanel::Show() {
  if (chestObjects.empty() || !chestObjects.front()) {
    // Nothing to open: the way on, at once.
    ShowNextOnly();
    return;
  }
  // Only the first chest's parent is switched on, so the chests are expected to share it.
  if (platform::GameObject* holder = chestObjects.front()->gameObject().parentObject()) holder->SetActive(true);
}

void ChestCompositePanel::UseOneTry() {
  numberOfTries -= 1;
  alreadyTried += 1;
  // Keeps a negative count from being used as a slot index.
  if (numberOfTries < 0) return;
  // Slots empty from the last to the first: going from 3 tries to 2 clears slot 2. With 5 tries
  // and three slots, the first two openings clear nothing.
  if (numberOfTries < static_cast<int>(keysFillImages.size())) {
    if (platform::Image* slot = keysFillImages[static_cast<size_t>(numberOfTries)].Get()) {
      // The fill tween must end before the slot is emptied, or it would fill it again.
      platform::Tween::KillTweensOf(*slot, true);
      slot->fillAmount = 0;
    }
  }
  // Every chest open ends the panel, whatever tries are left.
  if (alreadyTried >= static_cast<int>(chestObjects.size())) {
    ShowNextOnly();
    return;
  }
  if (HasTriesLeft()) return;
  OfferExtraKeys();
}

void ChestCompositePanel::ShowNextOnly() {
  platform::SetShown(NextBtn, true);
  platform::SetShown(refuseBtn, false);
  platform::SetShown(claimExtraKeysBtn, false);
}

void ChestCompositePanel::OfferExtraKeys() {
  platform::SetShown(claimExtraKeysBtn, true);
  // The refuse button follows the offer after kRefuseDelayMs, two seconds.
  StartRoutine(ShowRefuseLater());
}

platform::Routine ChestCompositePanel::ShowRefuseLater() {
  co_await platform::WaitMilliseconds(kRefuseDelayMs);
  platform::SetShown(refuseBtn, true);
}

void ChestCompositePanel::TryAddExtraKeys() {
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) return;
  const platform::Ref<ChestCompositePanel> self(this);
  videos->ShowRewardedVideo([self](bool watched) {
    // The panel may have been destroyed while the video was playing.
    if (!self) return;
    platform::SetShown(self->refuseBtn, false);
    if (!watched) {
      // Not watched to the end: the same offer returns, with the refuse button hidden again until
      // its delay has passed.
      self->OfferExtraKeys();
      return;
    }
    // All slots refill from zero and numberOfTries becomes keyForChest. No callback is needed
    // because the grid is already showing, and alreadyTried keeps counting the chests opened
    // before.
    self->SetKeysAmmount(0, self->keyForChest, nullptr);
    self->_game->AdsInfo.RewardWatched = true;
    self->_game->AdsInfo.lastTimeSinceStartupWatchedAds = static_cast<float>(platform::Time::realtimeSinceStartup);
  });
}

}  // namespace vendaloo
