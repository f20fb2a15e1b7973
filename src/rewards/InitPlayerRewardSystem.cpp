#include "rewards/InitPlayerRewardSystem.h"

#include <memory>
#include <stdexcept>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/InventoryManager.h"
#include "model/RewardCreator.h"

namespace vendaloo {

void InitPlayerRewardSystem::OnInit() { InitPlayerReward(); }

void InitPlayerRewardSystem::InitPlayerReward() {
  if (!ballSkinsDB || !dailyMissionsDB)
    throw std::logic_error("InitPlayerRewardSystem needs its ballSkinsDB and dailyMissionsDB");
  // The run's generator is not reseeded here: a seed made from the frame time is the same at
  // almost every load, so every load would draw the same skin (and the level its same chances).

  tovarn::RewardInfo& stored = player->rewardInfo;
  // The pictures are rebuilt from the catalogue: a skin still lacking is taken again with them,
  // any other is drawn anew.
  stored.SkinReward.Icon = {};
  stored.SkinReward.SpriteFill = {};
  stored.SkinReward.SpriteOutLine = {};
  stored.SkinReward.eRewardType = tovarn::ERewardType::Skin;

  std::shared_ptr<tovarn::MissionReward> chosen;
  const RewardCreator::RewardCallback grant =
      RewardCreator::GetRewardCallback(std::make_shared<tovarn::MissionReward>(stored.SkinReward), *ballSkinsDB,
                                       *dailyMissionsDB, tovarn::ERewardType::Skin, chosen, 1);
  stored.SkinReward = *chosen;
  stored.SkinRewardCallback.Clear();
  if (grant) stored.SkinRewardCallback.Add(grant);

  tovarn::RewardInfo& level = game->LevelRewardInfo;
  level.SkinReward = stored.SkinReward;
  level.SkinRewardCallback.Clear();
  if (grant) level.SkinRewardCallback.Add(grant);

  // No skin left to win: the level's copy keeps the coins callback.
  if (stored.SkinReward.eRewardType == tovarn::ERewardType::Currency) stored.SkinRewardCallback.Clear();
  InventoryManager::GetInstance().AddAsBlockedForReward(stored.SkinReward.Key);
}

}  // namespace vendaloo
