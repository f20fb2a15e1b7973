#pragma once
// The reward templates, read from assets/rewards/Rewards.json into the catalogue that reward
// creation reads (coin pictures, skin templates). Its first coin reward's pictures stand for coins
// everywhere, so the file must have one.
#include <memory>

#include "model/DailyMissionsDB.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

inline constexpr const char* kRewardTemplatesFile = "rewards/Rewards.json";

void CheckRewardTemplates(const ContentNode& root);
// Built once a run from the checked file.
DailyMissionsDB& RewardTemplatesAsset();
void RegisterRewardContent();

}  // namespace vendaloo
