#pragma once
// The framework's run-wide state (states and systems, injection items, pools, screens, the
// signal hub's listeners) has this one owner that resets it all, as a fresh run would find it.
// Tests start and end with it; a restart keeps what a run keeps. Templates stay registered:
// some stages register theirs once a run, and registering again swaps the recipe in place.
#include <functional>

namespace tovarn {

void ResetRunStatics();
// A layer above the framework hands over the reset of its own run-wide statics here, so the one
// reset still covers everything.
void AddRunStaticsReset(std::function<void()> reset);

}  // namespace tovarn
