/*
 * Keeps no state of its own; initialising it requests the Drawing game state.
 */
#include "drawing/OpenDrawingStateSystem.h"

#include "framework/states/Bootstrap.h"

namespace vendaloo {

void OpenDrawingStateSystem::OnInit() { tovarn::Bootstrap::ChangeGameState(tovarn::EGamestate::Drawing); }

}  // namespace vendaloo
