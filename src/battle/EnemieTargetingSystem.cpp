/*
 * Projects the first enemy to the screen each frame and shows the arrow while that point lies
 * outside the screen or too near its edge. The arrow is then clamped inside by the distance Reach
 * measures, and its turning part is rotated to the direction from player to enemy.
 */
#include "battle/EnemieTargetingSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  // The fight camera is preferred; the main camera stands in when it is missing.
  platform::Camera* camera = _cameraMultiTarget ? _cameraMultiTarget->GetComponent<platform::Camera>() : nullptr;
  if (!camera) camera = platform::Camera::main();
  if (!enemy || !player || !camera) return;

  platform::GameObject& arrow = image->gameObject();
  platform::RectTransform* turning = screen->RotatingPartTargetingImage();
  const glm::vec3 p = camera->WorldToScreenPoint(enemy->transform().position() + offset);
  const float width = static_cast<float>(platform::Screen::width);
  const float height = static_cast<float>(platform::Screen::height);
  // Half the arrow's size is the margin, so the arrow already shows when the enemy's point is
  // closer to an edge than that.
  const glm::vec2 half = platform::RectTransform::Of(arrow).ScreenRect().size() * 0.5f;
  // Behind the camera the projection mirrors, so the arrow shows there too.
  const bool inside = p.z > 0 && p.x > half.x && p.x < width - half.x && p.y > half.y && p.y < height - half.y;
  arrow.SetActive(!inside);
  if (inside) return;
  // The tip turns round the disc: kept a whole turn's reach from the edges, it never leaves the screen.
  const float reach = Reach(arrow, turning);
  // With a width of 1000 and a reach of 60, a point at x = 1200 lands at 940. The inner max keeps
  // the upper bound from dropping below the lower one on a tiny screen, which std::clamp requires.
  arrow.transform().SetPosition({std::clamp(p.x, reach, std::max(reach, width - reach)),
                                 std::clamp(p.y, reach, std::max(reach, height - reach)), 0});
  if (turning) {
    // The angle comes from world positions, not from the arrow's place on screen. An enemy
    // straight to the right gives 0 + 180 = 180 degrees, one straight above 270.
    const glm::vec3 d = SafeNormalize(enemy->transform().position() - player->transform().position());
    turning->transform().SetEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x)) + 180});
  }
}

// Takes the farthest corner of the arrow and of the turning part with its children. A 60 by 80
// rectangle centred on the arrow reaches 50.
float EnemieTargetingSystem::Reach(platform::GameObject& arrow, platform::RectTransform* turning) {
  const glm::vec3 centre = arrow.transform().position();
  float reach = 0;
  std::vector<platform::RectTransform*> parts{&platform::RectTransform::Of(arrow)};
  if (turning)
    for (platform::RectTransform* part : turning->GetComponentsInChildren<platform::RectTransform>(true))
      parts.push_back(part);
  for (platform::RectTransform* part : parts) {
    glm::vec3 corners[4];
    part->GetWorldCorners(corners);
    for (const glm::vec3& corner : corners) reach = std::max(reach, glm::length(glm::vec2(corner - centre)));
  }
  return reach;
}

}  // namespace vendaloo
