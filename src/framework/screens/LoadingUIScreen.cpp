#include "framework/screens/LoadingUIScreen.h"

#include <string>

namespace tovarn {

void LoadingUIScreen::SetMoney(int count) {
  if (commonCanvasComponent && commonCanvasComponent->moneyText)
    commonCanvasComponent->moneyText->text = std::to_string(count);
}

void LoadingUIScreen::SetRestartButton(bool active) {
  if (commonCanvasComponent && commonCanvasComponent->restartTrigger)
    commonCanvasComponent->restartTrigger->gameObject().SetActive(active);
}

}  // namespace tovarn
