#pragma once
// Scene: owns every GameObject, runs the component hooks in order, and frees destroyed
// objects at the end of the frame so that observers never see dangling memory.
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

  // While building a template, hooks wait until the whole tree exists.
  void BeginDeferredAwake() { ++deferAwake_; }
  void EndDeferredAwake(GameObject& root);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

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
  void RunPhase(Call call);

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

}  // namespace platform
