#pragma once
// CheckBallsConnectionToRotorsSystem: the rotor walk, last system of the fight. For each fighter
// it marks which elements are joined, through the joint graph, to a vertical rotor
// (wasCheckedVertical) and to a horizontal one (wasCheckedHorisontal); every element joined to no
// vertical rotor gets gravity and falls, a cut-off character too. The character's marks decide
// along which axes it may be driven.
//
// A fighter is walked at fight start, again timeForWaitOtherBall seconds later, and after its
// bursts once no further ball of it has burst for timeForWaitOtherBall, so a chain of bursts costs
// one walk. Marks cover every element of the fighter (its element set, balls and character), so a
// walk never meets marks of an earlier one.
#include <glm/glm.hpp>
#include <vector>

#include "framework/states/GameSystem.h"

namespace vendaloo {

class PlaneComponent;
class PlaneElementComponent;

class CheckBallsConnectionToRotorsSystem : public tovarn::GameSystem,
                                           public tovarn::IIniting,
                                           public tovarn::IUpdating {
 public:
  // Scene value: seconds without a new burst on a fighter before it is walked.
  float timeForWaitOtherBall = 0.3f;
  // Per plane index: seconds since the last burst, and whether the walk for it has run.
  std::vector<float> passedTime;
  std::vector<bool> waitingComplete;

  void OnInit() override;
  void OnUpdate() override;

  // Listener of EventManager.OnCheckBalls: restarts the fighter's wait.
  void UpdateWaiting(int planeIndex, const glm::vec3& position);
  // The walk of one fighter: clear the marks, walk from each rotor's neighbours, drop the rest.
  void CheckBalls(PlaneComponent& plane);
  static void CancelCheck(PlaneComponent& plane);
  // Marks everything reachable from the element without crossing a dying one.
  void DFS(PlaneElementComponent& element, bool checkHorisontal);

 private:
  PlaneComponent* Fighter(size_t planeIndex) const;

  std::vector<PlaneElementComponent*> stack_;  // kept between walks to spare allocations
};

}  // namespace vendaloo
