/*
 * Turns single shots into bursts: each shot is counted, and a routine brings the next one forward
 * until the burst is full.
 */
#include "model/MultiShootingComponent.h"

#include "platform/GameObject.h"

namespace vendaloo {

void MultiShootingComponent::Start() {
  OnShot.Add(*this, [this] { Shot(); });
  CreateBulletPool();
}

void MultiShootingComponent::Shot() {
  // With shotsCount 2, the first shot counts 1 and schedules another; the second reaches 2, resets
  // the count and schedules nothing.
  if (++currentCountShots >= shotsCount) {
    currentCountShots = 0;
    return;
  }
  if (gameObject().activeInHierarchy()) StartRoutine(FireAgainAfterStep());
}

platform::Routine MultiShootingComponent::FireAgainAfterStep() {
  co_await platform::WaitSeconds(shotsTimeStep);
  // The next timer pass fires.
  passedAfterShootTime = waitTime;
}

}  // namespace vendaloo
