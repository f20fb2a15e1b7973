/*
 * Puts an emoji on the enemy's pilot when the state starts, with a sprite chosen by the fight's
 * result. It relies on the first entry of enemiesPlanes and on the win flag being set beforehand.
 */
#include "levels/ShowEnemieEmojiSystem.h"

#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace vendaloo {

void ShowEnemieEmojiSystem::OnInit() {
  if (platform::GameObject* emoji = SpawnEmoji()) SetEmoji(*emoji);
}

platform::GameObject* ShowEnemieEmojiSystem::SpawnEmoji() {
  if (!_emojePrefab) {
    platform::Log::Error("ShowEnemieEmojiSystem has no emoji template");
    return nullptr;
  }
  // Tested from the outside in: the list, the plane, then its pilot, since each test needs the one
  // before it.
  if (game->enemiesPlanes.empty() || !game->enemiesPlanes.front() || !game->enemiesPlanes.front()->characterComponent)
    return nullptr;  // the enemy's pilot is gone with its fighter
  platform::Transform& pilot = game->enemiesPlanes.front()->characterComponent->transform();
  return &platform::Instantiate(*_emojePrefab, &pilot);
}

void ShowEnemieEmojiSystem::SetEmoji(platform::GameObject& emoji) {
  platform::Transform& root = emoji.transform();
  // The sprite renderer is expected on the first child of the template's first child; with any
  // other shape the emoji stays as created.
  if (root.children().empty() || root.children().front()->children().empty()) return;
  auto* renderer = root.children().front()->children().front()->gameObject().GetComponent<platform::SpriteRenderer>();
  // The win flag is the player's, so a win picks from the enemy's losing faces.
  const auto& sprites = game->win ? _enemieLoseEmojis : _enemieWinEmojis;
  if (!renderer || sprites.empty()) return;
  renderer->sprite = sprites[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace vendaloo
