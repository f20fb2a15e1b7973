#pragma once
// The framework's run-wide state (states and systems, injection items, pools, screens, the
// signal hub's listeners, the templates' recipes) has this one owner that resets it all, as a
// fresh run would find it. Tests start and end with it; a restart keeps what a run keeps. Every
// build registers its templates again, so a build after the reset finds them all.
#include <functional>

namespace tovarn {

void ResetRunStatics();
// A layer above the framework hands over the reset of its own run-wide statics here, so the one
// reset still covers everything.
void AddRunStaticsReset(std::function<void()> reset);

}  // namespace tovarn
