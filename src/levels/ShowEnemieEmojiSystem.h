#pragma once
// ShowEnemieEmojiSystem: after the match, an emoji over the enemy's pilot: a losing face when the
// player won, a winning one when the player lost.
#include <memory>
#include <vector>

#include "framework/states/GameSystem.h"
#include "platform/Prefab.h"

namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

namespace vendaloo {

class ShowEnemieEmojiSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values. The emoji's first child's first child holds its sprite renderer.
  const platform::Prefab* _emojePrefab = nullptr;
  std::vector<std::shared_ptr<platform::Sprite>> _enemieLoseEmojis;
  std::vector<std::shared_ptr<platform::Sprite>> _enemieWinEmojis;

  void OnInit() override;
  platform::GameObject* SpawnEmoji();
  void SetEmoji(platform::GameObject& emoji);
};

}  // namespace vendaloo
