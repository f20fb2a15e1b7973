/*
 * Stores the new amount before telling its own listeners, then the shared hub if there is one.
 */
#include "framework/Currencies.h"

#include "framework/EventManager.h"

namespace tovarn {

void Currencies::Money(int value) {
  money = value;
  OnMoneyChange.Invoke(value);
  if (EventManager* hub = EventManager::Instance()) hub->CurrencyChange();
}

}  // namespace tovarn
