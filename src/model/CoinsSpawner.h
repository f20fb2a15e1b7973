#pragma once
// CoinsSpawner: the flying-coins burst that goes with every coin reward. Coin pictures pop out
// of a point of the interface, scatter, then fly into the money counter while shrinking. Purely
// visual: the coins themselves are granted separately.
//
//   CoinsSpawner::EezySpawnCoins(game->CoinPrefab, startTransform, game->MoneyHolder->position());
#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace tovarn {
class GameData;
}

namespace vendaloo {

class CoinsSpawner {
 public:
  static constexpr int kBurstCoins = 20;
  static constexpr const char* kContainerName = "DynamicParent";

  CoinsSpawner(const platform::Prefab* coinPrefab, platform::Transform* parent, float delayDeviation,
               float scaleDeviation, float speedDeviation);
  CoinsSpawner(const CoinsSpawner&) = delete;
  CoinsSpawner& operator=(const CoinsSpawner&) = delete;

  // A burst of 20 coins from `parent` to the world position `destW`, over 3 s. Returns at once;
  // the burst runs on the framework's routine host, so hiding the panel that asked stops nothing.
  // Without a coin template or a start point: one error, no burst.
  static void EezySpawnCoins(const platform::Prefab* coinPrefab, platform::Transform* parent, glm::vec3 destW);
  // The burst every coin reward shows: from `from` to the HUD's money counter, with the level's
  // coin template. Without either: one error, no burst.
  static void SpawnToMoneyHolder(const tovarn::GameData& game, platform::Transform* from);

  // Replaces this spawner's burst with `ammount` coins in a new container at `posW`.
  void SpawnCoins(int ammount, glm::vec3 posW);
  void Expand(float duration, float maxRad, float minRad);
  void ParentShrink(float duration);
  void MoveCoinsToPos(float duration, glm::vec3 posW);
  // Deactivates the coins and parks them in freeCoins.
  void MakeFree();
  static void ClearQueue();

  static inline std::deque<platform::Ref<platform::Transform>> freeCoins;

  const std::vector<platform::Ref<platform::Transform>>& coins() const { return coinsTransforms; }
  platform::Transform* container() const { return dynamicParent.Get(); }

 private:
  float DurationFactor() const;
  float Delay() const;

  const platform::Prefab* _coinPrefab;
  platform::Ref<platform::Transform> staticParent;
  platform::Ref<platform::Transform> dynamicParent;
  std::vector<platform::Ref<platform::Transform>> coinsTransforms;
  float _delayDeviation;
  float _scaleDeviation;
  float _speedDeviation;
};

}  // namespace vendaloo
