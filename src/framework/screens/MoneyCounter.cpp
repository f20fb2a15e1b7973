/*
 * Keeps the true balance apart from the shown number and counts overlapping climbs, so each
 * BeginClimb needs one EndClimb.
 */
#include "framework/screens/MoneyCounter.h"

#include <string>

#include "platform/GameObject.h"

namespace tovarn {

MoneyCounter& MoneyCounter::Of(platform::Text& text) {
  if (auto* counter = text.GetComponent<MoneyCounter>()) return *counter;
  return text.gameObject().AddComponent<MoneyCounter>();
}

void MoneyCounter::ShowBalance(int balance) {
  balance_ = balance;
  if (!climbing()) Write(balance);
}

void MoneyCounter::BeginClimb(int from) {
  if (!climbing()) Write(from);
  ++climbs_;
}

void MoneyCounter::Climb(int step) { Write(shown_ + step); }

// With balance 80 and a climb from 50, Climb(10) shows 60 and the last EndClimb shows 80.
void MoneyCounter::EndClimb() {
  if (climbs_ > 0) --climbs_;
  if (!climbing()) Write(balance_);
}

void MoneyCounter::Write(int value) {
  shown_ = value;
  if (auto* text = GetComponent<platform::Text>()) text->text = std::to_string(value);
}

}  // namespace tovarn
