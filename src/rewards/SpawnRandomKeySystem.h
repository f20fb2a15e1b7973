#pragma once
// SpawnRandomKeySystem: at the fight's start, shows the key counter with the keys held so far and,
// on every second level, puts the level's key at its spawn point. A key picked up in a lost level
// is still held and stops a new one until a win banks it.
#include "framework/screens/GameUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Sprite;
class Transform;
}  // namespace platform

namespace vendaloo {

class KeyComponent;

class SpawnRandomKeySystem : public tovarn::GameSystemWithScreen<tovarn::GameUIScreen>, public tovarn::IIniting {
 public:
  // Scene data.
  const platform::Prefab* _keyPrefab = nullptr;
  platform::Ref<platform::Transform> pointToSpawn;
  const platform::Sprite* hasKey = nullptr;
  const platform::Sprite* noKey = nullptr;

  platform::Ref<KeyComponent> _key;
  platform::Ref<platform::GameObject> spawnedKey;

  void OnInit() override;
  void RefreshKeysImgs();
  void CreatKey();
  // A key is offered after an odd number of won levels, unless one is still held.
  static bool ShouldSpawn(int completedLevelCount, int heldLevelKeys);
};

}  // namespace vendaloo
