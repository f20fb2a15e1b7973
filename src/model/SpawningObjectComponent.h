#pragma once
// SpawningObjectComponent: a fixed part of a fighter that its blueprint brings (character,
// rotors, feet). Each has two zones around pointToCheckConnections: the drawing zone the
// stroke must cross, and the joining box in which balls are joined to it when the fight starts.
#include <glm/glm.hpp>

#include "model/PlaneElementComponent.h"
#include "platform/Ref.h"

namespace platform {
class Transform;
}

namespace vendaloo {

class SpawningObjectComponent : public PlaneElementComponent {
 public:
  // Centre of both zones.
  platform::Ref<platform::Transform> pointToCheckConnections;
  // Added to the ball size, per axis, to give the full size of the drawing zone box.
  glm::vec3 zoneToCheckConnections{0.0f};
  // Half extents of the joining box.
  glm::vec3 ZoneToConnect{0.0f};
  // The connected bounce has been played.
  bool wasScaled = false;

  // Gravity on, then the body becomes dynamic.
  void SwitchOnGravity() override;
  // The body becomes dynamic; called for the player's parts on entering the fight.
  virtual void ActivateInGame();

  // World position of pointToCheckConnections.
  glm::vec3 ZoneCentre() const;
};

}  // namespace vendaloo
