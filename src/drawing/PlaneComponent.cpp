#include "drawing/PlaneComponent.h"

#include <algorithm>

#include "drawing/BallComponent.h"

namespace vendaloo {

void PlaneComponent::Clear() {
  itemsComponents.clear();
  shootingComponents.clear();
}

void PlaneComponent::RemoveBall(BallComponent& ball) {
  std::erase(ballsComponents, platform::Ref<BallComponent>(ball));
  ball.SwitchOnGravity();
}

}  // namespace vendaloo
