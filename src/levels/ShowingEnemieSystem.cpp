/*
 * Sets up the enemy preview once, in OnInit, and cuts it off later through a state event. The
 * picture and the name go to the screen first, then the handler is registered, and last the camera
 * is aimed at the outermost balls of the first enemy plane. That plane and its balls must exist
 * before OnInit, because the framing is not repeated here.
 */
#include "levels/ShowingEnemieSystem.h"

#include <algorithm>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "levels/LevelChoice.h"
#include "levels/PlayersNames.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Log.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void ShowingEnemieSystem::OnInit() {
  if (platform::RawImage* image = screen->EnemieRawImage()) {
    image->texture = renderTexture.get();
    image->gameObject().SetActive(true);
  }
  if (platform::Text* text = screen->BotText()) text->text = EnemyName();
  tovarn::Bootstrap::OnStateChangedEvent.Add(*this,
                                              [this](tovarn::EGamestate state) { StopRenderingPreview(state); });
  SetPreviewCamSize();
}

std::string ShowingEnemieSystem::EnemyName() const {
  const int completed = player->completedLevelCount;
  if (completed < 0)
    platform::Log::Warning("completedLevelCount is " + std::to_string(completed) + "; the enemy is named as for 0");
  // With won at 2 the name is "Bot 3"; at 3 a random name is drawn, or "Bot 4" if there is no name
  // list.
  const int won = CounterIndex(completed);
  if (won < kNumberedBots || !playersNames) return "Bot " + std::to_string(won + 1);
  return playersNames->GetRandomName(true);
}

void ShowingEnemieSystem::StopRenderingPreview(tovarn::EGamestate state) {
  if (state == tovarn::EGamestate::Game && PreviewCamera) PreviewCamera->SetEnabled(false);
}

void ShowingEnemieSystem::SetPreviewCamSize() {
  if (!PreviewCamera || game->enemiesPlanes.empty() || !game->enemiesPlanes.front()) return;
  auto* framing = PreviewCamera->GetComponent<platform::MultiTargetCamera>();
  if (!framing) return;
  const PlaneComponent& enemy = *game->enemiesPlanes.front();
  platform::Transform *lowest = nullptr, *highest = nullptr, *leftmost = nullptr, *rightmost = nullptr;
  // One ball may fill several roles, and on a tie the earlier ball keeps its place. Balls at
  // (0,0), (2,1) and (1,-3) give the third as lowest, the second as highest and rightmost, and the
  // first as leftmost.
  for (const auto& ball : enemy.ballsComponents) {
    if (!ball) continue;
    platform::Transform& t = ball->transform();
    const glm::vec3 p = t.position();
    if (!lowest || p.y < lowest->position().y) lowest = &t;
    if (!highest || p.y > highest->position().y) highest = &t;
    if (!leftmost || p.x < leftmost->position().x) leftmost = &t;
    if (!rightmost || p.x > rightmost->position().x) rightmost = &t;
  }
  // The first live ball fills all four pointers, so testing one of them covers the rest.
  if (!lowest) return;
  framing->SetTargets({lowest, highest, leftmost, rightmost});
  framing->SnapToTargets();
}

}  // namespace vendaloo
