/*
 * Fills the progress panel when the state starts and hides it at the first drawn line. It reads
 * the level's place from the shared game record, so the system that chooses the level has to run
 * its OnInit earlier.
 */
#include "levels/LevelProgressSystem.h"

#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "levels/LevelProgressPanel.h"

namespace vendaloo {

void LevelProgressSystem::OnInit() {
  LevelProgressPanel* panel = Panel();
  if (!panel) return;
  if (player->completedLevelCount <= 0) {
    panel->gameObject().SetActive(false);  // nothing won yet
    return;
  }
  panel->SetLevels(game->LevelInfo.LevelInLoop);
  // The drawing needs the room once the player starts.
  platform::GameObject& shown = panel->gameObject();
  tovarn::EventManager::Instance()->OnDrawLine.Add(shown, [&shown] { shown.SetActive(false); });
}

LevelProgressPanel* LevelProgressSystem::Panel() const {
  // Null without a screen, and OnInit then does nothing.
  return screen ? screen->levelProgressPanel.As<LevelProgressPanel>().Get() : nullptr;
}

}  // namespace vendaloo
