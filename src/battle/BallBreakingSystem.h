#pragma once
// BallBreakingSystem: the shower of fragments of a burst ball. At fight start it makes _count
// fragment sets per fighter (copies of _breakingBallPrefab, an object whose children are the
// fragment bodies) under "BreakingBalls", the player's in _playerMallMat (or the player's ball
// skin once the shop dressed the balls), the enemies' in _enemieBallMat. Each burst
// (EventManager.OnCheckBalls) takes the oldest set of that fighter, puts its fragments back
// together at the ball's place and throws them apart; so at most _count bursts per fighter show
// at once, and no burst creates anything.
#include <deque>
#include <memory>
#include <vector>

#include "framework/states/GameSystem.h"
#include "platform/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
class GameObject;
class Material;
class Prefab;
}  // namespace platform

namespace vendaloo {

class BallBreakingSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  const platform::Prefab* _breakingBallPrefab = nullptr;
  int _count = 0;
  std::shared_ptr<platform::Material> _playerMallMat;
  std::shared_ptr<platform::Material> _enemieBallMat;
  float _minExplosionValue = 0;
  float _maxExplosionValue = 0;
  platform::ForceMode _forceMode = platform::ForceMode::VelocityChange;

  void OnInit() override;
  void SpawnBreak(int planeIndex, const glm::vec3& position);

  // The sets of one fighter, oldest first; empty for an index without a queue.
  const std::deque<platform::Ref<platform::GameObject>>& Queue(int planeIndex) const;

 private:
  struct Pose {
    glm::vec3 localPosition;
    glm::quat localRotation;
  };

  // False, with the error logged, when the template or _count cannot make sets.
  bool CheckContent();
  void FillQueue(const std::shared_ptr<platform::Material>& material);
  void Reassemble(platform::GameObject& set);
  static void Throw(platform::Rigidbody& fragment, float minValue, float maxValue, platform::ForceMode mode);

  platform::Ref<platform::GameObject> parent_;
  std::vector<Pose> startPoses_;
  std::vector<std::deque<platform::Ref<platform::GameObject>>> queues_;
};

}  // namespace vendaloo
