#pragma once
// MainMissionUIObject: the prize row of the missions screen: progress over the set and the skin.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace platform

namespace vendaloo {

class MainMissionUIObject : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Text> _completeText;
  platform::Ref<platform::Text> _progressText;
  platform::Ref<platform::Slider> _progressBar;
  platform::Ref<platform::Image> _icon;
  platform::Ref<platform::GameObject> _claimedObj;

  void Setup(int progressCurrent, int progressMax, const platform::Sprite* sprite, bool isClaimed);
};

}  // namespace vendaloo
