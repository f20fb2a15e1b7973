/*
 * Shows the main prize row in one of two states, open with its progress or claimed, repainting
 * each part that is present.
 */
#include "daily/MainMissionUIObject.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void MainMissionUIObject::Setup(int progressCurrent, int progressMax, const platform::Sprite* sprite, bool isClaimed) {
  if (_icon) _icon->sprite = sprite;
  if (_progressText) _progressText->text = std::to_string(progressCurrent) + "/" + std::to_string(progressMax);
  if (_progressBar) {
    // The maximum is set before the value, so the value is placed on the new scale.
    _progressBar->maxValue = static_cast<float>(progressMax);
    _progressBar->SetValueWithoutNotify(static_cast<float>(progressCurrent));
  }
  if (_claimedObj) _claimedObj->SetActive(isClaimed);
  // These parts show exactly when the claimed mark does not, so a reused row can switch back to
  // open for a new set.
  for (platform::Component* shownWhileOpen :
       {static_cast<platform::Component*>(_progressBar.Get()), static_cast<platform::Component*>(_progressText.Get()),
        static_cast<platform::Component*>(_completeText.Get())})
    if (shownWhileOpen) shownWhileOpen->gameObject().SetActive(!isClaimed);
}

}  // namespace vendaloo
