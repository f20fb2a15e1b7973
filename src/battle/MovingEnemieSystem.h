#pragma once
// MovingEnemieSystem: the enemies' driver. A scripted phase bobs every enemy along its curve;
// then, for a while, the first enemy reacts: it follows the player's height and keeps a set
// horizontal distance, closing in from afar.
#include <vector>

#include "framework/states/GameSystem.h"
#include "platform/animation/AnimationCurve.h"

namespace vendaloo {

class MovingEnemieSystem : public tovarn::GameSystem, public tovarn::IIniting, public tovarn::IUpdating {
 public:
  // Scene data. Enemy k takes curve k modulo the count, at currentTime / timeOnCurve.
  std::vector<platform::AnimationCurve> enemieChangeSpeedCurve;
  float timeOnCurve = 4;
  float timeForAI = 10;
  float closeHorisontalDisntace = 5;
  float farVerticalDisntace = 4;

  float currentTime = 0;
  bool isAI = false;

  void OnInit() override;
  void OnUpdate() override;

 private:
  void SetEnemiesKinematic(bool kinematic);
  float Curve(size_t k) const;
};

}  // namespace vendaloo
