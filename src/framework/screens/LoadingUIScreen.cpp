#include "framework/screens/LoadingUIScreen.h"

#include "framework/screens/MoneyCounter.h"

namespace tovarn {

// Goes through MoneyCounter instead of writing the text, so a running climb is not overwritten;
// the new balance appears when the last climb ends.
void LoadingUIScreen::SetMoney(int count) {
  if (commonCanvasComponent && commonCanvasComponent->moneyText)
    MoneyCounter::Of(*commonCanvasComponent->moneyText).ShowBalance(count);
}

void LoadingUIScreen::SetRestartButton(bool active) {
  if (commonCanvasComponent && commonCanvasComponent->restartTrigger)
    commonCanvasComponent->restartTrigger->gameObject().SetActive(active);
}

}  // namespace tovarn
