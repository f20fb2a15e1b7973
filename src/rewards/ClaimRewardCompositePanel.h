#pragma once
// ClaimRewardCompositePanel: the last panel of the win chain. It shows the coins waiting in the
// player's reward record ("+100"), and its claim button pays them: the record is emptied, the
// coins fly to the counter and are credited, and the chain moves on three seconds later.
#include "model/CompositePanel.h"
#include "platform/Ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace vendaloo {

class DailyMissionsDB;
class ShopItemDB;

class ClaimRewardCompositePanel : public CompositePanel {
 public:
  static constexpr int kClaimButtonDelayMs = 1000;
  static constexpr int kMoveOnDelayMs = 3000;

  // Scene data.
  platform::Ref<platform::Text> amountText;  // "+{0}"
  platform::Ref<platform::Button> ClaimBtn;
  const DailyMissionsDB* dailyMissionsDB = nullptr;
  const ShopItemDB* charSkinDB = nullptr;

  // Wires the claim button; the root's deactivation initialises the panel.
  void Awake() override;
  void Activate() override;
  void SetReward(int money, std::function<void()> onMoneyAdded);
  void GetReward();

 private:
  bool claimed_ = false;
};

}  // namespace vendaloo
