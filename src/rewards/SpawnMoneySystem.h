#pragma once
// SpawnMoneySystem: blowing up an additional enemy character (fighter 2 and up) pays a fixed
// number of coins, with the flying coins and the counter sliding in for a moment. Each
// character pays once a load, however many explosions touch it. The counter slides away a
// little after the fight starts.
#include <unordered_set>

#include "framework/events/EventManager.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

namespace vendaloo {

class DailyMissionsDB;
class ShopItemDB;

class SpawnMoneySystem : public tovarn::GameSystemWithScreen<tovarn::GameUIScreen>, public tovarn::IIniting {
 public:
  // Scene data.
  const ShopItemDB* charSkinsDB = nullptr;
  const DailyMissionsDB* dailyMissionsDB = nullptr;
  const platform::Prefab* coinPrefab = nullptr;
  int coinsToSpawn = 50;
  float switchOffMoneyCounterAtStartTime = 2;
  float switchOffMoneyCounterTime = 2;

  void OnInit() override;
  void CheckSpawnMoney(platform::Transform* spawnParent, tovarn::EVFXType vfxType, bool connectToParent);
  void SpawnMoney();

 private:
  std::unordered_set<const void*> paidCharacters_;
};

}  // namespace vendaloo
