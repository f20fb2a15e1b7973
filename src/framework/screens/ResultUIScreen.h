#pragma once
// ResultUIScreen: the screen of the match result: the win panel (with the button that goes on to
// the next level) and the lose panel with its retry button. Its layout is built by the scene.
#include "framework/screens/OverlayScreen.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {
class Button;
}

namespace tovarn {

class ResultUIScreen : public OverlayScreen {
 public:
  // Scene data.
  platform::Ref<platform::GameObject> losePanel;
  platform::Ref<platform::GameObject> winPanel;
  platform::Ref<platform::Button> RetryBtn;
  // Ends the win panel; stands for the end of the reward chain until the chain exists.
  platform::Ref<platform::Button> ContinueBtn;

  platform::GameObject* WinPanel() const { return winPanel.Get(); }
  platform::GameObject* LosePanel() const { return losePanel.Get(); }

  void HideBothPanels() {
    if (winPanel) winPanel->SetActive(false);
    if (losePanel) losePanel->SetActive(false);
  }
};

}  // namespace tovarn
