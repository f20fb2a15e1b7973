/*
 * Holds the scene widgets of a row as references that code elsewhere fills and reads, with one
 * Setup call taking everything the row shows.
 */
#pragma once
// MissionUIObject: one mission row of the missions screen; its buttons act on the type it shows.
#include <string>

#include "framework/events/GameSignals.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
// Forward declarations are enough for the references below; code that calls into these widgets
// must include their own headers.
class Button;
class Slider;
class Text;
}  // namespace platform

namespace vendaloo {

class MissionUIObject : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Button> _claimButton;
  platform::Ref<platform::Button> _skipButton;
  platform::Ref<platform::Text> _missionTitle;
  platform::Ref<platform::Text> _progressText;
  platform::Ref<platform::Text> _missionReward;
  platform::Ref<platform::Slider> _progressBar;
  platform::Ref<platform::GameObject> claimedObject;
  std::string _rewardPrefix = "+";
  int titleUpY = -55;
  int titleCenterY = -88;

  // Starts as a real mission type, so a row that has not been set up cannot be told from a
  // CompleteLevels row.
  tovarn::EDailyMissionType Type = tovarn::EDailyMissionType::CompleteLevels;

  platform::Button* ClaimButton() const { return _claimButton.Get(); }
  platform::Button* SkipButton() const { return _skipButton.Get(); }
  platform::Transform* RewardPos() const;

  void Setup(tovarn::EDailyMissionType type, const std::string& title, int progressCurrent, int progressMax, int reward,
             bool isComplete, bool isClaimed);
};

}  // namespace vendaloo
