/*
 * Runs one upgrade button from setup to purchase. Init prepares the player's record and binds it,
 * and Start draws the button and follows coin changes. A press goes to TryBuy, which picks the
 * coin or the video path; a successful purchase on either ends in BuyForMoney, which updates the
 * shared currencies and record and then reports the old and new multipliers.
 */
#include "upgrades/Upgrade.h"

#include <limits>

#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "model/RewardLoadManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Signals.h"
#include "platform/tween/Tween.h"
#include "upgrades/UpgradeObject.h"
#include "upgrades/UpgradeUI.h"
#include "upgrades/UpgradeVisualFeedbackContainer.h"
#include "upgrades/Upgrader.h"

namespace vendaloo {

namespace {
constexpr float kButtonPunch = -0.1f;
constexpr float kButtonPunchSeconds = 0.5f;
}  // namespace

std::optional<int> UpgradePrice(const tovarn::UpgradeData& data) {
  // Multiplied as long long so the range can be checked before narrowing: level 3 at 50 gives 150,
  // while level 50000 at 50000 gives 2500000000, above a 32-bit int's 2147483647, and returns
  // nothing.
  const long long price = static_cast<long long>(data.Level) * data.PricePerLevel;
  if (price < 0 || price > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(price);
}

void Upgrade::Start() {
  if (upgradeData) UpdateUI();
  // Lets Init and Start come in either order: a record set before this is drawn here, one set
  // later is drawn by SetData.
  wasStartedCrunchBool = true;
  // Any coin change can alter whether the price is affordable, and with it the panel to show.
  if (auto* events = tovarn::EventManager::Instance()) events->OnCurrencyChange.Add(*this, [this] { UpdateUI(); });
}

void Upgrade::Init(tovarn::UpgradeData& data, tovarn::Currencies& playerCurrencies,
                   const UpgradeVisualFeedbackContainer* feedback) {
  _upgradeVisualFeedbackContainer = feedback;
  if (!upgradeUI) upgradeUI = platform::Ref<UpgradeUI>(GetComponent<UpgradeUI>());
  currencies = &playerCurrencies;
  // Either call must come before SetData, which shows the record's name and may use its level.
  if (data.Level != 0) {
    upgradeObject->RefreshData(data);
  } else {
    upgradeObject->InitData(data);
  }
  SetData(data);
  if (upgradeUI) upgradeUI->OnBuyBtnPressed.Add(*this, [this] { TryBuy(); });
}

void Upgrade::SetData(tovarn::UpgradeData& data) {
  upgradeData = &data;
  if (wasStartedCrunchBool) {
    UpdateUI();
    // 1 is what statMult returned while no record was bound, so a listener that registered that
    // value can swap it for the real one.
    OnUpgradeDone.Invoke(1, statMult());
  }
  if (upgradeUI) upgradeUI->UpdateNameText(data.Name);
}

const std::string& Upgrade::Key() const {
  static const std::string none;
  return upgradeObject ? upgradeObject->Key() : none;
}

float Upgrade::statMult() const {
  if (!upgradeData) return 1;
  // With StatPerLevel 0.1, level 3 gives 0.1 * 3 + 1 = 1.3, and level 0 gives the neutral 1.
  return upgradeData->StatPerLevel * static_cast<float>(upgradeData->Level) + 1;
}

int Upgrade::Price() const { return upgradeData ? UpgradePrice(*upgradeData).value_or(0) : 0; }

bool Upgrade::enoughMoney() const { return currencies && currencies->Money() >= Price(); }

bool Upgrade::InCoinsMode() const {
  // Returning early for values below 1 also keeps the % below from dividing by zero.
  if (!upgradeData || rewardedEveryLevels < 1) return false;
  // With rewardedEveryLevels 3 and enough coins, levels 1, 2, 4 and 5 cost coins, while 0, 3 and 6
  // ask for a video, since 0 % 3 is 0 too.
  return upgradeData->Level % rewardedEveryLevels != 0 && enoughMoney();
}

void Upgrade::UpdateUI() {
  if (!upgradeUI || !upgradeData) return;
  if (InCoinsMode()) {
    upgradeUI->SetCurrencyPanel(true);
  } else {
    upgradeUI->SetRewardedPanel();
  }
  upgradeUI->SetIconSprite(upgradeData->Icon.get());
  upgradeUI->UpdatePriceText(Price());
  upgradeUI->UpdateLevelText(upgradeData->Level);
}

void Upgrade::TryBuy() {
  // The mode is worked out afresh at each press, by the same test UpdateUI uses to choose the
  // panel.
  if (InCoinsMode()) {
    TryBuyForMoney();
  } else {
    TryBuyForRewarded();
  }
}

void Upgrade::TryBuyForMoney() {
  if (enoughMoney()) {
    BuyForMoney(Price());
  } else {
    BuyCancelled();
  }
  UpdateUI();
}

void Upgrade::TryBuyForRewarded() {
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) {
    platform::Log::Error("Upgrade " + Key() + ": no RewardLoadManager in the scene");
    return;
  }
  // The answer comes later; the button may be gone by then (a restart).
  const platform::Ref<Upgrade> self(this);
  videos->ShowRewardedVideo([self](bool watched) {
    if (!self) return;
    if (watched) {
      // A price of 0 leaves the balance as it is and sends the video purchase through the same
      // steps as a paid one.
      self->BuyForMoney(0);
    } else {
      self->BuyCancelled();
    }
    self->UpdateUI();
  });
}

void Upgrade::BuyCancelled() {
  if (upgradeUI) upgradeUI->BuyCancelled();
}

void Upgrade::BuyForMoney(int minusMoney) {
  if (!upgradeData || !currencies) return;
  // A purchase never adds coins.
  if (minusMoney < 0) {
    platform::Log::Warning("Upgrade " + Key() + ": a price below 0 (" + std::to_string(minusMoney) + ") is refused");
    return;
  }
  // Must be read before ModifyUpgradeData changes the record, because the stat registry removes
  // the old modifier by this value.
  const float oldMult = statMult();
  currencies->Money(currencies->Money() - minusMoney);
  Upgrader::ModifyUpgradeData(*upgradeData);
  OnUpgradeDone.Invoke(oldMult, statMult());
  if (_upgradeVisualFeedbackContainer) _upgradeVisualFeedbackContainer->DoFeedBack();
  platform::Tween::PunchScale(transform(), glm::vec3(kButtonPunch), kButtonPunchSeconds, 0, 0)
      .SetEase(platform::Ease::OutCubic);
  platform::SignalHub::Get<tovarn::DailyMissionSignal>().Dispatch(tovarn::EDailyMissionType::Upgrade);
}

}  // namespace vendaloo
