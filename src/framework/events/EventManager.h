#pragma once
// EventManager: the scene-wide hub of named events for the drawing, details and fight flow.
// Each event has a raising operation of the same name without "On".
#include <array>
#include <glm/glm.hpp>
#include <span>

#include "framework/events/Event.h"
#include "framework/events/Singleton.h"
#include "framework/utilities/FramerokExtensions.h"
#include "platform/Transform.h"

namespace vendaloo {
class IAddingMenuItem;
}

namespace tovarn {

enum class EVFXType : int32_t {
  EnemieBallExplosion = 0,
  PlayerBallExplosion = 1,
  PlayerHit = 2,
  EnemieHit = 3,
  Explosion = 4,
};

inline constexpr std::array<EnumName<EVFXType>, 5> kVFXTypeNames{{
    {EVFXType::EnemieBallExplosion, "EnemieBallExplosion"},
    {EVFXType::PlayerBallExplosion, "PlayerBallExplosion"},
    {EVFXType::PlayerHit, "PlayerHit"},
    {EVFXType::EnemieHit, "EnemieHit"},
    {EVFXType::Explosion, "Explosion"},
}};
constexpr std::span<const EnumName<EVFXType>> EnumNames(EVFXType) { return kVFXTypeNames; }

class EventManager : public Singleton<EventManager> {
 public:
  using Item = vendaloo::IAddingMenuItem;

  int maxParticlesPerFrame = 10;
  int particles = 0;  // effect requests accepted in this frame

  int StartPriority() const override { return -10; }
  // Runs before the frame updates of ordinary components, so the effect count restarts first.
  void Update() override { particles = 0; }

  Event<> OnDrawLine;
  Event<> OnSpawnInk;
  Event<> OnSpawnBall;
  Event<> OnStartSpawningBalls;
  Event<> OnStopSpawningBalls;
  Event<> OnInkOver;
  Event<> OnAllDetailsConnected;
  Event<> OnAllDetailsAdded;
  Event<Item*> OnItemAdded;
  Event<Item*, glm::vec3> OnItemToRemove;
  Event<Item*> OnItemRemoved;
  Event<Item*, platform::Transform*, glm::vec3> OnDraggingItemUI;
  Event<Item*, platform::Transform*, glm::vec3> OnStopDraggingItemUI;
  Event<> OnStartGameAction;
  Event<bool> OnEndGameAction;
  Event<> OnPreparingToResult;
  Event<int> OnActivateCollisionWithCharacter;
  Event<int, glm::vec3> OnCheckBalls;
  Event<platform::Transform*> OnStartVerticalFly;
  Event<platform::Transform*> OnEndVerticalFly;
  Event<platform::Transform*, EVFXType, bool> OnSpawnVFX;
  Event<> OnCurrencyChange;

  void DrawLine() { OnDrawLine.Invoke(); }
  void SpawnInk() { OnSpawnInk.Invoke(); }
  void SpawnBall() { OnSpawnBall.Invoke(); }
  void StartSpawningBalls() { OnStartSpawningBalls.Invoke(); }
  void StopSpawningBalls() { OnStopSpawningBalls.Invoke(); }
  // Also reports the SpendInk step of the daily missions.
  void InkOver();
  void AllDetailConnected() { OnAllDetailsConnected.Invoke(); }
  void AllDetailsAdded() { OnAllDetailsAdded.Invoke(); }
  void ItemAdded(Item* item) { OnItemAdded.Invoke(item); }
  void ItemToRemove(Item* item, glm::vec3 screenPos) { OnItemToRemove.Invoke(item, screenPos); }
  void ItemRemoved(Item* item) { OnItemRemoved.Invoke(item); }
  // The reported position plus the finger offset.
  void DraggingItemUI(Item* item, platform::Transform* dragTrans, glm::vec3 pos) {
    OnDraggingItemUI.Invoke(item, dragTrans, pos + fingerOffset);
  }
  void StopDraggingItemUI(Item* item, platform::Transform* dragTrans, glm::vec3 pos) {
    OnStopDraggingItemUI.Invoke(item, dragTrans, pos + fingerOffset);
  }
  void StartGame() { OnStartGameAction.Invoke(); }
  void EndGame(bool status) { OnEndGameAction.Invoke(status); }
  void PreparingToResult() { OnPreparingToResult.Invoke(); }
  void ActivateCollisionWithCharacter(int index) { OnActivateCollisionWithCharacter.Invoke(index); }
  void CheckBalls(int planeNum, glm::vec3 pos) { OnCheckBalls.Invoke(planeNum, pos); }
  // Both report the transform of the fighter's blueprint if it has one, else the fighter's own.
  template <class Plane>
  void StartVerticalFly(Plane& plane) {
    OnStartVerticalFly.Invoke(FlyTransform(plane));
  }
  template <class Plane>
  void EndVerticalFly(Plane& plane) {
    OnEndVerticalFly.Invoke(FlyTransform(plane));
  }
  // Dropped without notice once more than maxParticlesPerFrame requests passed in this frame.
  void SpawnVFX(platform::Transform* parent, EVFXType type, bool contactToParent);
  void CurrencyChange() { OnCurrencyChange.Invoke(); }

  void SetFingerOffset(glm::vec3 value) { fingerOffset = value; }
  glm::vec3 FingerOffset() const { return fingerOffset; }

 private:
  template <class Plane>
  static platform::Transform* FlyTransform(Plane& plane) {
    if (plane.BluePrint) return &plane.BluePrint->transform();
    return &plane.transform();
  }

  glm::vec3 fingerOffset{0.0f};
};

}  // namespace tovarn
