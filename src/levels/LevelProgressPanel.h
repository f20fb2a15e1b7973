#pragma once
// LevelProgressPanel: the levels of the current loop on the drawing screen, one cell each;
// finished levels show their filled mark and an arrow bobs over the level being played.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
class Text;
}

namespace vendaloo {

class LevelProgressPanel : public platform::Component {
 public:
  struct Cell {
    platform::Ref<platform::Text> text;
    platform::Ref<platform::GameObject> filledImage;  // the mark of a finished level
  };

  // Scene data.
  std::vector<Cell> cells;
  platform::Ref<platform::Transform> arrow;

  // How far the arrow bobs up, reference pixels, and the time of one way.
  static constexpr float kArrowBob = 15;
  static constexpr float kArrowBobSeconds = 1;

  void SetLevels(int levelInLoop);
};

}  // namespace vendaloo
