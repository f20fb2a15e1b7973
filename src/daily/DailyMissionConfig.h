#pragma once
// DailyMissionConfig: the data asset of the daily missions: the mission pool and the ball-skin
// catalogue the main prize comes from.
#include <string>
#include <vector>

#include "framework/events/GameSignals.h"
#include "platform/Resources.h"

namespace platform {
class Sprite;
}

namespace vendaloo {

class ShopItemDB;

class DailyMissionConfig : public platform::Asset {
 public:
  struct Mission {
    tovarn::EDailyMissionType type = tovarn::EDailyMissionType::CompleteLevels;
    std::string title;
    int missionNeededCount = 1;  // -1: completes on its first signal

    tovarn::EDailyMissionType Type() const { return type; }
    const std::string& Title() const { return title; }
    int MissionNeededCount() const { return missionNeededCount; }
  };

  std::vector<Mission> missions;
  const ShopItemDB* shopBallSkinsDb = nullptr;

  const std::vector<Mission>& Missions() const { return missions; }
  const ShopItemDB* ShopBallSkinsDb() const { return shopBallSkinsDb; }

  // A random epic ball skin the inventory may still give. With none left `allIsOpened` is set
  // and the result is the catalogue's first skin (a picture only), or empty.
  std::string GetMainMissionItem(bool& allIsOpened) const;
  // The picture of the skin `key`; an empty key stands for "every epic skin is open" and shows
  // the catalogue's first skin.
  const platform::Sprite* GetItemSprite(const std::string& key, bool& allIsOpened) const;
  // The number of distinct mission types in the pool.
  int DistinctTypes() const;
};

}  // namespace vendaloo
