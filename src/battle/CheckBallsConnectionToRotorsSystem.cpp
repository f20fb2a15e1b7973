/*
 * Finds which elements still hang on a rotor and lets the rest fall. A burst arrives in
 * UpdateWaiting and restarts that fighter's timer; OnUpdate counts the timer up and calls
 * CheckBalls once when it is full. CheckBalls clears the marks, has DFS set them again from the
 * rotors and switches gravity on where the vertical mark is missing. The two timer lists are
 * indexed by plane index and sized once, in OnInit.
 */
#include "battle/CheckBallsConnectionToRotorsSystem.h"

#include <string>

#include "battle/FighterElements.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace vendaloo {

void CheckBallsConnectionToRotorsSystem::OnInit() {
  tovarn::EventManager::Instance()->OnCheckBalls.Add(
      *this, [this](int planeIndex, glm::vec3 position) { UpdateWaiting(planeIndex, position); });
  // One slot for the player and one per enemy: two enemies give three slots, and plane index 2 is
  // enemiesPlanes[1].
  const size_t fighters = game->enemiesPlanes.size() + 1;
  passedTime.assign(fighters, 0.0f);
  waitingComplete.assign(fighters, false);
  for (size_t i = 0; i < fighters; ++i)
    if (PlaneComponent* plane = Fighter(i)) CheckBalls(*plane);
}

void CheckBallsConnectionToRotorsSystem::OnUpdate() {
  for (size_t i = 0; i < passedTime.size(); ++i) {
    // Frame times are float sums; a wait of 15 frames of 0.02 s counts as 0.3 s.
    if (!platform::Time::Reached(passedTime[i], timeForWaitOtherBall)) {
      passedTime[i] += platform::Time::deltaTime;
    } else if (!waitingComplete[i]) {
      // Stays set until UpdateWaiting clears it, so the following frames do not walk the fighter
      // again.
      waitingComplete[i] = true;
      if (PlaneComponent* plane = Fighter(i)) CheckBalls(*plane);
    }
  }
}

PlaneComponent* CheckBallsConnectionToRotorsSystem::Fighter(size_t planeIndex) const {
  if (planeIndex == 0) return game->playerPlane.Get();
  if (planeIndex - 1 < game->enemiesPlanes.size()) return game->enemiesPlanes[planeIndex - 1].Get();
  return nullptr;
}

void CheckBallsConnectionToRotorsSystem::UpdateWaiting(int planeIndex, const glm::vec3&) {
  if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= passedTime.size()) {
    platform::Log::Error("CheckBallsConnectionToRotorsSystem: a burst for plane index " + std::to_string(planeIndex) +
                         ", which no fighter has");
    return;
  }
  passedTime[planeIndex] = 0;
  waitingComplete[planeIndex] = false;
}

void CheckBallsConnectionToRotorsSystem::CancelCheck(PlaneComponent& plane) {
  for (PlaneElementComponent* element : AllElements(plane)) {
    element->wasCheckedHorisontal = false;
    element->wasCheckedVertical = false;
  }
}

void CheckBallsConnectionToRotorsSystem::CheckBalls(PlaneComponent& plane) {
  // Must come first: DFS stops at a marked element, and an old mark would keep a cut-off element
  // from falling.
  CancelCheck(plane);
  for (const auto& rotor : plane.propellerComponents) {
    if (!rotor) continue;
    // The walk starts at the rotor's neighbours and reaches the rotor through them.
    for (const auto& neighbour : rotor->contactingElementsList)
      if (neighbour) DFS(*neighbour, rotor->isHorisontal);
  }
  // Only the vertical mark counts here, so an element joined to a horizontal rotor alone falls
  // too.
  const std::vector<PlaneElementComponent*> elements = AllElements(plane);
  for (auto element = elements.rbegin(); element != elements.rend(); ++element)
    if (!(*element)->wasCheckedVertical) (*element)->SwitchOnGravity();
}

void CheckBallsConnectionToRotorsSystem::DFS(PlaneElementComponent& element, bool checkHorisontal) {
  // A fighter holds hundreds of balls; an explicit stack keeps a long chain off the call stack.
  stack_.clear();
  stack_.push_back(&element);
  while (!stack_.empty()) {
    PlaneElementComponent* current = stack_.back();
    stack_.pop_back();
    bool& mark = checkHorisontal ? current->wasCheckedHorisontal : current->wasCheckedVertical;
    // An element can be on the stack several times in a looped joint graph; the mark, set when it
    // is popped, makes later copies drop out and ends the walk.
    if (mark || current->goingToRemove) continue;
    mark = true;
    for (const auto& [neighbour, joint] : current->contactingElementsDictionary)
      if (neighbour) stack_.push_back(neighbour.Get());
  }
}

}  // namespace vendaloo
