/*
 * Progress events of the details stage each trigger a check of three GameData flags, and the start
 * button appears when all of them hold. The click closes the screen and starts a routine that
 * frees the enemies' balls, announces the start, waits, swaps the drawing surface for the
 * environment and changes the state. launched_ is shared by the check and the click, so both stop
 * having an effect after the launch.
 */
#include "battle/StartGameSystem.h"

#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace vendaloo {

void StartGameSystem::OnInit() {
  if (platform::Button* button = screen->StartGameButton()) {
    button->onClick.AddListener(*this, [this] { PrepareForGame(); });
    // Hidden until ShowButton finds all conditions met.
    button->gameObject().SetActive(false);
  }
  if (tovarn::EventManager* events = tovarn::EventManager::Instance()) {
    events->OnAllDetailsConnected.Add(*this, [this] { Activate(); });
    events->OnStopSpawningBalls.Add(*this, [this] { ShowButton(); });
  }
  // Enemies stand still while the player draws.
  SetEnemyBallsKinematic(true);
}

// The details-added event is listened to only from the moment the details are connected.
void StartGameSystem::Activate() {
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (!events) return;
  events->OnAllDetailsAdded.Add(*this, [this] { ShowButton(); });
}

void StartGameSystem::ShowButton() {
  // Testing launched_ here keeps a late event from bringing the button back after the click.
  if (launched_ || !game->allDetailsWereConnected || !game->allDetailsWereAdded || !game->allBallsSpawned) return;
  if (platform::Button* button = screen->StartGameButton()) button->gameObject().SetActive(true);
  if (platform::Slider* ink = screen->BallCountSlider()) ink->gameObject().SetActive(false);
}

void StartGameSystem::PrepareForGame() {
  // A second click before the fight begins launches nothing more.
  if (launched_) return;
  // Set before the rest of the launch, so a repeated click finds it and leaves at once.
  launched_ = true;
  if (platform::Button* button = screen->StartGameButton()) button->gameObject().SetActive(false);
  screen->Close();
  StartRoutine(PrepareForNextState());
  // The number reported is that of the level being played: with 4 completed it is 5.
  platform::Services::Ads().LevelStarted(player->completedLevelCount + 1);
}

// Empty enemies, empty balls and balls without a body are skipped, so it can run on partly filled
// fighters.
void StartGameSystem::SetEnemyBallsKinematic(bool kinematic) {
  for (const auto& enemy : game->enemiesPlanes) {
    if (!enemy) continue;
    for (const auto& ball : enemy->ballsComponents)
      if (ball && ball->Rb()) ball->Rb()->SetIsKinematic(kinematic);
  }
}

platform::Routine StartGameSystem::PrepareForNextState() {
  // Lifts the hold placed in OnInit before the start is announced, so the balls are already free
  // during the wait.
  SetEnemyBallsKinematic(false);
  if (tovarn::EventManager* events = tovarn::EventManager::Instance()) events->StartGame();
  if (ball) ball->SetActive(false);
  co_await platform::WaitSeconds(kDelayBeforeFight);
  // In green screen mode the environment is left as it is, while the drawing surface is hidden
  // either way.
  if (game->Environment && !player->CheatsData.GreenScreenMode) game->Environment->SetActive(true);
  if (game->PlaneToDrawing) game->PlaneToDrawing->gameObject().SetActive(false);
  // The state changes last, once the scene has been switched over.
  tovarn::Bootstrap::ChangeGameState(tovarn::EGamestate::Game);
}

}  // namespace vendaloo
