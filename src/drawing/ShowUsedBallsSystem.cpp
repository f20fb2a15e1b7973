/*
 * Sets the ball budget and shows how much of it is left. Each ink event lowers the bar, and the
 * event that reaches the budget raises InkOver, which leads to the slider handler being removed
 * through its stored id.
 */
#include "drawing/ShowUsedBallsSystem.h"

#include "framework/events/EventManager.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "model/PlayerStats.h"
#include "platform/GameObject.h"
#include "platform/ui/Slider.h"

namespace vendaloo {

void ShowUsedBallsSystem::RegisterInjections(tovarn::InjectionFields& fields) {
  // Without the base call, inherited fields such as game and config, which OnInit reads, would not
  // be registered.
  GameSystemWithScreen::RegisterInjections(fields);
  fields(stats);
}

void ShowUsedBallsSystem::OnInit() {
  // Written as each level is set up, with the ink stat; anything that changes the budget later
  // (an ink purchase, a cheat) wins.
  game->availableBallsCount = PlayerInkBudget(config->Properties(), stats);
  screen->BallCountSlider()->SetValue(1);
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  updateSliderHandler_ = events->OnSpawnInk.Add(*this, [this] { UpdateSlider(); });
  events->OnInkOver.Add(*this, [this] { StopSettingSliderValue(); });
}

void ShowUsedBallsSystem::UpdateSlider() {
  platform::Slider* slider = screen->BallCountSlider();
  // With 50 of 200 balls painted the bar shows 0.75. Dividing as integers would keep it full until
  // the budget was reached.
  slider->SetValue(1.0f - static_cast<float>(game->inkWillPaint) / static_cast<float>(game->availableBallsCount));
  if (game->inkWillPaint < game->availableBallsCount) return;
  tovarn::EventManager::Instance()->InkOver();
  slider->gameObject().SetActive(false);
}

void ShowUsedBallsSystem::StopSettingSliderValue() {
  // This can run while OnSpawnInk is being raised. Event walks a copy of its handlers, so the
  // others still get the current event.
  tovarn::EventManager::Instance()->OnSpawnInk.Remove(updateSliderHandler_);
}

}  // namespace vendaloo
