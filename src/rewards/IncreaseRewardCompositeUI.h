#pragma once
// IncreaseRewardCompositeUI: the first panel of the win chain: the level's coins, taken as they
// are ("No thanks") or multiplied by the swinging arrow's sector and a rewarded video. The coins
// are banked in the player's reward record (and saved) at the claim step, and paid by the
// collect through the reward grant.
//
// Stages: offering (arrow swinging) -> frozen (claim pressed, waiting for the video) -> back to
// offering (video not watched) or claimable (coins banked) -> collecting -> the chain moves on.
// A video answer counts only while frozen: after a refuse or a collect a late answer changes
// nothing, and a refuse during the freeze keeps the video from showing.
#include <functional>

#include "model/CompositePanel.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace vendaloo {

class DailyMissionsDB;
class MultiplyerArrow;
class ShopItemDB;

class IncreaseRewardCompositeUI : public CompositePanel {
 public:
  static constexpr int kRefuseDelayMs = 2000;
  static constexpr int kMoveOnDelayMs = 3000;
  static constexpr int kSquareFromCompletedLevels = 3;  // the cross-promotion square above this
  static constexpr float kBounceScale = 1.3f;

  enum class Stage { Waiting, Offering, Frozen, Claimable, Collecting, Done };

  // Scene data.
  platform::Ref<MultiplyerArrow> multiplyerArrow;
  float rewardMultTextPunchScale = 1.6f;
  float timeToPunch = 0.25f;
  float timeToNormal = 0.25f;
  float delay = 0.6f;
  platform::Ref<platform::Text> baseRewardAmmountText;  // "+{0}"
  platform::Ref<platform::Button> claimBtn;
  platform::Ref<platform::GameObject> claimBtnShadow;
  platform::Ref<platform::Button> refuseBtn;
  platform::Ref<platform::Button> claimFinalBtn;
  float btnBounceTime = 0.8f;
  float btnBouncePause = 0.4f;
  const DailyMissionsDB* dailyMissionsDB = nullptr;
  const ShopItemDB* charSkinDB = nullptr;
  platform::Ref<platform::RectTransform> squareRectTransform;

  // Wires the three buttons; the root's deactivation initialises the panel.
  void Awake() override;
  void Activate() override;

  void TryGetExtraReward();
  void SetRewardAmmount();
  void GetReward();
  void SetBaseRewardAmmount(int money);
  void SetReward(int money, std::function<void()> onMoneyAdded);
  void ActivateRefuseAfterSomeTime();
  void scaleBtnUp(float delayToBounce);

  Stage stage() const { return stage_; }
  // The whole seconds of the pop before the multiplier is read: 0.9 s waits none, 1.6 s one.
  int FreezeWaitMs() const;

 private:
  static platform::Routine FreezeRewardMultiplyer(platform::Ref<IncreaseRewardCompositeUI> self);
  static platform::Routine Wait(platform::Ref<IncreaseRewardCompositeUI> self, int ms,
                                void (IncreaseRewardCompositeUI::*then)());
  void OnVideoFinished(bool watched, float multiplier);
  void OfferAgain();
  void ShowRefuseIfStillOffered();
  void MoveOn();
  void ShowClaim(bool shown);
  void HideSquare();

  Stage stage_ = Stage::Waiting;
  bool refuseDue_ = false;  // the 2 s before "No thanks" have passed
};

}  // namespace vendaloo
