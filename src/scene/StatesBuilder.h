#pragma once
// The game states of the scene: one setup object per state, its systems as children, in order.
namespace vendaloo {

void BuildStates();

}  // namespace vendaloo
