/*
 * Hands the starting character model to the shop's skin callback on init.
 */
#include "scene/StarterSkinSystem.h"

#include "framework/records/GameData.h"

namespace vendaloo {

void StarterSkinSystem::OnInit() { game->shopCallBacks.OnCharacterSkinChagnge.Invoke(characterModel); }

}  // namespace vendaloo
