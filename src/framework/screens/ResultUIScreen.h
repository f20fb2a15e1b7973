#pragma once
// ResultUIScreen: the screen of the match result: the win panel, which carries the root of the
// reward panel chain, and the lose panel with its retry button. Its layout is built by the scene.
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

  platform::GameObject* WinPanel() const { return winPanel.Get(); }
  platform::GameObject* LosePanel() const { return losePanel.Get(); }

  void ShowWinPanel() { ShowOnly(winPanel, losePanel); }
  void ShowLosePanel() { ShowOnly(losePanel, winPanel); }
  // Also the overlay's restart: the result is left only through its panels.
  void HideBothPanels() {
    if (winPanel) winPanel->SetActive(false);
    if (losePanel) losePanel->SetActive(false);
    if (CommonCanvasComponent() && CommonCanvasComponent()->RestartTrigger())
      CommonCanvasComponent()->RestartTrigger()->gameObject().SetActive(false);
  }

 private:
  static void ShowOnly(const platform::Ref<platform::GameObject>& shown,
                       const platform::Ref<platform::GameObject>& hidden) {
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
  }
};

}  // namespace tovarn
