#pragma once
// AutoPlayer: the scripted player of --autoplay. Before every frame it feeds the pointer as a
// player's finger would: a stroke through the blueprint's zone centres, each detail dragged onto
// a ball of the half facing the enemy, the start button, then the finger held all fight with
// the joystick aimed at the enemy's character; after a win the multiplier's video and the collect,
// after a loss the retry. Before the stroke it claims the daily missions it can and buys,
// cheapest first, every upgrade its coins pay for.
#include <deque>
#include <glm/glm.hpp>

#include "platform/input/PointerScript.h"

namespace tovarn {
class GameData;
class ResultUIScreen;
}  // namespace tovarn

namespace vendaloo {

class AutoPlayer {
 public:
  // The fight's random choices (which balls, how far off the aim) come from platform::Random.
  AutoPlayer();

  // False: the finger stays off during the fight.
  bool steers = true;
  // True: the stroke rounds the pilot, closed, so its balls shield it; false: it goes through the
  // zones in the blueprint's order and may leave the pilot bare.
  bool shieldsPilot = true;
  // True: past the last zone the stroke sweeps on, row under row over the blueprint, until the
  // level's ink is spent: the biggest fighter the ink allows.
  bool fillsInk = false;

  // Feeds the pointer for the coming frame; a newly loaded level starts the script over.
  void BeforeFrame();
  // Lets go of the finger and presses the overlay's restart button (an undecided fight).
  void PressRestart();
  // This level's start is past the missions: the last fight's rewards are taken, the claims made,
  // and no upgrade is bought yet.
  bool SettledAfterRewards() const;

 private:
  enum class Stage {
    WaitDrawing,
    Missions,
    Upgrades,
    Stroke,
    WaitBalls,
    Details,
    Launch,
    WaitFight,
    Fight,
    Result,
    Done
  };
  struct Step {
    platform::PointerEventType type;
    glm::vec2 position;
  };

  void PlanStroke(tovarn::GameData& game);
  void PlanFill(const tovarn::GameData& game, glm::vec2 from);
  bool PlanNextDetail(tovarn::GameData& game);
  bool PlanNextUpgrade();
  bool PlanNextMissionTap();
  bool PlanMultiplier(tovarn::ResultUIScreen& screen);
  void PlanTap(glm::vec2 position);
  void PlanPath(glm::vec2 from, glm::vec2 to, float pixelsPerFrame);
  void Steer(tovarn::GameData& game);
  void Idle(int frames);
  void NewLevel();

  Stage stage_ = Stage::WaitDrawing;
  std::deque<Step> steps_;
  int idle_ = 0;
  int waited_ = 0;
  int armDelay_ = -1;
  bool settled_ = false;  // this level's missions are done and no upgrade is bought yet  // frames before pressing the
                          // multiplier's video button
  glm::vec2 aimOffset_{0};
  glm::vec2 holdAt_{0};
  bool holding_ = false;
  int levelId_ = 0;  // instance id of the level's GameData
};

}  // namespace vendaloo
