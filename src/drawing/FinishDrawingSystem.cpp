/*
 * Two handlers follow each ink event, the zone check before the budget check because handlers run
 * in the order they were added. The zone check announces completion once but sets the game's flag
 * on every event that passes it.
 */
#include "drawing/FinishDrawingSystem.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"

namespace vendaloo {

void FinishDrawingSystem::OnInit() {
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  events->OnSpawnInk.Add(*this, [this] { CheckConnection(); });
  events->OnSpawnInk.Add(*this, [this] { CheckInk(); });
}

void FinishDrawingSystem::CheckConnection() {
  const auto& flags = game->objectsConnections;
  // all_of is true for an empty list, so without zones the first ink event already counts as fully
  // connected.
  if (!std::all_of(flags.begin(), flags.end(), [](bool connected) { return connected; })) return;
  if (!invokedAllConnected) {
    tovarn::EventManager::Instance()->AllDetailConnected();
    invokedAllConnected = true;
  }
  game->allDetailsWereConnected = true;
}

void FinishDrawingSystem::CheckInk() {
  if (game->inkWillPaint >= game->availableBallsCount) game->OnInkOut.Invoke();
}

}  // namespace vendaloo
