/*
 * Forwards a tuning row's calls to its scrollbar and text, and quietly does nothing where that
 * part is not set.
 */
#include "tuning/ScrollUIElement.h"

namespace vendaloo {

void ScrollUIElement::SubscribeOnChange(platform::Ref<platform::Object> owner, std::function<void(float)> callback) {
  if (Scrollbar) Scrollbar->onValueChanged.AddListener(std::move(owner), std::move(callback));
}

void ScrollUIElement::UnSubscribeOnChange() {
  if (!Scrollbar) return;
  Scrollbar->onValueChanged.RemoveAllListeners();
  // The listeners are already gone and the set is silent, so centring cannot reach a tuned value.
  Scrollbar->SetValueWithoutNotify(kCentre);
}

void ScrollUIElement::SetTxt(const std::string& text) {
  if (displayTxt) displayTxt->text = text;
}

void ScrollUIElement::SetValue(float value) {
  if (Scrollbar) Scrollbar->SetValue(value);
}

}  // namespace vendaloo
