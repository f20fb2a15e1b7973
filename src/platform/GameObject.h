/*
 * Components are owned here and found by type with dynamic_cast, so asking for a base class also
 * finds the classes derived from it. AddComponent builds a component and passes it to Attach,
 * which stores it and then tells the scene. Lookups skip components that are marked destroyed but
 * still stored. The Component templates near the end forward to the owning object and stand here
 * because they need the complete GameObject type.
 */
#pragma once
// GameObject: a named node of the scene with a Transform, a layer and components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
 public:
  std::string name;

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  std::string tag;
  bool CompareTag(const std::string& other) const { return tag == other; }

  // The component's constructor runs before Attach sets its gameObject_, so a constructor cannot
  // use its object yet. The reference stays valid after the move because only the owning pointer
  // changes hands.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) return match;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) result.push_back(match);
    return result;
  }
  // Depth first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends the search for its whole branch, so nothing below it is looked at.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (Transform* child : transform_->children())
      if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren(result, includeInactive);
    return result;
  }
  template <class T>
  T* GetComponentInParent() const {
    // The search starts at this object itself and climbs to the root; active flags play no part.
    for (const GameObject* object = this; object; object = object->parentObject())
      if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  GameObject* parentObject() const;

  // Survives SceneManager::LoadScene; only meaningful on root objects.
  bool dontDestroyOnLoad = false;

 private:
  friend class Scene;
  GameObject(Scene& scene, std::string name);
  void Attach(std::unique_ptr<Component> component);
  // Ownership passes to the caller; the result is null when the component is not stored here. The
  // scene is not told.
  std::unique_ptr<Component> Detach(Component& component);
  template <class T>
  void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
    // One result vector is shared through the recursion, so each level appends in depth-first
    // order without copying lists.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) result.push_back(match);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(result, includeInactive);
  }
  void MarkDestroyedTree();

  Scene* scene_;
  // Null after construction; it must be set before transform(), parentObject() or a walk over
  // children is used.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // The state the lookups test. SetActive writes only activeSelf_ and leaves this one to the
  // scene's refresh.
  bool activeInHierarchy_ = true;
  bool destroying_ = false;  // Destroy has begun; hooks called from it must not begin it again
  int layer_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

// Shows or hides an object, or a component's object, that may be gone (a Ref) or missing (null).
template <class Handle>
void SetShown(const Handle& handle, bool shown) {
  if (!handle) return;
  // The branch is chosen at compile time from what the handle points to: a GameObject is switched
  // directly, anything else through its gameObject().
  if constexpr (std::is_base_of_v<GameObject, std::remove_cvref_t<decltype(*handle)>>)
    handle->SetActive(shown);
  else
    handle->gameObject().SetActive(shown);
}

}  // namespace platform
