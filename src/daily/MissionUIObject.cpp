/*
 * Paints one mission row and remembers which mission type it shows. Setup writes all the state
 * each time, because the same row is reused as missions progress and sets change.
 */
#include "daily/MissionUIObject.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace vendaloo {

// The reward text marks where the coins start; without it the result is null and no coins fly.
platform::Transform* MissionUIObject::RewardPos() const {
  return _missionReward ? &_missionReward->transform() : nullptr;
}

void MissionUIObject::Setup(tovarn::EDailyMissionType type, const std::string& title, int progressCurrent,
                            int progressMax, int reward, bool isComplete, bool isClaimed) {
  // The button handlers and FlyCoins read this type to find their mission.
  Type = type;
  if (_missionTitle) _missionTitle->text = title;
  if (_progressText) _progressText->text = std::to_string(progressCurrent) + "/" + std::to_string(progressMax);
  if (_missionReward) _missionReward->text = _rewardPrefix + std::to_string(reward);
  if (_progressBar) {
    _progressBar->maxValue = static_cast<float>(progressMax);
    _progressBar->SetValueWithoutNotify(static_cast<float>(progressCurrent));
  }
  // A mission without a count has no bar: its title sits in the middle of the row.
  const bool counted = progressMax != -1;
  platform::SetShown(_progressBar.Get(), counted);
  platform::SetShown(_progressText.Get(), counted);
  if (_missionTitle) {
    auto& title = platform::RectTransform::Of(_missionTitle->gameObject());
    // Only the height changes; the horizontal position is kept.
    title.SetAnchoredPosition({title.anchoredPosition().x, static_cast<float>(counted ? titleUpY : titleCenterY)});
  }
  // Skip is shown first and hidden below once the mission is claimed, so a completed but unclaimed
  // row shows both buttons.
  platform::SetShown(_skipButton.Get(), true);
  platform::SetShown(_claimButton.Get(), isComplete);
  if (claimedObject) claimedObject->SetActive(isClaimed);
  if (isComplete && isClaimed) {
    platform::SetShown(_claimButton.Get(), false);
    platform::SetShown(_skipButton.Get(), false);
  }
}

}  // namespace vendaloo
