#pragma once
// Currencies: the player's coins.
#include "framework/events/Event.h"

namespace tovarn {

class Currencies {
 public:
  int money = 0;
  Event<int> OnMoneyChange;  // not stored

  int Money() const { return money; }
  // Stores the value, then tells OnMoneyChange and the event hub, even when it did not change.
  void Money(int value);

  template <class V>
  void Fields(V& v) {
    v("money", money);
  }
};

}  // namespace tovarn
