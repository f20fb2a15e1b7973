#pragma once
// Upgrade: one upgrade button. It buys the next level for coins or, on every level that is a
// multiple of rewardedEveryLevels and whenever the coins fall short, for a watched video; a
// purchase raises the level, tells OnUpgradeDone (the stat registry swaps the multiplier and
// saves), plays the feedback and counts for the daily missions.
#include <memory>
#include <optional>
#include <string>

#include "framework/events/Event.h"
#include "framework/records/Currencies.h"
#include "framework/records/UpgradeData.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace vendaloo {

class UpgradeObject;
class UpgradeUI;
struct UpgradeVisualFeedbackContainer;

class Upgrade : public platform::Component {
 public:
  // Scene data.
  std::shared_ptr<const UpgradeObject> upgradeObject;
  platform::Ref<UpgradeUI> upgradeUI;  // found on the same object when not set
  int rewardedEveryLevels = 3;

  tovarn::Event<float, float> OnUpgradeDone;  // old and new multiplier

  void Start() override;

  // `data` is the player's stored record of this key; it must outlive the button (the player
  // record of this scene load does).
  void Init(tovarn::UpgradeData& data, tovarn::Currencies& currencies, const UpgradeVisualFeedbackContainer* feedback);
  void SetData(tovarn::UpgradeData& data);
  void UpdateUI();
  void TryBuy();
  void TryBuyForMoney();
  void TryBuyForRewarded();
  void BuyForMoney(int minusMoney);
  void BuyCancelled();

  const std::string& Key() const;
  // 1 + StatPerLevel x Level; 1 before the button has its record. The one place a multiplier is
  // made, so the registry's RemoveModifier always finds the value it was given.
  float statMult() const;
  int Price() const;
  bool enoughMoney() const;
  // Coins mode: the level is no multiple of rewardedEveryLevels and the coins suffice.
  bool InCoinsMode() const;
  const tovarn::UpgradeData* Data() const { return upgradeData; }

 private:
  tovarn::UpgradeData* upgradeData = nullptr;
  tovarn::Currencies* currencies = nullptr;
  const UpgradeVisualFeedbackContainer* _upgradeVisualFeedbackContainer = nullptr;
  bool wasStartedCrunchBool = false;
};

// Level x price per level, or nothing when the product leaves the int range.
std::optional<int> UpgradePrice(const tovarn::UpgradeData& data);

}  // namespace vendaloo
