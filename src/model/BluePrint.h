#pragma once
// BluePrint: the root of a blueprint template, the vehicle base of the player's fighter.
// It names the character's seat and the fixed parts a fighter takes over when the blueprint
// is put on it.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace vendaloo {

class PropellerComponent;
class SpawningObjectComponent;

class BluePrint : public platform::Component {
 public:
  platform::Ref<platform::Transform> CharacterSpawnPlace;
  std::vector<platform::Ref<PropellerComponent>> propellerComponents;
  std::vector<platform::Ref<SpawningObjectComponent>> spawningObjectsComponents;
};

}  // namespace vendaloo
