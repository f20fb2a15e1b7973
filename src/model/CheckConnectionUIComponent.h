#pragma once
// CheckConnectionUIComponent: the on-screen marker of one connection zone, in its connected
// or not-connected look. The animator's bool animTriggerName shows the connected state; the
// ink-out check reads it as "IsConnected".
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
class Image;
class Sprite;
}  // namespace platform

namespace vendaloo {

class SpawningObjectComponent;

class CheckConnectionUIComponent : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Image> image;
  const platform::Sprite* connectedSprite = nullptr;
  const platform::Sprite* baseSprite = nullptr;
  bool wasScaled = false;
  platform::Ref<SpawningObjectComponent> spawningObject;
  std::string animTriggerName = "IsConnected";
  std::string startAnimName = "Appear";
  platform::Ref<platform::Animator> animator;

  void Start() override;
  void Connected();
  void Disconnected();
};

}  // namespace vendaloo
