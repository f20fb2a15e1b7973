/*
 * Shows bursts by recycling fragment sets built in advance. OnInit checks the content, reads the
 * fragments' start poses from a temporary copy, fills one queue per fighter and only then starts
 * listening for bursts. For each burst SpawnBreak takes the front set of the fighter's queue,
 * moves it to the back, restores the poses, places the set and throws its fragments. The start
 * poses are shared by all queues, which works because every set is built from the same template.
 */
#include "battle/BallBreakingSystem.h"

#include <string>

#include "battle/ContentErrorLog.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace vendaloo {

namespace {

constexpr const char* kAsset = "BallBreakingSystem";
// The spin added to each fragment, about its own forward axis, up to half a turn a second.
constexpr float kMaxSpinDegrees = 180;

}  // namespace

bool BallBreakingSystem::CheckContent() {
  if (!_breakingBallPrefab) {
    LogContentError(kAsset, "_breakingBallPrefab", "missing; balls burst without fragments");
    return false;
  }
  if (_count < 1) {
    LogContentError(kAsset, "_count", "must be at least 1, is " + std::to_string(_count));
    return false;
  }
  return true;
}

void BallBreakingSystem::OnInit() {
  parent_ = platform::CreateGameObject("BreakingBalls");
  // Cleared before the content check, so a failed start leaves no queues from an earlier one, and
  // SpawnBreak then returns without logging.
  queues_.clear();
  startPoses_.clear();
  if (!CheckContent()) return;

  // A template is a recipe: its fragments' start poses are read off one built copy.
  platform::GameObject& probe = platform::Instantiate(*_breakingBallPrefab, &parent_->transform());
  for (platform::Transform* child : probe.transform().children())
    startPoses_.push_back({child->localPosition(), child->localRotation()});
  platform::Destroy(&probe);
  if (startPoses_.empty()) {
    LogContentError(_breakingBallPrefab->name(), "children", "none; a fragment set needs fragments");
    return;
  }

  std::shared_ptr<platform::Material> playerMaterial =
      !game->playersMat.empty() && game->playersMat[0] ? game->playersMat[0] : _playerMallMat;
  // The order of these calls fixes the plane indices: the player's queue becomes 0 and the
  // enemies' follow from 1, so two enemies give queues 0 to 2.
  FillQueue(playerMaterial);
  for (size_t enemy = 0; enemy < game->enemiesPlanes.size(); ++enemy) FillQueue(_enemieBallMat);

  // Reached only when the queues have been filled; after an early return above there is no
  // listener, and bursts simply show no fragments.
  tovarn::EventManager::Instance()->OnCheckBalls.Add(
      *this, [this](int planeIndex, glm::vec3 position) { SpawnBreak(planeIndex, position); });
}

// Appends one queue of _count inactive sets, which stay hidden until SpawnBreak picks them. A null
// material leaves the fragments in the template's own.
void BallBreakingSystem::FillQueue(const std::shared_ptr<platform::Material>& material) {
  auto& queue = queues_.emplace_back();
  for (int i = 0; i < _count; ++i) {
    platform::GameObject& set = platform::Instantiate(*_breakingBallPrefab, &parent_->transform());
    if (material)
      for (platform::Transform* child : set.transform().children())
        if (auto* renderer = child->gameObject().GetComponent<platform::MeshRenderer>())
          renderer->SetSharedMaterial(material);
    set.SetActive(false);
    queue.emplace_back(set);
  }
}

const std::deque<platform::Ref<platform::GameObject>>& BallBreakingSystem::Queue(int planeIndex) const {
  // Static, so the reference returned for a bad index outlives the call.
  static const std::deque<platform::Ref<platform::GameObject>> kNone;
  if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= queues_.size()) return kNone;
  return queues_[planeIndex];
}

void BallBreakingSystem::SpawnBreak(int planeIndex, const glm::vec3& position) {
  if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= queues_.size()) {
    // Queues are made only when the content is sound; an empty list has been reported then.
    if (!queues_.empty())
      platform::Log::Error("BallBreakingSystem: no fragment sets for plane index " + std::to_string(planeIndex));
    return;
  }
  // The queue is never empty here, since CheckContent demands a _count of at least 1. With sets A,
  // B and C, a burst uses A and leaves B, C, A; the fourth burst takes A again, even if its
  // fragments are still flying.
  auto& queue = queues_[planeIndex];
  const platform::Ref<platform::GameObject> set = queue.front();
  queue.pop_front();
  queue.push_back(set);
  // An empty reference keeps its place in the rotation, so its turn passes without a burst.
  if (!set) return;

  set->SetActive(false);
  Reassemble(*set);
  set->transform().SetPosition(position);
  set->SetActive(true);
  // Turns the whole set before the throw, because Throw takes each fragment's spin axis from its
  // current rotation.
  set->transform().SetRotation(platform::Random::rotation());
  for (platform::Transform* child : set->transform().children())
    if (auto* fragment = child->gameObject().GetComponent<platform::Rigidbody>())
      Throw(*fragment, _minExplosionValue, _maxExplosionValue, _forceMode);
}

// Poses are matched to children by index, in the order OnInit read them, so the children of a set
// must keep that order. A body is kinematic while it is moved, and its speeds are zeroed before it
// becomes dynamic again, so nothing of the last throw carries over.
void BallBreakingSystem::Reassemble(platform::GameObject& set) {
  const auto& children = set.transform().children();
  for (size_t i = 0; i < children.size() && i < startPoses_.size(); ++i) {
    platform::Transform& child = *children[i];
    auto* body = child.gameObject().GetComponent<platform::Rigidbody>();
    if (body) body->SetIsKinematic(true);
    child.SetLocalPosition(startPoses_[i].localPosition);
    child.SetLocalRotation(startPoses_[i].localRotation);
    if (!body) continue;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->SetIsKinematic(false);
  }
}

void BallBreakingSystem::Throw(platform::Rigidbody& fragment, float minValue, float maxValue,
                               platform::ForceMode mode) {
  const glm::vec3 up(0, 1, 0), right(1, 0, 0), forward(0, 0, 1);
  // The vertical range is twice the sideways ones, so fragments tend to fly steeply up or down.
  // Draws of up -2, right 0.5 and forward 0 become about (0.24, -0.97, 0) once normalised, which
  // leaves the strength to minValue and maxValue alone.
  glm::vec3 direction = up * platform::Random::Range(-2.0f, 2.0f) + right * platform::Random::Range(-1.0f, 1.0f) +
                        forward * platform::Random::Range(-1.0f, 1.0f);
  // A draw of almost zero length stays as it is, since normalising it would divide by nearly zero;
  // that fragment gets hardly any push.
  if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);
  fragment.AddForce(direction * platform::Random::Range(minValue, maxValue), mode);
  // The fragment was just put at rest, so adding the spin is setting it.
  const glm::vec3 ownForward = fragment.transform().rotation() * forward;
  fragment.SetAngularVelocity(ownForward * glm::radians(platform::Random::Range(0.0f, kMaxSpinDegrees)));
}

}  // namespace vendaloo
