#pragma once
// MoneyCounter: the overlay's coin counter owns its text. It shows the balance, except while a
// grant climbs it step by step; the last climb to end leaves it on the balance.
#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace tovarn {

class MoneyCounter : public platform::Component {
 public:
  // The counter of that text, added when it has none.
  static MoneyCounter& Of(platform::Text& text);

  void ShowBalance(int balance);
  // A climb from `from`; while any climb runs the text shows the climbed value.
  void BeginClimb(int from);
  void Climb(int step);
  void EndClimb();

  int shown() const { return shown_; }
  bool climbing() const { return climbs_ > 0; }

 private:
  void Write(int value);

  int balance_ = 0;
  int shown_ = 0;
  int climbs_ = 0;
};

}  // namespace tovarn
