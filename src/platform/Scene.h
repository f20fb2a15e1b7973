#pragma once
// Scene: owns every GameObject, runs the component hooks in order, and frees destroyed
// objects at the end of the frame so that observers never see dangling memory.
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace platform {

class RoutineScheduler;

class Scene {
 public:
  explicit Scene(RoutineScheduler& routines);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // After delaySeconds of game time, at the end of that frame; at once when the delay is not positive.
  void Destroy(GameObject& object, float delaySeconds);
  void Destroy(Component& component, float delaySeconds);

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> result;
    for (const auto& object : objects_) {
      if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (const auto& component : object->components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) result.push_back(match);
    }
    return result;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
      if (auto* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }
  GameObject* Find(const std::string& name) const;  // active objects only
  const std::vector<Transform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // Frame phases, called by the engine.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDelayedDestroys();
  void FlushDestroyed();
  void DestroyAllExceptSurvivors();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class DeferredAwake;

  void EndDeferredAwake(GameObject& root);
  void AbandonDeferredAwake();
  void WakeDeferredRoots();

  void OnAttached(Component& component);
  void RefreshActivation(GameObject& object);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void SetComponentEnabled(Component& component, bool enabled);
  void DestroyTree(GameObject& object);
  void AddRoot(Transform& transform, int index = -1);
  void RemoveRoot(Transform& transform);
  std::vector<Transform*>& SiblingsOf(Transform& transform);
  template <class Call>
  void RunPhase(const char* hook, Call call);

  struct DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };

  RoutineScheduler& routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> behaviours_;  // sorted by start priority, then creation order
  std::vector<Component*> pendingStart_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  bool hasDeadObjects_ = false;
  int deferAwake_ = 0;
  std::vector<Ref<GameObject>> deferredRoots_;
  std::vector<DelayedDestroy> delayed_;
  long long nextCreationOrder_ = 0;
};

// While a template's tree is built its hooks wait, so every component finds its siblings and
// children in place; they run when the outermost open scope closes.
//
//   DeferredAwake deferred(scene);
//   GameObject& root = ...build the tree...;
//   deferred.Close(root);
//
// A scope left without Close (the build threw) still lowers the count, so later objects wake.
class DeferredAwake {
 public:
  explicit DeferredAwake(Scene& scene) : scene_(scene) { ++scene.deferAwake_; }
  ~DeferredAwake() {
    if (!closed_) scene_.AbandonDeferredAwake();
  }
  DeferredAwake(const DeferredAwake&) = delete;
  DeferredAwake& operator=(const DeferredAwake&) = delete;

  // Wakes root's tree now, or with the outermost scope.
  void Close(GameObject& root) {
    assert(!closed_ && "a deferred-awake scope closes once");
    closed_ = true;
    scene_.EndDeferredAwake(root);
  }

 private:
  Scene& scene_;
  bool closed_ = false;
};

}  // namespace platform
