#pragma once
// UiEvent: the listener list of a widget (a button's click, a slider's value change).
#include "platform/Signals.h"

namespace platform {

template <class... Args>
class UiEvent : public Signal<Args...> {
 public:
  void Invoke(Args... args) { this->Dispatch(args...); }
};

}  // namespace platform
