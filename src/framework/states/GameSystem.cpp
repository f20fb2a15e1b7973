/*
 * Gives every game system the same three shared records by registering its pointers for injection.
 */
#include "framework/states/GameSystem.h"

#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"

namespace tovarn {

void GameSystem::RegisterInjections(InjectionFields& fields) {
  fields(player);
  fields(config);
  fields(game);
}

}  // namespace tovarn
