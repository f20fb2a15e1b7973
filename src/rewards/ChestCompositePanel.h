#pragma once
// ChestCompositePanel: the chest of the win chain. With three keys or more (banked and this
// level's together) it fills the key slots, then shows a grid of closed chests; every tap on a
// chest spends a key and opens it, revealing coins or a skin. Out of keys with chests still
// closed, a rewarded video gives `keyForChest` more. With fewer keys it banks this level's key
// and passes the turn on unseen.
#include <functional>
#include <memory>
#include <vector>

#include "framework/records/RewardInfo.h"
#include "model/CompositePanel.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace vendaloo {

class ChestObject;
class DailyMissionsDB;
class ShopItemDB;

class ChestCompositePanel : public CompositePanel {
 public:
  struct ChestRewardData {
    std::shared_ptr<tovarn::MissionReward> _missionReward;
    std::function<void()> _eventHandler;  // grants the reward, then counts the try
  };

  static constexpr int kKeysToOpen = 3;
  static constexpr int kRefuseDelayMs = 2000;

  // Scene data.
  std::vector<platform::Ref<platform::Image>> keysFillImages;
  float fillAmmountDuration = 0.4f;
  float fillAmmountPause = 0.25f;
  const ShopItemDB* charSkinsDB = nullptr;
  const DailyMissionsDB* dailyMissionDB = nullptr;
  int skinsPerGrid = 1;
  int minGold = 50;
  int maxGold = 400;  // excluded
  int percision = 50;
  int keyForChest = 3;
  platform::Ref<platform::Button> claimExtraKeysBtn;
  platform::Ref<platform::Button> refuseBtn;
  platform::Ref<platform::Image> topRewardImg;

  std::vector<platform::Ref<ChestObject>> chestObjects;  // found at activation
  std::vector<ChestRewardData> chestDatas;
  int numberOfTries = 0;
  int alreadyTried = 0;
  int cntr = 0;

  // Replaces the base's creation hook: the root's deactivation initialises this panel.
  void Awake() override;
  void Activate() override;

  void CreateChestGrid();
  void CreateChestDatas();
  void CreateUIElements(const std::vector<ChestRewardData>& datas);
  void SetKeysAmmount(int activeOnStart, int toAdd, std::function<void()> onLastKeyFilledCallback);
  void Show();
  void UseOneTry();
  void OfferExtraKeys();
  void TryAddExtraKeys();
  void nextOneFrameLater();

  bool HasTriesLeft() const { return numberOfTries > 0; }
  // A random coin amount from minGold to maxGold - 1, cut down to a multiple of percision.
  int CoinAmount() const;

 private:
  void ShowNextOnly();
  platform::Routine ShowRefuseLater();
};

}  // namespace vendaloo
