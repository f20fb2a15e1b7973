#pragma once
// BallsPool: the balls of the player's drawing. The first ball requested in a level fills the
// pool with one level's ink budget of inactive balls, so drawing only activates and moves
// existing objects. Every ball wears the player's ball skin, cycling through the skin's
// primary and secondary looks ball by ball.
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "framework/injection/InjectionFields.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Material;
class Mesh;
class Prefab;
class Transform;
}  // namespace platform

namespace tovarn {
class GameConfig;
class GameData;
class PlayerData;
}  // namespace tovarn

namespace vendaloo {

class IPlayerStats;

class BallComponent;
class PlaneComponent;
class ShadersColorConfig;

using MaterialArray = std::vector<std::shared_ptr<platform::Material>>;
using MeshRef = std::shared_ptr<platform::Mesh>;

// A scene component, injected like the game systems.
class BallsPool : public platform::Component, public tovarn::IInjectable {
 public:
  // Scene values.
  float _checkCloseStep = 0.15f;
  // Which material property holds a skin's colour; "_Color" for every shader when unset.
  ShadersColorConfig* shadersColorConfig = nullptr;

  // Filled by injection.
  tovarn::GameData* game = nullptr;
  tovarn::PlayerData* player = nullptr;
  tovarn::GameConfig* config = nullptr;
  const IPlayerStats* stats = nullptr;  // none: the configured budget
  void RegisterInjections(tovarn::InjectionFields& fields) override;

  const platform::Prefab* Prefab() const { return _prefab; }
  // Also measures the template's ball size.
  void SetPrefab(const platform::Prefab& prefab);
  // The x scale of the ball template: the unit of ball spacing and joining distances.
  float BallSize() const { return ballSize_; }
  const std::vector<platform::Ref<platform::GameObject>>& BallsPoolList() const { return _ballsPoolList; }

  // Hands out one ball, filling the pool first if needed; more than the budget are created
  // on demand (the budget limits the ink, not the balls).
  platform::GameObject& GetBall();
  void Init();
  void SpawnBalls();
  platform::GameObject& SpawnBallGO();
  void SetBallIntoPlane(BallComponent& ballComponent);

  // The look of a counter value: look 0 is the primary, look k the k-th secondary.
  static int LookIndex(int counter, int secondaryLooks);
  // Empty looks are absent: a ball keeps what it wears.
  const MaterialArray* GetMaterial(int counter) const;
  MeshRef GetMesh(int counter) const;
  void HandleBallView(platform::GameObject& ballGo, const MaterialArray* mat, MeshRef mesh);
  // Re-dresses every ball still alive, ball i with look i.
  void SetBallsMaterial();

  // The ball joining pass of one fighter, run when the fight starts.
  void SetConections(PlaneComponent& plane);
  // On OnStartGameAction: hides the idle balls and joins the balls of every fighter.
  void PrepareToGameState();

  bool IsInited() const { return _isInited; }

 private:
  const std::string& ColorPropertyName(const platform::Material& material) const;

  const platform::Prefab* _prefab = nullptr;
  float ballSize_ = 0;
  platform::Ref<platform::Transform> _ballParentTransform;
  std::queue<platform::Ref<platform::GameObject>> _ballsPool;
  std::vector<platform::Ref<platform::GameObject>> _ballsPoolList;
  int spawnCounter = 0;
  int poolCounter = 0;
  bool _isInited = false;
};

}  // namespace vendaloo
