/*
 * Keeps an object's components and active flag, and passes each attach and each real change of the
 * flag on to the scene.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

void GameObject::SetActive(bool active) {
  // A repeated value, a dead object or one already being destroyed stops here, so the scene
  // refreshes only on a real change.
  if (activeSelf_ == active || !IsAlive() || destroying_) return;
  activeSelf_ = active;
  scene_->RefreshActivation(*this);
}

GameObject* GameObject::parentObject() const {
  Transform* parent = transform_->parent();
  return parent ? &parent->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The back pointer is set and the component stored before the scene hears of it, so code run
  // from OnAttached can already reach its object.
  component->gameObject_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  scene_->OnAttached(attached);
}

std::unique_ptr<Component> GameObject::Detach(Component& component) {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&](const auto& owned) { return owned.get() == &component; });
  if (found == components_.end()) return nullptr;
  std::unique_ptr<Component> detached = std::move(*found);
  components_.erase(found);
  return detached;
}

void GameObject::MarkDestroyedTree() {
  for (Transform* child : transform_->children()) child->gameObject().MarkDestroyedTree();
  for (auto& component : components_) component->MarkDestroyed();
  MarkDestroyed();
}

}  // namespace platform
