/*
 * Stores the new value first, then notifies its own listeners and any live hub.
 */
#include "framework/records/Currencies.h"

#include "framework/events/EventManager.h"

namespace tovarn {

void Currencies::Money(int value) {
  money = value;
  OnMoneyChange.Invoke(value);
  if (EventManager* hub = EventManager::Instance()) hub->CurrencyChange();
}

}  // namespace tovarn
