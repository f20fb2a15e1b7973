/*
 * Registers the three data fields that systems share; an override must call it to keep them.
 */
#include "framework/GameSystem.h"

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/PlayerData.h"

namespace tovarn {

void GameSystem::RegisterInjections(InjectionFields& fields) {
  fields(player);
  fields(config);
  fields(game);
}

}  // namespace tovarn
