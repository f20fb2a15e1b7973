/*
 * Sets up the row of level cells once for the given place in the loop: with place 2, marks 0 and 1
 * are left as they are and the later ones are hidden.
 */
#include "levels/LevelProgressPanel.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void LevelProgressPanel::SetLevels(int levelInLoop) {
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    const int index = static_cast<int>(i);
    if (cell.text) cell.text->gameObject().SetActive(false);
    if (index == levelInLoop && arrow && cell.filledImage) {
      // The arrow goes under the mark's parent, not the mark, because the mark itself is hidden
      // below.
      arrow->SetParent(cell.filledImage->transform().parent());
      glm::vec3 local = arrow->localPosition();
      local.x = 0;
      arrow->SetLocalPosition(local);
      platform::Tween::LocalMoveY(*arrow, local.y + kArrowBob, kArrowBobSeconds)
          .SetEase(platform::Ease::Linear)
          .SetLoops(-1, platform::LoopType::Yoyo);
    }
    if (index >= levelInLoop && cell.filledImage) cell.filledImage->SetActive(false);
  }
}

}  // namespace vendaloo
