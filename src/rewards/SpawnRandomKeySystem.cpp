/*
 * Shows the keys held and, on some levels, creates a key to pick up. OnInit first draws the
 * counter from the banked and the level's keys, then asks ShouldSpawn whether CreatKey should run.
 * The new key is published through the game record for other systems.
 */
#include "rewards/SpawnRandomKeySystem.h"

#include <stdexcept>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "rewards/KeyComponent.h"

namespace vendaloo {

void SpawnRandomKeySystem::OnInit() {
  RefreshKeysImgs();
  if (ShouldSpawn(player->completedLevelCount, player->LevelRewardInfo.KeysCount)) CreatKey();
}

bool SpawnRandomKeySystem::ShouldSpawn(int completedLevelCount, int heldLevelKeys) {
  // With no key held, 1 or 3 completed levels give a key and 0 or 2 do not; with one held, the
  // answer is no at any count.
  return completedLevelCount % 2 == 1 && heldLevelKeys <= 0;
}

void SpawnRandomKeySystem::RefreshKeysImgs() {
  tovarn::CommonCanvasComponent* overlay = screen->CommonCanvasComponent();
  if (!overlay) return;
  if (platform::Animator* animator = overlay->KeysAnimator()) animator->gameObject().SetActive(true);
  // Two banked keys and one from the level make 3, so images 0 to 2 show hasKey and the rest
  // noKey. An empty slot is skipped but keeps its index.
  const int held = player->rewardInfo.KeysCount + player->LevelRewardInfo.KeysCount;
  const auto& images = overlay->KeysImages();
  for (size_t i = 0; i < images.size(); ++i)
    if (images[i]) images[i]->sprite = static_cast<int>(i) < held ? hasKey : noKey;
}

void SpawnRandomKeySystem::CreatKey() {
  // Missing scene data stops the start with an exception instead of leaving a level without its
  // key.
  if (!_keyPrefab || !pointToSpawn)
    throw std::logic_error("SpawnRandomKeySystem needs its key template and spawn point");
  platform::GameObject& key =
      platform::Instantiate(*_keyPrefab, nullptr, pointToSpawn->position(), pointToSpawn->rotation());
  spawnedKey = key;
  _key = key.GetComponent<KeyComponent>();
  if (!_key) throw std::logic_error("The key template \"" + _keyPrefab->name() + "\" has no KeyComponent");
  game->keyComponent = _key;
  // Raised before the collector subscribes: no counter hears it, a key counts only on a touch.
  if (game->OnKeyActivate.HasHandlers()) game->OnKeyActivate();
}

}  // namespace vendaloo
