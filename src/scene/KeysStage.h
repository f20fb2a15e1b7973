#pragma once
// The fight's key in the scene: its template, its spawn point and the two key systems, added to
// the Game state after the fight's own.
#include "platform/Prefab.h"

namespace tovarn {
class GameStateSetuper;
}

namespace vendaloo {

// Once per run: the key's template.
const platform::Prefab& RegisterKeyTemplate();
// Appends SpawnRandomKeySystem then ActivateKeySystem to the Game state.
void BuildKeySystems(tovarn::GameStateSetuper& game);

}  // namespace vendaloo
