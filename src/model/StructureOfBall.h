#pragma once
// StructureOfBall: a component every ball carries. The joint graph of the game lives in
// PlaneElementComponent; these collections exist for the scene's tools and stay empty.
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class FixedJoint;
}

namespace vendaloo {

class SpawningObjectComponent;

class StructureOfBall : public platform::Component {
 public:
  std::unordered_map<platform::Ref<StructureOfBall>, platform::Ref<platform::FixedJoint>> contactingBallsDictionary;
  std::vector<platform::Ref<StructureOfBall>> contactingBallsList;
  std::unordered_map<platform::Ref<SpawningObjectComponent>, platform::Ref<platform::FixedJoint>>
      contactingSpawningObjectsDictionary;
  std::vector<platform::Ref<SpawningObjectComponent>> contactingSpawningObjectList;
};

}  // namespace vendaloo
