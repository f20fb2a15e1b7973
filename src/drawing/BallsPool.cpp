/*
 * Supplies the balls that strokes are made of, creating a batch up front and handing them out one
 * at a time to the player's fighter. The first GetBall triggers Init, so the template, the
 * injected records and the player's fighter must be in place by then. Skins are spread over the
 * balls by a running counter, and a skin change repaints every ball the pool has made. When the
 * game starts, the leftover balls are hidden and the balls of all fighters are joined.
 */
#include "drawing/BallsPool.h"

#include <algorithm>

#include "drawing/JoiningPasses.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/BallComponent.h"
#include "model/BallViewComponent.h"
#include "model/PlaneComponent.h"
#include "model/PlayerStats.h"
#include "model/ShadersColorConfig.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "platform/render/MeshFilter.h"

namespace vendaloo {

void BallsPool::RegisterInjections(tovarn::InjectionFields& fields) {
  fields(game);
  fields(player);
  fields(config);
  fields(stats);
}

// Must come before the first GetBall, since spawning dereferences the template. The ball size is
// read from the x scale alone, so the template is taken to be uniform.
void BallsPool::SetPrefab(const platform::Prefab& prefab) {
  _prefab = &prefab;
  // Built under an inactive holder so that none of its components wakes up.
  platform::GameObject& holder = platform::CreateGameObject("BallSizeProbe");
  holder.SetActive(false);
  ballSize_ = platform::Instantiate(prefab, &holder.transform()).transform().localScale().x;
  platform::Destroy(&holder);
}

platform::GameObject& BallsPool::GetBall() {
  if (!_isInited) Init();
  platform::GameObject* ball = nullptr;
  // Balls destroyed since they were queued come out as null and are dropped. Once the queue is
  // empty a new ball is made, so the caller gets one even beyond the first batch.
  while (!ball && !_ballsPool.empty()) {
    ball = _ballsPool.front().Get();
    _ballsPool.pop();
  }
  if (!ball) ball = &SpawnBallGO();

  // Leaving the shared parent also keeps a drawn ball visible when PrepareToGameState hides that
  // parent.
  ball->transform().SetParent(&game->playerPlane->transform(), true);
  ball->SetActive(true);
  SetBallIntoPlane(*ball->GetComponent<BallComponent>());
  // The look is chosen again by order of handing out, so skins alternate evenly along the strokes
  // even when destroyed balls were skipped.
  HandleBallView(*ball, GetMaterial(poolCounter), GetMesh(poolCounter));
  // Capped at the budget: with 50 available, 49 becomes 50 and stays there however many more balls
  // are taken.
  game->usedBallsCount = std::min(game->availableBallsCount, game->usedBallsCount + 1);
  ++poolCounter;
  return *ball;
}

void BallsPool::Init() {
  _isInited = true;
  // Created before SpawnBalls, which places every new ball under it.
  _ballParentTransform = &platform::CreateGameObject("Balls").transform();
  SpawnBalls();
  SetBallsMaterial();
  tovarn::EventManager::Instance()->OnStartGameAction.Add(*this, [this] { PrepareToGameState(); });
  game->shopCallBacks.OnBallSkinChagnge.Add(
      *this, [this](platform::GameObject*, const std::vector<platform::GameObject*>&) { SetBallsMaterial(); });
}

void BallsPool::SpawnBalls() {
  game->playerPlane->ballsComponents.clear();
  // The budget itself is set when the level is set up; the pool only makes its balls.
  const int count = PlayerInkBudget(config->Properties(), stats);
  for (int i = 0; i < count; ++i) {
    platform::GameObject& ball = SpawnBallGO();
    ball.SetActive(false);
    _ballsPool.push(ball);
  }
  // Raised once for the whole batch, not for each ball.
  tovarn::EventManager::Instance()->SpawnBall();
}

platform::GameObject& BallsPool::SpawnBallGO() {
  platform::GameObject& ball = platform::Instantiate(*_prefab, _ballParentTransform.Get());
  _ballsPoolList.push_back(ball);
  HandleBallView(ball, GetMaterial(spawnCounter), GetMesh(spawnCounter));
  ++spawnCounter;
  return ball;
}

void BallsPool::SetBallIntoPlane(BallComponent& ballComponent) {
  game->playerPlane->ballsComponents.push_back(ballComponent);
}

// Cycles through the main look, 0, and the secondary ones: with two secondary looks, counters 0 to
// 5 give 0, 1, 2, 0, 1, 2. The counter must not be negative, or the remainder would be negative
// too.
int BallsPool::LookIndex(int counter, int secondaryLooks) { return counter % (secondaryLooks + 1); }

const MaterialArray* BallsPool::GetMaterial(int counter) const {
  const int look = LookIndex(counter, static_cast<int>(game->seconPlayerMat.size()));
  // Secondary looks start at 1, so look 1 reads element 0 of the list.
  const MaterialArray& materials = look == 0 ? game->playersMat : game->seconPlayerMat[look - 1];
  if (materials.empty()) return nullptr;
  if (!materials.front()) {
    // A skin without its first material keeps the template's look rather than end the game.
    platform::Log::Error(look == 0
                             ? std::string("The ball skin (playersMat) has no first material")
                             : "The ball skin seconPlayerMat[" + std::to_string(look - 1) + "] has no first material");
    return nullptr;
  }
  return &materials;
}

// Looks are counted by the materials here too, which keeps mesh and material in step. With three
// secondary materials and one secondary mesh, look 1 uses that mesh while looks 2 and 3 fall back
// to the player's mesh.
MeshRef BallsPool::GetMesh(int counter) const {
  const int look = LookIndex(counter, static_cast<int>(game->seconPlayerMat.size()));
  if (look == 0 || look > static_cast<int>(game->secondaryMesh.size())) return game->playerMesh;
  return game->secondaryMesh[look - 1];
}

void BallsPool::HandleBallView(platform::GameObject& ballGo, const MaterialArray* mat, MeshRef mesh) {
  // GetMaterial returns null when the first material is missing, which makes the dereference of
  // front() below valid. A null leaves the mesh unchanged as well.
  if (!mat) return;
  if (auto* view = ballGo.GetComponent<BallViewComponent>()) view->SetMaterial(*mat, ColorPropertyName(*mat->front()));
  // A skin without a mesh of its own keeps the template's sphere.
  if (!mesh) return;
  if (auto* filter = ballGo.GetComponent<platform::MeshFilter>()) filter->sharedMesh = mesh;
}

const std::string& BallsPool::ColorPropertyName(const platform::Material& material) const {
  // Without a table every shader keeps its colour under "_Color", as unlisted shaders do.
  static const std::string kDefault = "_Color";
  return shadersColorConfig ? shadersColorConfig->GetColorPropertyName(material) : kDefault;
}

void BallsPool::SetBallsMaterial() {
  // The list holds the drawn balls as well as the queued ones, so balls already on the fighter
  // change skin too.
  for (size_t i = 0; i < _ballsPoolList.size(); ++i) {
    platform::GameObject* ball = _ballsPoolList[i].Get();
    if (!ball) continue;
    const int look = static_cast<int>(i);
    HandleBallView(*ball, GetMaterial(look), GetMesh(look));
  }
}

void BallsPool::SetConections(PlaneComponent& plane) {
  JoinBalls(plane, game->BallradiusMultForDensity, _checkCloseStep);
}

void BallsPool::PrepareToGameState() {
  // Only balls that were never handed out are still under this parent, so hiding it removes the
  // unused ones in one step.
  if (_ballParentTransform) _ballParentTransform->gameObject().SetActive(false);
  if (game->playerPlane) SetConections(*game->playerPlane);
  for (const auto& enemy : game->enemiesPlanes)
    if (enemy) SetConections(*enemy);
}

}  // namespace vendaloo
