#include "battle/EnemieTargetingSystem.h"

#include <algorithm>
#include <cmath>

#include "battle/FighterParts.h"
#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo {

void EnemieTargetingSystem::OnUpdate() {
  platform::Image* image = screen ? screen->TargetingImage() : nullptr;
  if (!image || game->enemiesPlanes.empty()) return;
  CharacterComponent* enemy = CharacterOf(game->enemiesPlanes.front().Get());
  CharacterComponent* player = CharacterOf(game->playerPlane.Get());
  platform::Camera* camera = _cameraMultiTarget ? _cameraMultiTarget->GetComponent<platform::Camera>() : nullptr;
  if (!camera) camera = platform::Camera::main();
  if (!enemy || !player || !camera) return;

  platform::GameObject& arrow = image->gameObject();
  const glm::vec2 half = platform::RectTransform::Of(arrow).ScreenRect().size() * 0.5f;
  const glm::vec3 p = camera->WorldToScreenPoint(enemy->transform().position() + offset);
  const float width = static_cast<float>(platform::Screen::width);
  const float height = static_cast<float>(platform::Screen::height);
  // Behind the camera the projection mirrors, so the arrow shows there too.
  const bool inside = p.z > 0 && p.x > half.x && p.x < width - half.x && p.y > half.y && p.y < height - half.y;
  arrow.SetActive(!inside);
  if (inside) return;
  arrow.transform().SetPosition({std::clamp(p.x, half.x, std::max(half.x, width - half.x)),
                                 std::clamp(p.y, half.y, std::max(half.y, height - half.y)), 0});
  if (platform::RectTransform* tip = screen->RotatingPartTargetingImage()) {
    const glm::vec3 d = SafeNormalize(enemy->transform().position() - player->transform().position());
    tip->transform().SetEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x)) + 180});
  }
}

}  // namespace vendaloo
