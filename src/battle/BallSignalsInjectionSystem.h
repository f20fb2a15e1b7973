#pragma once
// BallSignalsInjectionSystem: gives every ball of every fighter its health at fight start, with
// both ball signals and the health of its side (GameConfig properties: playerBallHP for plane
// index 0, botBallHP for 1, smallBotBallHP from 2 on), and stores the signals in
// GameData.BallSignals. Also takes each ball's base colour from its first material, which an
// undressed ball never recorded.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class IPlayerStats;

class BallSignalsInjectionSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  void RegisterInjections(tovarn::InjectionFields& fields) override;
  void OnInit() override;

  // The configured health of the balls of a plane index; the player's times its ball health stat.
  float HealthFor(int planeIndex) const;

 private:
  // A health of 0 or less would kill a ball at its first scratch; reported, and such balls keep
  // one point so the fight still plays.
  float CheckedHealth(int planeIndex) const;

  const IPlayerStats* stats = nullptr;  // none: the configured health
};

}  // namespace vendaloo
